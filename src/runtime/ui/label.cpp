/*
 * Shapes a label's text, lays it out in the label's rectangle, measures it for the layout system
 * and paints its glyphs. Two caches carry the work: `shaped` depends on text, style and markup,
 * and `placed` holds the lines for one box. `reshape` drops both, while `Lines` lays out again by
 * itself when the box differs from the stored one. Measuring uses the shaped text with unbounded
 * boxes and leaves `placed` alone. Positions in a layout count downwards from the top left,
 * whereas the painter's y points up.
 */
#include "runtime/ui/label.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/unicode.h"
#include "runtime/ui/layout/layout.h"
#include "runtime/ui/painter.h"

namespace runtime {
namespace {

/// A squeezed label keeps room for its longest word, up to this many ems.
constexpr float kLongestUnbrokenWord = 10;
// In ems: 80 units at a font size of 20.
constexpr float kNarrowestTruncatedText = 4;
// In units of the label's space, so text 100.4 wide in an area of 100 does not count as
// overflowing.
constexpr float kOverflowTolerance = 0.5F;

float LongestWordOf(const ShapedText& text) {
  float longest = 0;
  float word = 0;
  for (const TextCluster& cluster : text.Clusters()) {
    // Only a place where a line may break starts a new word. A space adds no width, but words
    // joined by one that may not break count as a single word.
    word = (cluster.mayBreakBefore ? 0 : word) + (cluster.isSpace ? 0 : cluster.advance);
    longest = std::max(longest, word);
  }
  return longest;
}

void DrawSprite(Painter& painter, const PlacedGlyph& glyph, Vector2 topLeft, float density, float alpha) {
  const float zoom = glyph.size / glyph.sprite->Height();
  // A sprite is centred on its position vertically and keeps its proportions: a 60 by 40 sprite at
  // size 20 becomes 30 by 20.
  const Rect area{topLeft.x + glyph.position.x, topLeft.y - glyph.position.y - glyph.size / 2,
                  glyph.sprite->Width() * zoom, glyph.size};
  painter.Picture(painter.Snap(area), glyph.sprite->Region(zoom * density), Color::White().WithAlpha(alpha));
}

/// `topLeft` lies on a pixel boundary, and so every glyph's picture does.
void DrawGlyph(Painter& painter, const PlacedGlyph& glyph, Vector2 topLeft, float density, Color color) {
  const Vector2 pen = glyph.position * density;
  // The fraction of the pen's x goes into the glyph's image and the whole part into its corner: at
  // 12.3 the image for 0.3 is drawn from pixel 12. Vertically the pen is rounded instead.
  const GlyphImage& image = glyph.face->OnAtlas(glyph.id, glyph.size * density, pen.x - std::floor(pen.x));
  if (!image.region.texture) return;

  const Vector2 size(image.region.width, image.region.height);
  // The y is the bottom edge: with a top of 9, a pen 20 down and a height of 12, it lies at 9 - 20
  // - 12 = -23 pixels.
  const Vector2 corner(std::floor(pen.x) + static_cast<float>(image.left),
                       static_cast<float>(image.top) - std::round(pen.y) - size.y);
  // A glyph's own colour replaces the label's, but the label's alpha still fades it.
  painter.Picture(Rect::FromMinMax(topLeft + corner / density, topLeft + (corner + size) / density),
                  image.region, glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
}

}  // namespace

Label::Label(Markup markup) : readsMarkup(markup == Markup::Read) {}

void Label::SetText(std::string value) {
  if (SetVisibleProperty(text, std::move(value))) reshape();
}

void Label::SetLiteralText(std::string_view value) {
  // With markup on, the escaped form is what gets stored, so `Text` returns that and not `value`.
  SetText(readsMarkup ? EscapeMarkup(value) : std::string(value));
}

std::string Label::VisibleText() const {
  std::u32string characters = shapedText().Styled().characters;
  std::erase(characters, StyledText::kObjectCharacter);
  return unicode::ToUtf8(characters);
}

void Label::SetReadsMarkup(bool value) {
  if (SetVisibleProperty(readsMarkup, value)) reshape();
}

void Label::SetStyle(TextStyle value) {
  // Scales are worked out by dividing by this size, so it must not reach zero.
  value.size = std::max(value.size, 1.0F);
  if (SetVisibleProperty(style, std::move(value))) reshape();
}

void Label::SetFontSize(float value) { SetStyle({style.font, value, style.lineHeight}); }

void Label::SetAutoSize(std::optional<SizeLimits> value) {
  // The box holds only the largest size, as its scale. A change of the smallest alone would leave
  // the box equal and the old lines in use.
  placed->reset();
  setLayoutProperty(autoSize, value);
}

int Label::CharacterCount() const { return static_cast<int>(shapedText().Styled().characters.size()); }

Vector2 Label::RenderedSize() const {
  Layout::RebuildNow();
  return Lines().size;
}

float Label::RenderedFontSize() const {
  // Called for its effect: it settles the layout and fills `placed`, which is read next.
  RenderedSize();
  return style.size * (*placed)->scale;
}

bool Label::IsTruncated() const {
  Layout::RebuildNow();
  return Lines().isTruncated;
}

bool Label::IsOverflowing() const {
  const Vector2 size = RenderedSize();
  return glm::any(glm::greaterThan(size, TextArea().Size() + kOverflowTolerance));
}

const TextLayout& Label::Lines() const {
  // Margins can exceed the rectangle, and the size would then be negative.
  const TextBox box = boxOf(glm::max(TextArea().Size(), 0.0F));
  // The box includes alignment, wrapping, overflow and line limit, so their setters need not drop
  // `placed`. Text and style are not in it, which is why `reshape` does.
  if (!*placed || (*placed)->box != box) {
    // Only the copy gets the fitted scale. The box stored for comparison keeps the original one,
    // or each call would fit the text again.
    TextBox fitted = box;
    if (autoSize) {
      // Scales are relative to the style's size: limits of 10 and 40 at size 20 search from 0.5 to
      // 2.
      fitted.scale = TextLayout::BestFit(shapedText(), box, autoSize->smallest / style.size, box.scale);
    }
    *placed = Placed{box, fitted.scale, TextLayout::Of(shapedText(), fitted)};
  }
  return (*placed)->layout;
}

Rect Label::TextArea() const { return margins.Shrink(rectTransform().LocalRect()); }

LayoutSize Label::MeasureWidth() {
  const TextBox box = boxOf({TextBox::kUnbounded, TextBox::kUnbounded});
  const float preferred = TextLayout::Measure(shapedText(), box).x;
  // Text that neither wraps nor shrinks cannot be squeezed, so its least width stays the preferred
  // one.
  float least = preferred;
  if (overflow == TextOverflow::Ellipsis || autoSize) {
    least = kNarrowestTruncatedText * style.size;
  } else if (wrap == TextWrap::Wrap) {
    least = std::min(LongestWordOf(shapedText()), kLongestUnbrokenWord * style.size);
  }
  // A text shorter than the least width asks for no more than it needs.
  return {std::min(least, preferred) + margins.Total().x, preferred + margins.Total().x};
}

LayoutSize Label::MeasureHeight(float width) {
  const TextBox box = boxOf({std::max(width - margins.Total().x, 0.0F), TextBox::kUnbounded});
  const float preferred = TextLayout::Measure(shapedText(), box).y;
  // Text that can shrink needs one line at its smallest size: 10 at a line height of 1.2 makes 12.
  const float oneLine = (autoSize ? autoSize->smallest : style.size) * style.lineHeight;
  const bool canShrink = overflow == TextOverflow::Ellipsis || autoSize;
  return {(canShrink ? std::min(oneLine, preferred) : preferred) + margins.Total().y,
          preferred + margins.Total().y};
}

void Label::Draw(Painter& painter) {
  // The density is a divisor and goes into a logarithm below, so it has to be positive.
  if (text.empty() || painter.PixelsPerUnit() <= 0) return;

  // Asked once per picture, because each call replaces the density that the next one compares
  // with.
  const float density = densityFor(painter);
  const Rect area = TextArea();
  const Vector2 topLeft = painter.Snap(Vector2(area.x, area.Max().y));
  for (const PlacedGlyph& glyph : Lines().glyphs) {
    const Vector2 pen(topLeft.x + glyph.position.x, topLeft.y - glyph.position.y);
    const bool isHidden = glyph.character >= maxVisibleCharacters;
    // Generous bounds, as a glyph may reach beyond its pen: at size 20, from 20 before it to 40
    // after it on both axes.
    if (isHidden || !painter.CanSee(Rect::FromMinMax(pen - glyph.size, pen + 2 * glyph.size))) continue;

    if (glyph.sprite != nullptr) {
      DrawSprite(painter, glyph, topLeft, density, GetColor().a);
    } else {
      DrawGlyph(painter, glyph, topLeft, density, GetColor());
    }
  }
}

const ShapedText& Label::shapedText() const {
  if (!shaped) {
    shaped = std::make_shared<ShapedText>(readsMarkup ? StyledText::FromMarkup(text, style)
                                                      : StyledText::Plain(text, style));
  }
  return *shaped;
}

void Label::reshape() {
  placed->reset();
  shaped.reset();
  MarkLayoutDirty();
}

TextBox Label::boxOf(Vector2 size) const {
  // With automatic size the box starts at the largest scale, which `Lines` then fits downwards.
  return {
      size, AlignmentOf(alignment), wrap, overflow, maxLines, autoSize ? autoSize->largest / style.size : 1};
}

// While text zooms, its glyphs are painted in coarse steps and stretched, or they would flood the atlas.
// One more picture follows, in which they are exact again.
float Label::densityFor(const Painter& painter) {
  const float density = painter.PixelsPerUnit();
  const float before = std::exchange(*lastDensity, density);
  // The first picture, or one at a practically unchanged density, is painted exactly.
  if (before == 0 || std::abs(before - density) < density * 1e-4F) return density;

  InvalidatePicture();
  // Rounds up to the next half power of two, so glyphs are shrunk rather than enlarged: 2.5
  // becomes 2 to the power of 1.5, about 2.83.
  return std::exp2(std::ceil(std::log2(density) * 2) / 2);
}

}  // namespace runtime
