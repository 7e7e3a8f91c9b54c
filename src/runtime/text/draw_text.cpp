/*
 * Letters markup onto a texture's pixels: DrawText scales and lays out the text and walks the
 * placed glyphs, while Stamp clips each image to the target and blends it in.
 */
#include "runtime/text/draw_text.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

// Text set at 40 pixels shrinks to 8 at the least; what still does not fit is left to the
// ellipsis.
constexpr float kSmallestScale = 0.2F;

std::uint8_t Tinted(std::uint8_t channel, float tint) {
  return static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * std::clamp(tint, 0.0F, 1.0F)));
}

void Stamp(Texture& target, const Texture& stamp, glm::ivec2 topLeft, Color tint) {
  // Clips in the stamp's own coordinates. On a target 100 wide, a stamp 10 wide at x = -3 loses
  // its first 3 columns, and at x = 95 it shows its first 5. Wholly outside, the range is empty.
  const int left = std::max(0, -topLeft.x);
  const int right = std::min(stamp.Width(), target.Width() - topLeft.x);
  const int top = std::max(0, -topLeft.y);
  const int bottom = std::min(stamp.Height(), target.Height() - topLeft.y);
  for (int y = top; y < bottom; ++y) {
    const std::span<const Pixel> from = stamp.Row(y);
    // Taken at the first pixel that shows, so that a row that the stamp leaves clear is not changed.
    std::span<Pixel> to;
    for (int x = left; x < right; ++x) {
      if (from[x].a == 0) continue;
      const Pixel tinted{Tinted(from[x].r, tint.r), Tinted(from[x].g, tint.g), Tinted(from[x].b, tint.b),
                         Tinted(from[x].a, tint.a)};
      // A faint pixel can round to nothing: alpha 1 at tint 0.4 gives 0.
      if (tinted.a == 0) continue;
      if (to.empty()) {
        to = target.EditRow(topLeft.y + y);
      }
      Pixel& under = to[topLeft.x + x];
      under = Over(under, tinted);
    }
  }
}

}  // namespace

void DrawText(Texture& target, std::string_view markup, const Lettering& lettering) {
  const ShapedText text(StyledText::FromMarkup(markup, lettering.style));
  TextBox box{.size = lettering.size, .alignment = lettering.alignment, .overflow = TextOverflow::Ellipsis};
  box.scale = TextLayout::BestFit(text, box, kSmallestScale, 1);

  for (const PlacedGlyph& glyph : TextLayout::Of(text, box).glyphs) {
    const Vector2 pen = lettering.topLeft + glyph.position;
    // At x = 12.7 the glyph goes to pixel 12 and Paint shifts it by the other 0.7. Paint has no
    // vertical shift, so y is rounded.
    const glm::ivec2 pixel(std::floor(pen.x), std::round(pen.y));
    if (glyph.sprite != nullptr) {
      const glm::ivec2 size(std::ceil(glyph.size * glyph.sprite->Width() / glyph.sprite->Height()),
                            std::ceil(glyph.size));
      Stamp(target, *glyph.sprite->ToTexture(size.x, size.y), {pixel.x, pixel.y - size.y / 2},
            Color::White());
    } else if (const GlyphImage image = glyph.face->Paint(glyph.id, glyph.size, glm::fract(pen.x));
               image.region.texture) {
      Stamp(target, *image.region.texture, {pixel.x + image.left, pixel.y - image.top},
            glyph.color.value_or(lettering.color));
    }
  }
}

}  // namespace runtime
