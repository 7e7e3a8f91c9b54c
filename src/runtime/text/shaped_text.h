#pragma once

#include <cstdint>
#include <vector>

#include "runtime/text/font_face.h"
#include "runtime/text/markup.h"

namespace runtime {

/// The smallest piece of text that lines and carets deal in: a letter with its accents, say.
struct TextCluster {
  int firstCharacter = 0;
  int span = 0;
  /// Null for what has no glyphs: sprites, tabs and line ends.
  FontFace* face = nullptr;
  int firstGlyph = 0;
  int glyphCount = 0;
  float advance = 0;
  /// How far the line must reach above and below the baseline.
  float ascent = 0;
  float descent = 0;
  /// Odd where the text runs from right to left.
  std::uint8_t bidiLevel = 0;
  bool isSpace = false;
  bool endsLine = false;
  bool mayBreakBefore = false;
};

/// Text turned into glyphs but not yet broken into lines. Making one is the costly step of layout, and it
/// serves every width.
class ShapedText {
 public:
  explicit ShapedText(StyledText styled);

  const StyledText& Styled() const { return styled; }
  /// In reading order.
  const std::vector<TextCluster>& Clusters() const { return clusters; }
  const std::vector<ShapedGlyph>& Glyphs() const { return glyphs; }

  /// A cluster without glyphs or width, as high as the text of that span.
  TextCluster BlankCluster(int span) const;

 private:
  void shapeSpan(int span, const std::vector<std::uint8_t>& levels);
  void shapeRun(TextCluster model, int end);
  void addObject(TextCluster cluster);
  void markBreaks(const std::vector<bool>& breaks);

  StyledText styled;
  std::vector<TextCluster> clusters;
  std::vector<ShapedGlyph> glyphs;
};

/// The height of an inline sprite, in ems.
inline constexpr float kInlineSpriteHeight = 1.25F;
/// The room on either side of an inline sprite, in ems, as a letter keeps beside its ink.
inline constexpr float kInlineSpriteMargin = 0.075F;

}  // namespace runtime
