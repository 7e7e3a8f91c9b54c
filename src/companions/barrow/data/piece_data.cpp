/*
 * Reads and writes colours as hex text, and describes and checks the records for player pieces,
 * artifacts, the board and allies. Most of these only need their texts and pictures to exist. A
 * board module holds links instead, so the board pieces on its two sides must be declared before
 * it is resolved.
 */
#include "companions/barrow/data/piece_data.h"

#include <cmath>

#include "companions/barrow/data/content_place.h"
#include "foundation/text/l.h"
#include "runtime/core/format.h"

namespace barrow {

HexColor HexColor::ReadJson(runtime::JsonReader& reader) {
  constexpr std::string_view kForm = "#RRGGBB";
  const std::string_view text = reader.ReadText();
  // The length is compared first, so an empty text is never indexed. "#1A2B3C" passes on its six
  // digits, while the short form "#FFF" gives nullopt.
  const auto rgb = text.size() == kForm.size() && text[0] == '#'
                       ? runtime::ParseWhole<std::uint32_t>(text.substr(1), 16)
                       : std::nullopt;
  // Fail must not return, since the next line dereferences rgb.
  if (!rgb) reader.Fail(fmt::format("A colour is written {}", kForm));
  return {Color::Hex(*rgb)};
}

void HexColor::WriteJson(runtime::JsonWriter& writer) const {
  // Rounds to the nearest level, as a float channel may fall just short of a whole one: 50.99 must
  // become 51 (33 in hex), not 50. Channels have to lie between 0 and 1, since a larger one could
  // take three digits.
  const auto level = [](float channel) { return std::lround(channel * 255); };
  writer.WriteText(fmt::format("#{:02X}{:02X}{:02X}", level(r), level(g), level(b)));
}

std::string PlayerPieceData::ColorName() const { return L::LT(colorName); }

void PlayerPieceData::Describe(MemberList& members) {
  members.AddRequired("key", key).Add("color", color).Add("bannerColor", bannerColor);
  members.Add("colorName", colorName).Add("boardMeeple", boardMeeple);
  members.Add("cubeColor", cubeColor).Add("threatCubeColor", threatCubeColor);
}

void PlayerPieceData::Resolve(const ContentPlace& place) const {
  place.RequireText(colorName);
  place.RequireArt(boardMeeple);
}

// The points are required, so an artifact without them fails to load and does not score a default.
void ArtifactData::Describe(MemberList& members) {
  members.AddRequired("key", key).AddRequired("points", points);
  members.Add("artifactName", artifactName).Add("art", art);
}

void ArtifactData::Resolve(const ContentPlace& place) const {
  place.RequireText(artifactName);
  place.RequireArt(art);
}

void BoardPieceData::Describe(MemberList& members) {
  members.Add("id", id)
      .AddRequired("key", key)
      .Add("boardPieceName", boardPieceName)
      .Add("boardArt", boardArt);
}

void BoardPieceData::Resolve(const ContentPlace& place) const {
  place.RequireText(boardPieceName);
  place.RequireArt(boardArt);
}

void BoardModuleData::Describe(MemberList& members) { members.Add("sideA", sideA).Add("sideB", sideB); }

// Neither side may be left out, so both pointers are set once this has passed.
void BoardModuleData::Resolve(const ContentPlace& place) {
  place.Bind("sideA", sideA);
  place.Bind("sideB", sideB);
}

void BoardIconData::Describe(MemberList& members) { members.AddRequired("key", key).Add("icon", icon); }

void BoardIconData::Resolve(const ContentPlace& place) const { place.RequireIcon(icon); }

void AllyData::Describe(MemberList& members) {
  members.Add("id", id).AddRequired("key", key).Add("allyName", allyName).Add("infoText", infoText);
  members.Add("buttonText", buttonText).Add("confirmationText", confirmationText);
  members.Add("confirmationTextTitle", confirmationTextTitle);
  members.Add("icon", icon).Add("image", image).Add("altLayout", altLayout);
}

// Unlike the icon of BoardIconData, which names a glyph in the icon font, an ally's icon is a
// picture and is checked as art.
void AllyData::Resolve(const ContentPlace& place) const {
  place.RequireTexts({allyName, infoText, buttonText, confirmationText, confirmationTextTitle});
  place.RequireArt(icon);
  place.RequireArt(image);
}

}  // namespace barrow
