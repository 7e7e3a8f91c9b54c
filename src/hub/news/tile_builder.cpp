/*
 * Checks tiles from the service and turns them into compositions. A tile should pass
 * FindMissingMember before it is built, because the builders read optional members that they do
 * not test. BuildBareTile makes the base that alerts and news share, and the other two builders
 * add their parts to it. Alerts take a text's ID where there is one, whereas news takes its
 * display text.
 */
#include "hub/news/tile_builder.h"

#include <array>

#include "foundation/text/l.h"
#include "runtime/core/unicode.h"

namespace hfi::core::quillBytes {

namespace {

using core::data::composition::BasicDescription, core::data::composition::BasicName;
using messages::QuillByteTile, messages::QuillByteTileType;

using OptionalBundle = std::optional<TextBundle>;

// Ties the name that is reported for a missing member to the member itself. One that is not
// required may be absent, but if it is there it still needs its table.
struct BundleRule {
  const char* name;
  OptionalBundle QuillByteTileType::* bundle;
  bool isRequiredOfNews = false;
};

/// The featured image is not among them: it may come without its table, as a mere mark.
constexpr std::array kBundleRules{
    BundleRule{"mainTitle", &QuillByteTileType::MainTitle, true},
    BundleRule{"mainDescription", &QuillByteTileType::MainDescription},
    BundleRule{"mainImageVertical", &QuillByteTileType::MainImageVertical},
    BundleRule{"mainImageHorizontal", &QuillByteTileType::MainImageHorizontal},
    BundleRule{"mainImageRectangle", &QuillByteTileType::MainImageRectangle},
    BundleRule{"subPageTitle", &QuillByteTileType::SubPageTitle, true},
    BundleRule{"subPageDescription", &QuillByteTileType::SubPageDescription, true},
    BundleRule{"subPageImage", &QuillByteTileType::SubPageImage, true},
};

// Throws std::bad_optional_access if either level is missing, so a caller tests both first or
// relies on FindMissingMember having done so.
const QuillByteTileType& ContentOf(const QuillByteTile& tile) {
  return tile.Properties.value().TileType.value();
}

std::string DisplayedText(const OptionalBundle& bundle) { return bundle ? bundle->Text().DisplayText() : ""; }

std::string UnchangedTextOr(const OptionalBundle& bundle, const std::string& fallback) {
  const std::string text = bundle ? bundle->Text().ID() : "";
  // An empty ID counts as no text, so the fallback covers a missing bundle and a blank one alike.
  return text.empty() ? fallback : text;
}

std::vector<QuillByteImageData> ImagesOf(const QuillByteTileType& content) {
  std::vector<QuillByteImageData> images;
  const auto add = [&images](const char* layout, const OptionalBundle& image) {
    // A picture needs both its token and its table, so a featured image that is a mere mark adds
    // nothing.
    if (!image || !image->Token || !image->Bundle) return;
    images.push_back({layout, std::make_shared<TextBundleImageData>(*image->Token, DisplayedText(image))});
  };
  add(layoutVertical, content.MainImageVertical);
  add(layoutHorizontal, content.MainImageHorizontal);
  add(layoutRectangle, content.MainImageRectangle);
  add(layoutFeatured, content.FeaturedImage);
  return images;
}

}  // namespace

std::string KindOf(const QuillByteTile& tile) {
  if (!tile.Properties || !tile.Properties->TileType) return "";
  return runtime::unicode::ToLower(ContentOf(tile).typeName.value_or(""));
}

std::optional<std::string> FindMissingMember(const QuillByteTile& tile, bool isNews) {
  if (!tile.Properties) return "properties";
  if (!tile.Properties->TileType) return "tileType";
  const QuillByteTileType& content = ContentOf(tile);
  if (!content.typeName) return "typeName";

  for (const BundleRule& rule : kBundleRules) {
    const OptionalBundle& bundle = content.*rule.bundle;
    // News without a subPageImage gives "subPageImage", while an alert without one passes. A tile
    // of either kind whose mainTitle lacks its table gives "mainTitle.bundle". The first failure
    // in the order of the rules is the one returned.
    if (!bundle && isNews && rule.isRequiredOfNews) return rule.name;
    if (bundle && !bundle->Bundle) return std::string(rule.name) + ".bundle";
  }
  return std::nullopt;
}

TilePtr BuildBareTile(const QuillByteTile& tile) {
  const messages::QuillByteTileProperties& properties = tile.Properties.value();
  // Anything but exactly "large" becomes horizontal, a missing layout included.
  const char* layout = properties.Layout == "large" ? layoutRectangle : layoutHorizontal;
  return DataComposition::Create(std::make_shared<QuillByteTileBaseData>(tile.TileID, properties.InternalName,
                                                                         layout, properties.Priority));
}

TilePtr BuildAlertTile(const QuillByteTile& tile) {
  const QuillByteTileType& content = ContentOf(tile);
  // A PrefabName of "promo" gives the key "quillbytes.promo" for the description and
  // "quillbytes.promo.alert.tile.header" for the header.
  const std::string fallbackKey = "quillbytes." + content.PrefabName;

  TilePtr alert = BuildBareTile(tile);
  alert->Emplace<QuillByteTypeData>(kAlertTile);
  alert->Emplace<BasicName>(UnchangedTextOr(content.SubPageTitle, fallbackKey + ".alert.tile.header"));
  // The header is localized when it is shown, but a fixed description is not.
  alert->Emplace<BasicDescription>(UnchangedTextOr(content.SubPageDescription, L::LT(fallbackKey)));
  alert->Emplace<QuillBytesPrefabData>(content.PrefabName);
  alert->Emplace<UrlData>(content.URLButtonLink);
  // BuildNewsTile adds no such part, and processTilePredicateForPromptData passes over
  // compositions that lack it.
  alert->Emplace<QuillByteTileHashData>(alert->GetOne<QuillByteTileBaseData>()->GetTileHash());
  return alert;
}

TilePtr BuildNewsTile(const QuillByteTile& tile) {
  const QuillByteTileType& content = ContentOf(tile);
  TilePtr news = BuildBareTile(tile);
  const auto base = news->GetOne<QuillByteTileBaseData>();

  news->Emplace<QuillByteTypeData>(kNewsTile);
  news->Emplace<data::QuillByteTileTimeData>(content.StartTime, content.EndTime);
  news->Emplace<BasicName>(DisplayedText(content.MainTitle));
  news->Emplace<BasicDescription>(DisplayedText(content.MainDescription));
  const auto images = news->Emplace<QuillByteMultiImageData>(ImagesOf(content));
  // A tile with no picture for its own layout gets no TextBundleImageData here, even if it has
  // pictures for others. For a "large" tile, only mainImageRectangle fits.
  if (const auto ownImage = images->Find(base->Layout)) {
    news->Add(ownImage);
  }
  news->Emplace<QuillByteTileNewsSubpageData>(content, base);
  return news;
}

}  // namespace hfi::core::quillBytes
