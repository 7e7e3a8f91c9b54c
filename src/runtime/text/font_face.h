#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/assets/sprite.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace runtime {

/// Lengths are in ems, so one shaping serves every size and density.
struct ShapedGlyph {
  std::uint32_t id = 0;
  /// The first character that the glyph stands for.
  int character = 0;
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;
};

/// White pixels whose alpha is the glyph's coverage. Their top left corner lies `left` pixels to the right
/// of the pen and `top` pixels above the baseline. A blank glyph has no texture.
struct GlyphImage {
  TextureRegion region;
  int left = 0;
  int top = 0;
};

enum class TextDirection { LeftToRight, RightToLeft };

/// One font file: shapes text and paints glyphs.
class FontFace {
 public:
  /// Null when the file cannot be read as an outline font.
  static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::string& file, int index);

  FontFace(FT_FaceRec_* face, hb_font_t* shaper);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  bool Has(char32_t character) const;
  /// In ems.
  float CapHeight() const { return capHeight; }

  /// Shapes `count` characters from `first`, with their neighbours as context. Ligatures stay apart, so
  /// that a caret can stand between any two letters. The glyphs come in drawing order.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, int first, int count,
                                 TextDirection direction) const;
  /// The one glyph that the font makes of a whole word, as icon fonts do; 0 when there is none.
  std::uint32_t LigatureOf(std::string_view word) const;

  /// Paints a glyph whose pen stands `penFraction` of a pixel to the right of a pixel's edge.
  GlyphImage Paint(std::uint32_t glyph, float pixelSize, float penFraction) const;
  /// The same on the shared atlas, painted once. The result is valid until the next call.
  const GlyphImage& OnAtlas(std::uint32_t glyph, float pixelSize, float penFraction);

 private:
  FT_FaceRec_* face;
  hb_font_t* shaper;
  float capHeight;
  std::unordered_map<std::uint64_t, GlyphImage> images;
  int atlasGeneration = 0;
};

}  // namespace runtime
