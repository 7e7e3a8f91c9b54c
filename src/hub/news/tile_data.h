#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/composition/lookups.h"
#include "data/versioned/versioned_value.h"
#include "foundation/ids/ids.h"
#include "serialization/records/kest_time.h"

// The facets of which a tile's composition is made.

namespace hfi::core::quillBytes {

namespace messages {
struct QuillByteTileType;
}

using TilePtr = std::shared_ptr<DataComposition>;

inline constexpr const char* kAlertTile = "Alert";
inline constexpr const char* kNewsTile = "News";

/// A picture by both of its names: the token of one that may have shipped, and its path on the image server.
class TextBundleImageData : public VersionedDataComponent {
 public:
  TextBundleImageData(std::string token, std::string localizedText)
      : imageToken(std::move(token)), imageLocalizedText(std::move(localizedText)) {}

  const std::string& ImageToken() const { return imageToken; }
  void SetImageToken(const std::string& value) { change(imageToken, value); }
  const std::string& ImageLocalizedText() const { return imageLocalizedText; }
  void SetImageLocalizedText(const std::string& value) { change(imageLocalizedText, value); }

  std::string ToString() const override;

 private:
  void change(std::string& field, const std::string& value);

  std::string imageToken;
  std::string imageLocalizedText;
};

/// A picture and the layout that it was cut for.
struct QuillByteImageData {
  bool operator==(const QuillByteImageData&) const = default;

  std::string ImageType;
  std::shared_ptr<TextBundleImageData> ImageData;
};

/// The name of an alert's banner.
class QuillBytesPrefabData : public core::data::composition::ImageLookup {
 public:
  explicit QuillBytesPrefabData(std::string name) : prefabString(std::move(name)) {}

  void SetImage(std::string name);

 private:
  std::string imageName() const override { return prefabString; }

  std::string prefabString;
};

namespace data {

/// The hash on which the seen records rest. Players' preferences hold its values, so it must never change.
std::int32_t StringHash(std::string_view text);

/// What every tile has, whatever its kind.
struct QuillByteTileBaseData : DataComponent {
  QuillByteTileBaseData(std::string id, std::optional<std::string> internalName, std::string layout,
                        int priority)
      : ID(std::move(id)),
        InternalName(std::move(internalName)),
        Layout(std::move(layout)),
        Priority(priority) {}

  std::int32_t GetTileHash() const;

  const std::string ID;
  const std::optional<std::string> InternalName;
  std::string Layout;
  const int Priority;
};

/// `kAlertTile` or `kNewsTile`. The kinds that the hub does not show have none.
struct QuillByteTypeData : DataComponent {
  explicit QuillByteTypeData(std::string type) : QuillByteType(std::move(type)) {}

  const std::string QuillByteType;
};

struct QuillByteTileTimeData : DataComponent {
  QuillByteTileTimeData(std::optional<kestServer::KestTime> start, std::optional<kestServer::KestTime> end)
      : startTime(start), endTime(end) {}

  const std::optional<kestServer::KestTime> startTime;
  const std::optional<kestServer::KestTime> endTime;
};

/// A news tile's pictures, at most one for each layout. Clones share them.
struct QuillByteMultiImageData : DataComponent {
  explicit QuillByteMultiImageData(std::vector<QuillByteImageData> images) : ImageLookup(std::move(images)) {}

  /// Ignores case; null when there is none.
  std::shared_ptr<TextBundleImageData> Find(std::string_view imageType) const;

  const std::vector<QuillByteImageData> ImageLookup;
};

struct UrlData : DataComponent {
  explicit UrlData(std::string url) : Url(std::move(url)) {}

  std::string ToString() const override { return DataComponent::ToString() + ": " + Url; }

  const std::string Url;
};

struct SceneLinkData : DataComponent {
  explicit SceneLinkData(std::string sceneLink) : SceneLink(std::move(sceneLink)) {}

  const std::string SceneLink;
};

/// The whole story behind a news tile.
struct QuillByteTileNewsSubpageData : DataComponent {
  /// Throws when the tile lacks one of the subpage's three bundles.
  QuillByteTileNewsSubpageData(const messages::QuillByteTileType& tileType,
                               std::shared_ptr<QuillByteTileBaseData> baseData);

  /// A new composition each time.
  TilePtr GetTileSubpageData() const;

  const std::string urlLink;
  const std::string sceneLink;
  const Tessel::utils::localization::LocalizableText subpageTitle;
  const Tessel::utils::localization::LocalizableText subpageDescription;
  const std::string subpageImageToken;
  const std::string subpageImageText;
  const bool featured;
  const std::shared_ptr<QuillByteTileBaseData> baseData;
  /// Nothing sets it: the tile's scene link is `sceneLink`, which the subpage carries on.
  std::string SceneLink;
};

/// Whether the player has seen an alert. Its counter is the flag's, which starts at 0 and moves only when
/// the flag changes.
class QuillByteTileHashData : public VersionedDataComponent {
 public:
  explicit QuillByteTileHashData(std::int32_t hash) : TileHash(hash) {}

  bool Seen() const { return seen.Value(); }
  void SetSeen(bool value) { seen.SetValue(value); }
  std::uint64_t Version() const override { return seen.Version(); }
  std::string ToString() const override;

  const std::int32_t TileHash;

 private:
  hfi::core::Model::VersionedValue<bool> seen;
};

struct QuillByteTileRelatedProductData : DataComponent {
  using ProductIDs = std::set<Tessel::utils::ids::ArchetypeID>;

  explicit QuillByteTileRelatedProductData(ProductIDs relatedIDs) : RelatedIDs(std::move(relatedIDs)) {}

  const ProductIDs RelatedIDs;
};

struct QuillByteTilePredicateData : DataComponent {
  QuillByteTilePredicateData(int displayAmount, std::vector<TilePtr> compositions)
      : DisplayAmount(displayAmount), TileCompositions(std::move(compositions)) {}

  const int DisplayAmount;
  const std::vector<TilePtr> TileCompositions;
};

}  // namespace data

using data::QuillByteMultiImageData, data::QuillByteTileBaseData, data::QuillByteTileHashData,
    data::QuillByteTileNewsSubpageData, data::QuillByteTypeData, data::UrlData;

/// The type in the tile's type record; empty when it has none.
std::string TypeOfTile(const DataComposition& tile);

}  // namespace hfi::core::quillBytes
