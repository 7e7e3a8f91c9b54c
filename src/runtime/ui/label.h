#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/text/text_layout.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/layout/layout_size.h"

namespace runtime {

/// Text on a canvas. It is shaped when first needed after a change, and drawn sharp at any density.
/// Add one of the two kinds below; refer to either as a `Label`.
class Label : public Graphic, public ILayoutElement {
 public:
  struct SizeLimits {
    float smallest = 0;
    float largest = 0;

    bool operator==(const SizeLimits&) const = default;
  };

  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  /// Shows exactly this, whatever tags it holds. For anything that a player wrote.
  void SetLiteralText(std::string_view value);
  /// What a reader sees: the text without its tags, sprites and icons.
  std::string VisibleText() const;

  bool ReadsMarkup() const { return readsMarkup; }
  void SetReadsMarkup(bool value);

  const TextStyle& Style() const { return style; }
  void SetStyle(TextStyle value);
  float FontSize() const { return style.size; }
  void SetFontSize(float value);
  /// With limits, the text takes the largest size between them at which it fits its rectangle.
  const std::optional<SizeLimits>& AutoSize() const { return autoSize; }
  void SetAutoSize(std::optional<SizeLimits> value);

  TextAnchor Alignment() const { return alignment; }
  void SetAlignment(TextAnchor value) { SetVisibleProperty(alignment, value); }
  const RectOffset& Margins() const { return margins; }
  void SetMargins(RectOffset value) { setLayoutProperty(margins, value); }
  void SetWrap(TextWrap value) { setLayoutProperty(wrap, value); }
  void SetOverflow(TextOverflow value) { setLayoutProperty(overflow, value); }
  /// An ellipsis ends the last line. 0 allows any number.
  void SetMaxLines(int value) { setLayoutProperty(maxLines, value); }

  /// Counts code points without the tags; a sprite is one.
  int CharacterCount() const;
  /// Hides the characters from this one on without moving the others.
  int MaxVisibleCharacters() const { return maxVisibleCharacters; }
  void SetMaxVisibleCharacters(int value) { SetVisibleProperty(maxVisibleCharacters, value); }

  // These settle pending layout first, so they are right straight after a change.

  Vector2 RenderedSize() const;
  float RenderedFontSize() const;
  bool IsTruncated() const;
  /// Whether some of the text lies outside the rectangle.
  bool IsOverflowing() const;

  /// The lines as they fall in the rectangle now, counted from the top left of `TextArea`.
  const TextLayout& Lines() const;
  /// The rectangle without the margins, in the object's own space.
  Rect TextArea() const;

  LayoutSize MeasureWidth() override;
  LayoutSize MeasureHeight(float width) override;
  void Draw(Painter& painter) override;

 protected:
  enum class Markup { Ignored, Read };

  explicit Label(Markup markup);

 private:
  struct Placed {
    TextBox box;
    float scale;
    TextLayout layout;
  };

  const ShapedText& shapedText() const;
  void reshape();
  TextBox boxOf(Vector2 size) const;
  float densityFor(const Painter& painter);

  std::string text;
  TextStyle style;
  std::optional<SizeLimits> autoSize;
  TextAnchor alignment = TextAnchor::UpperLeft;
  RectOffset margins;
  TextWrap wrap = TextWrap::Wrap;
  TextOverflow overflow = TextOverflow::Overflow;
  int maxLines = 0;
  int maxVisibleCharacters = kAllCharacters;
  bool readsMarkup;

  mutable std::shared_ptr<const ShapedText> shaped;
  mutable Transient<std::optional<Placed>> placed;
  Transient<float> lastDensity;
};

/// A label that shows its text as it stands.
class PlainLabel final : public Label {
 public:
  PlainLabel() : Label(Markup::Ignored) {}
};

/// A label that reads the markup of `StyledText::FromMarkup`.
class RichLabel final : public Label {
 public:
  RichLabel() : Label(Markup::Read) {}
};

}  // namespace runtime
