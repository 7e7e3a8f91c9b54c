/*
 * Carries the behaviour of the records that hang on a tile. Setters on the versioned records mark
 * them dirty, and the hash functions turn a tile's ID and internal name into one number. A news
 * subpage is copied out of the wire message once, on construction, and builds its compositions
 * from those copies on request.
 */
#include "hub/news/tile_data.h"

#include <algorithm>
#include <array>

#include "foundation/logging/debug.h"
#include "hub/news/tile_messages.h"
#include "runtime/core/unicode.h"

namespace hfi::core::quillBytes {

std::string TextBundleImageData::ToString() const {
  return DataComponent::ToString() + "\n ImageToken = " + imageToken +
         "\n ImageLocalizedText = " + imageLocalizedText;
}

// A value equal to the present one returns before markDirty, so setting the same text twice counts
// as one change.
void TextBundleImageData::change(std::string& field, const std::string& value) {
  if (field == value) return;
  field = value;
  markDirty();
}

void QuillBytesPrefabData::SetImage(std::string name) {
  prefabString = std::move(name);
  markDirty();
}

std::string TypeOfTile(const DataComposition& tile) {
  const auto type = tile.TryGetOne<QuillByteTypeData>();
  return type ? type->QuillByteType : "";
}

namespace data {

std::int32_t StringHash(std::string_view text) {
  constexpr std::uint32_t kSeed = 5381;
  constexpr std::uint32_t kOddWeight = 1566083941;

  // One sum takes the even units and the other the odd ones.
  std::array sums{kSeed, kSeed};
  const std::u16string units = runtime::unicode::ToUtf16(text);
  // An embedded zero unit ends the text: whatever follows it has no part in the hash.
  for (std::size_t index = 0; index < units.size() && units[index] != 0; ++index) {
    std::uint32_t& sum = sums[index % 2];
    // Unsigned, so that overflow wraps. For "a" the even sum becomes (5381 * 33) ^ 97 = 177604 and
    // the odd one stays 5381, which gives 372029373 in the end.
    sum = (sum * 33) ^ units[index];
  }
  return static_cast<std::int32_t>(sums[0] + sums[1] * kOddWeight);
}

std::int32_t QuillByteTileBaseData::GetTileHash() const {
  if (!InternalName) {
    Logging::Debug::LogError(
        "QuillBytes tile internal name is null. Ensure that data is properly constructed. Inserting "
        "placeholder value to continue.");
    return StringHash(ID);
  }
  const auto nameHash = static_cast<std::uint32_t>(StringHash(*InternalName));
  // Without the shift, a tile whose name equals its ID would come to 0, since x ^ x is 0.
  return StringHash(ID) ^ static_cast<std::int32_t>(nameHash << 1);
}

std::shared_ptr<TextBundleImageData> QuillByteMultiImageData::Find(std::string_view imageType) const {
  const auto found = std::ranges::find_if(ImageLookup, [imageType](const QuillByteImageData& image) {
    return runtime::unicode::EqualsIgnoreCase(image.ImageType, imageType);
  });
  return found == ImageLookup.end() ? nullptr : found->ImageData;
}

// Each value() throws std::bad_optional_access when its bundle is absent. A missing image token
// only becomes an empty string.
QuillByteTileNewsSubpageData::QuillByteTileNewsSubpageData(const messages::QuillByteTileType& tileType,
                                                           std::shared_ptr<QuillByteTileBaseData> baseData)
    : urlLink(tileType.URLButtonLink),
      sceneLink(tileType.SceneLink),
      subpageTitle(tileType.SubPageTitle.value().Text()),
      subpageDescription(tileType.SubPageDescription.value().Text()),
      subpageImageToken(tileType.SubPageImage.value().Token.value_or("")),
      subpageImageText(tileType.SubPageImage.value().Text().DisplayText()),
      featured(tileType.FeaturedImage.has_value()),
      baseData(std::move(baseData)) {}

// Needs a base record, which is copied rather than shared with the new composition.
TilePtr QuillByteTileNewsSubpageData::GetTileSubpageData() const {
  using namespace core::data::composition;
  return DataComposition::Create(std::make_shared<BasicName>(subpageTitle.DisplayText()),
                                 std::make_shared<BasicDescription>(subpageDescription),
                                 std::make_shared<TextBundleImageData>(subpageImageToken, subpageImageText),
                                 std::make_shared<UrlData>(urlLink),
                                 std::make_shared<SceneLinkData>(sceneLink),
                                 std::make_shared<QuillByteTileBaseData>(*baseData));
}

std::string QuillByteTileHashData::ToString() const {
  return "QuillByteTileHashData - " + std::to_string(TileHash);
}

}  // namespace data
}  // namespace hfi::core::quillBytes
