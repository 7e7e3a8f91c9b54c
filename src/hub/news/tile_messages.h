#pragma once

#include "runtime/device/application.h"
#include "serialization/records/kest_time.h"
#include "serialization/wire_vocabulary.h"
#include "shell/localization/text_bundle.h"

// The news feed as the tile service sends it. Only the provider reads these; screens get compositions.

namespace hfi::core::quillBytes::messages {

/// A tile's kind and content. In an image's bundle the text is a path on the image server, and the token
/// names a picture that may have shipped with the app.
struct QuillByteTileType {
  void Describe(MemberList& members);

  std::optional<std::string> typeName;
  std::optional<kestServer::KestTime> StartTime;
  std::optional<kestServer::KestTime> EndTime;
  std::optional<TextBundle> MainTitle;
  std::optional<TextBundle> MainDescription;
  std::optional<TextBundle> MainImageVertical;
  std::optional<TextBundle> MainImageHorizontal;
  std::optional<TextBundle> MainImageRectangle;
  /// Its presence marks the tile as featured.
  std::optional<TextBundle> FeaturedImage;
  /// These two are also an alert's header and text.
  std::optional<TextBundle> SubPageTitle;
  std::optional<TextBundle> SubPageDescription;
  std::optional<TextBundle> SubPageImage;
  std::string URLButtonLink;
  std::string SceneLink;
  /// Names an alert's banner, and the texts that it falls back on.
  std::string PrefabName;
  std::optional<kestServer::KestTime> TimeToLive;
};

struct QuillByteTileProperties {
  void Describe(MemberList& members);

  std::optional<std::string> Project;
  std::optional<std::string> Domain;
  std::optional<std::string> InternalName;
  std::optional<std::string> Layout;
  /// Lower ranks first.
  int Priority = 0;
  /// Left untyped, so that a platform which this app has never heard of does not spoil the feed.
  std::vector<JsonValue> Platforms;
  std::optional<QuillByteTileType> TileType;
};

struct QuillByteTile {
  void Describe(MemberList& members);

  std::string TileID;
  std::optional<std::string> Release;
  std::optional<QuillByteTileProperties> Properties;
};

struct QuillBytesFound : NetworkMessageEvent {
  void Describe(MemberList& members) override { members.Add("tiles", Tiles); }

  std::optional<std::vector<QuillByteTile>> Tiles;
};

/// Asks a session for `QuillBytesFound`.
struct GetQuillBytes : JsonMessage {
  void Describe(MemberList& members) override { members.Add("platform", Platform); }

  runtime::RuntimePlatform Platform = runtime::Application::Platform();
};

/// Names the products by which a tile would be targeted. No tile carries one yet.
struct QuillByteTilePredicate : TypeHinted {
  static constexpr std::string_view kHintingField = "hint";

  std::string_view HintingField() const override { return kHintingField; }
  void Describe(MemberList& members) override { members.Add("relatedIDs", RelatedIDs); }

  OrderedMap<ArchetypeID, std::vector<ArchetypeID>> RelatedIDs;
};

namespace tilePredicates {

struct ProductListPredicate : QuillByteTilePredicate {
  void Describe(MemberList& members) override;

  std::vector<ArchetypeID> ProductIDs;
  int DisplayAmount = 0;
};

struct AllProductsPredicate : ProductListPredicate {};
struct AnyProductPredicate : ProductListPredicate {};

struct SingleProductPredicate : QuillByteTilePredicate {
  void Describe(MemberList& members) override;

  std::optional<ArchetypeID> ProductID;
};

}  // namespace tilePredicates

void RegisterTileMessages();

}  // namespace hfi::core::quillBytes::messages
