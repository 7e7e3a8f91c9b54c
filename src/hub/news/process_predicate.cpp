/*
 * Waits until the session is initialized and then ends with a result that holds no tiles; apart
 * from that, it can make a composition a variant of its tile, with a hash derived from the tile's
 * own hash and an ID.
 */
#include "hub/news/process_predicate.h"

namespace hfi::core::quillBytes::commandsthe {

ProcessQuillBytePredicate::ProcessQuillBytePredicate(
    std::shared_ptr<QuillByteTileBaseData> tileBaseData, std::shared_ptr<QuillByteTypeData> tileTypeData,
    std::shared_ptr<messages::QuillByteTilePredicate> tilePredicate)
    : tileBaseData(std::move(tileBaseData)),
      tileTypeData(std::move(tileTypeData)),
      tilePredicate(std::move(tilePredicate)),
      sessionProvider(Finder::FindOrThrow<session::SessionProvider>()) {}

Routine ProcessQuillBytePredicate::execute() {
  while (!sessionProvider->Initialized()) {
    co_yield NextFrame();
  }
  result = std::make_shared<data::QuillByteTilePredicateData>(0, std::vector<TilePtr>());
}

void ProcessQuillBytePredicate::setupAdditionalTileData(DataComposition& composition,
                                                        const std::string& predicateID) const {
  composition.Emplace<QuillByteTileBaseData>(*tileBaseData);
  composition.Emplace<QuillByteTypeData>(*tileTypeData);
  // This is where a variant differs: its base data still gives the hash of the tile itself.
  composition.Emplace<QuillByteTileHashData>(getTileHash(predicateID));
}

std::int32_t ProcessQuillBytePredicate::getTileHash(const std::string& tileID) const {
  // Unsigned, so that the multiplication wraps where a signed one could overflow, which is
  // undefined. With a tile hash of 10 and an ID hash of 5, the result is 10 ^ 15 = 5.
  const auto idHash = static_cast<std::uint32_t>(data::StringHash(tileID));
  return tileBaseData->GetTileHash() ^ static_cast<std::int32_t>(idHash * 3);
}

}  // namespace hfi::core::quillBytes::commandsthe
