/*
 * Binds the feed's structs to the member names used in its JSON. A tile describes its properties,
 * which in turn describe the tile type, so the nesting of the structs is that of the message.
 */
#include "hub/news/tile_messages.h"

namespace hfi::core::quillBytes::messages {

// The strings are the wire's spelling and not always the field's: `PrefabName` keeps its capital,
// while `URLButtonLink` travels as "urlButtonLink".
void QuillByteTileType::Describe(MemberList& members) {
  members.Add("typeName", typeName)
      .Add("startTime", StartTime)
      .Add("endTime", EndTime)
      .Add("mainTitle", MainTitle)
      .Add("mainDescription", MainDescription)
      .Add("mainImageVertical", MainImageVertical)
      .Add("mainImageHorizontal", MainImageHorizontal)
      .Add("mainImageRectangle", MainImageRectangle)
      .Add("featuredImage", FeaturedImage)
      .Add("subPageTitle", SubPageTitle)
      .Add("subPageDescription", SubPageDescription)
      .Add("subPageImage", SubPageImage)
      .Add("urlButtonLink", URLButtonLink)
      .Add("sceneLink", SceneLink)
      .Add("PrefabName", PrefabName)
      .Add("timeToLive", TimeToLive);
}

void QuillByteTileProperties::Describe(MemberList& members) {
  members.Add("project", Project)
      .Add("domain", Domain)
      .Add("internalName", InternalName)
      .Add("layout", Layout)
      .Add("priority", Priority)
      .Add("platforms", Platforms)
      .Add("tileType", TileType);
}

void QuillByteTile::Describe(MemberList& members) {
  members.Add("id", TileID).Add("release", Release).Add("properties", Properties);
}

void tilePredicates::ProductListPredicate::Describe(MemberList& members) {
  members.Add("productIDs", ProductIDs).Add("displayAmount", DisplayAmount);
  // The base adds "relatedIDs", which would drop out without this call. The all-products and
  // any-product predicates inherit this method, so they have the same members.
  QuillByteTilePredicate::Describe(members);
}

void tilePredicates::SingleProductPredicate::Describe(MemberList& members) {
  members.Add("productID", ProductID);
  QuillByteTilePredicate::Describe(members);
}

void RegisterTileMessages() {
  using namespace tilePredicates;
  // Lists only the concrete predicates, not the two bases that they share.
  runtime::RegisterWireTypes<QuillBytesFound, GetQuillBytes, AllProductsPredicate, AnyProductPredicate,
                             SingleProductPredicate>();
}

}  // namespace hfi::core::quillBytes::messages
