#include "runtime/text/draw_text.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

constexpr float kSmallestScale = 0.2F;

std::uint8_t Tinted(std::uint8_t channel, float tint) {
  return static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * std::clamp(tint, 0.0F, 1.0F)));
}

void Stamp(Texture& target, const Texture& stamp, glm::ivec2 topLeft, Color tint) {
  for (int y = 0; y < stamp.Height(); ++y) {
    for (int x = 0; x < stamp.Width(); ++x) {
      const Pixel pixel = stamp.At(x, y);
      target.Blend(topLeft.x + x, topLeft.y + y,
                   {Tinted(pixel.r, tint.r), Tinted(pixel.g, tint.g), Tinted(pixel.b, tint.b),
                    Tinted(pixel.a, tint.a)});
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
