/*
 * Finds installed fonts through Fontconfig and hands out faces to shape and paint with. Calls go
 * through one shared Library, which keeps a sorted list of candidates for each requested font and
 * one opened face for each file and index. Requests that lead to the same file share its face, and
 * the Library owns it, so callers get plain pointers.
 */
#include "runtime/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>

#include "runtime/core/log.h"
#include "runtime/core/statics.h"
#include "runtime/text/font_face.h"

namespace runtime::Fonts {
namespace {

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
using Rasteriser = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

constexpr const char* kIconFamily = "Material Icons";

const FcChar8* ToFontconfig(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

bool IsOfFamily(const FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  // A font can carry several family names, so each is tried until the pattern has no more.
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, ToFontconfig(family)) == 0) return true;
  }
  return false;
}

bool Covers(const FcPattern* font, char32_t character) {
  // Fontconfig only lends the set; it belongs to the pattern and must not be freed here.
  FcCharSet* characters = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
         FcCharSetHasChar(characters, character) != 0;
}

std::string FileOf(const FcPattern* font) {
  FcChar8* path = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(path);
}

bool IsDrawable(const FcPattern* font) {
  // Stays false when the pattern does not say, so such a font is not drawable.
  FcBool hasOutlines = FcFalse;
  FcPatternGetBool(font, FC_OUTLINE, 0, &hasOutlines);
  const std::string file = FileOf(font);
  // The shaper cannot read fonts that are packed for the web.
  return hasOutlines != FcFalse && !file.empty() && !file.ends_with(".woff") && !file.ends_with(".woff2");
}

Rasteriser StartRasteriser() {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  return {library, FT_Done_FreeType};
}

/// A requested font, with every installed one in order of likeness.
struct Choice {
  FontSet installed{nullptr, FcFontSetDestroy};
  FontFace* primary = nullptr;
  // Filled by FaceFor. A character that no other font could supply is kept as well, with the
  // primary face, so the search is not repeated.
  std::unordered_map<char32_t, FontFace*> fallbacks;

  std::span<FcPattern* const> Candidates() const {
    // Sorting can fail and give no set, which then counts as no candidates.
    return installed ? std::span(installed->fonts, installed->nfont) : std::span<FcPattern*>();
  }
};

class Library {
 public:
  Choice& Choose(const FontSpec& font) {
    const auto [entry, isNew] = choices.try_emplace(font);
    // A map leaves its entries in place when others are added, so the returned reference outlasts
    // later requests.
    Choice& choice = entry->second;
    if (!isNew) return choice;

    choice.installed = sortByLikeness(font);
    bool isInstalled = false;
    // The first candidate that opens wins, even if it is of another family. A font of the wanted
    // family that turns out damaged still counts as installed, so only the damage is logged.
    for (const FcPattern* candidate : choice.Candidates()) {
      if (!IsDrawable(candidate)) continue;
      isInstalled = isInstalled || IsOfFamily(candidate, font.family);
      choice.primary = Open(candidate);
      if (choice.primary != nullptr) break;
    }
    // Kept by family, or the bold and the italic of a missing font would each log the same error.
    if (!isInstalled && reportedFamilies.insert(font.family).second) {
      Log::Error("The font \"" + font.family + "\" is not installed.");
    }
    return choice;
  }

  FontFace* Open(const FcPattern* font) {
    // Choose has tested this already, but FaceFor passes candidates that nobody has.
    if (!IsDrawable(font)) return nullptr;
    const std::string file = FileOf(font);
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);

    // One file can hold several faces, hence the index in the key. A null face stays in the map,
    // so a damaged file is logged once and not opened again.
    const auto [entry, isNew] = faces.try_emplace({file, index});
    if (isNew) {
      entry->second = FontFace::Open(rasteriser.get(), file, index);
      if (!entry->second) {
        Log::Error("The font " + file + " is damaged.");
      }
    }
    return entry->second.get();
  }

 private:
  FontSet sortByLikeness(const FontSpec& font) {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, ToFontconfig(font.family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(font.weight));
    FcPatternAddInteger(wanted.get(), FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Fontconfig expects both substitutions, the configured and the default, before it sorts by a
    // pattern.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    // FcFalse keeps fonts in the list that add no new characters to those before them.
    return {FcFontSort(config.get(), wanted.get(), FcFalse, nullptr, &result), FcFontSetDestroy};
  }

  Config config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
  // Must stand before `faces`. Members are destroyed in reverse order, and a FreeType face has to
  // be closed while its library still lives.
  Rasteriser rasteriser = StartRasteriser();
  std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces;
  std::map<FontSpec, Choice> choices;
  std::set<std::string> reportedFamilies;
};

}  // namespace

FontFace* Primary(const FontSpec& font) { return Static<Library>().Choose(font).primary; }

FontFace* FaceFor(const FontSpec& font, char32_t character) {
  auto& library = Static<Library>();
  Choice& choice = library.Choose(font);
  // A null primary means that no candidate could be opened, so there is nothing to fall back on
  // either.
  if (choice.primary == nullptr || choice.primary->Has(character)) return choice.primary;

  const auto [entry, isNew] = choice.fallbacks.try_emplace(character, choice.primary);
  if (!isNew) return entry->second;
  for (const FcPattern* candidate : choice.Candidates()) {
    // Coverage is read from the pattern first, so only fonts that have the character are opened.
    if (FontFace* face = Covers(candidate, character) ? library.Open(candidate) : nullptr) {
      entry->second = face;
      break;
    }
  }
  return entry->second;
}

IconGlyph Icon(std::string_view name) {
  FontFace* face = Primary({.family = kIconFamily});
  // The face may be a substitute when the icon family is missing; the glyph is then 0 unless that
  // face also makes a single glyph of the name.
  return {face, face != nullptr ? face->LigatureOf(name) : 0};
}

}  // namespace runtime::Fonts
