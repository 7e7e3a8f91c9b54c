#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "runtime/maths/geometry.h"
#include "runtime/text/shaped_text.h"

namespace runtime {

enum class TextWrap { Wrap, NoWrap };
/// What happens to text that its box cannot hold.
enum class TextOverflow { Overflow, Ellipsis };

struct TextBox {
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  Vector2 size{kUnbounded, kUnbounded};
  /// (0, 0) is the top left, (1, 1) the bottom right. An unbounded side is as long as the text.
  Vector2 alignment{0, 0};
  TextWrap wrap = TextWrap::Wrap;
  TextOverflow overflow = TextOverflow::Overflow;
  /// An ellipsis ends the last of them. 0 allows any number.
  int maxLines = 0;
  /// Multiplies every size in the text.
  float scale = 1;

  bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
  /// Either a font's glyph or an inline sprite.
  FontFace* face = nullptr;
  std::uint32_t id = 0;
  const Sprite* sprite = nullptr;
  /// The pen on the baseline; for a sprite, the middle of its left edge.
  Vector2 position{};
  float size = 0;
  std::optional<Color> color{};
  int character = 0;
};

/// A place between two characters.
struct CaretStop {
  int character = 0;
  float x = 0;
};

struct TextLine {
  float top = 0;
  float height = 0;
  /// In reading order; never empty.
  std::vector<CaretStop> stops;
};

/// Text broken into lines and placed in a box. Positions run from the box's top left corner, y downwards.
/// It refers to the sprites of its `ShapedText`, which must outlive it.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  /// Never empty: empty text has one empty line.
  std::vector<TextLine> lines;
  Vector2 size{};
  /// Whether an ellipsis stands for some of the text.
  bool isTruncated = false;

  static TextLayout Of(const ShapedText& text, const TextBox& box);
  /// The size alone, which is cheaper.
  static Vector2 Measure(const ShapedText& text, const TextBox& box);
  /// The largest `TextBox::scale` within the limits at which all the text fits and no word is split; the
  /// smallest when there is none.
  static float BestFit(const ShapedText& text, TextBox box, float smallest, float largest);

  /// The line of the caret that stands before `character`.
  int LineOf(int character) const;
  float CaretX(int character) const;
  /// The caret position nearest to a point.
  int CharacterAt(Vector2 point) const;
};

}  // namespace runtime
