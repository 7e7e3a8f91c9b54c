/*
 * Turns boxes and pictures, given in an object's own units, into quads in pixels and adds those
 * near the clip to the draw list. `Picture` and `Box` both end in `BoxPatch`, which works out
 * position, colour and texture coordinates for four corners given as fractions of the area. The
 * rounded outline travels with the quad in pixels, next to each corner's distance from the box
 * centre.
 */
#include "runtime/ui/painter.h"

#include "runtime/assets/sprite.h"

namespace runtime {
namespace {

Color colorAt(const BoxStyle& style, Vector2 fraction) {
  if (!style.gradient) return style.color;
  // Fractions count from the bottom but a vertical gradient runs from the top, so 0.25 lies 0.75
  // of the way to `end`.
  return Lerp(style.color, style.gradient->end,
              style.gradient->axis == kVertical ? 1 - fraction.y : fraction.x);
}

bool isInvisible(const BoxStyle& style) {
  const bool hasFill = style.color.a > 0 || (style.gradient && style.gradient->end.a > 0);
  return !hasFill && (style.borderWidth <= 0 || style.borderColor.a <= 0);
}

}  // namespace

Painter::Painter(DrawList& list, const Affine2& toPixels, const Rect& clip, Color tint)
    : list(&list),
      toPixels(toPixels),
      scale(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)),
      clip(clip),
      tint(tint) {}

Vector2 Painter::Snap(Vector2 point) const {
  // Once turned, edges no longer run along pixel boundaries, so there is nothing to snap to.
  // Otherwise, at one pixel per unit, 10.4 goes to 10 and 10.5 to 11.
  if (!toPixels.IsUpright()) return point;
  // The bias keeps edges that lie exactly between two pixels from flickering with rounding errors.
  return toPixels.Unapply(glm::floor(toPixels.Apply(point) + 0.501F)).value_or(point);
}

Rect Painter::Snap(const Rect& area) const {
  const Rect snapped = Rect::FromMinMax(Snap(area.Min()), Snap(area.Max()));
  // A thin area from 10.1 to 10.4 would snap to nothing and vanish, so it is drawn unsnapped.
  return snapped.IsEmpty() ? area : snapped;
}

void Painter::Picture(const Rect& area, const TextureRegion& picture, Color color, const Rect& part) {
  BoxPatch(area, PatchOf(kWhole), {.color = color}, &picture, part);
}

void Painter::Box(const Rect& area, const BoxStyle& style, const TextureRegion* picture, const Rect& part) {
  // The size and the scale are divisors below.
  if (area.IsEmpty() || scale.x <= 0 || scale.y <= 0) return;
  // A fading edge needs room outside the box. A picture has no pixels to show there.
  const bool needsRoom = !picture && (style.softness > 0 || !toPixels.IsUpright());
  // Half the fade plus one pixel on each side, as a fraction of the box. At width 100, softness 8
  // and scale 2 this is (4 + 0.5) / 100, so the patch runs from -0.045 to 1.045.
  const Vector2 room = needsRoom ? (style.softness / 2 + 1.0F / scale) / area.Size() : Vector2{};
  BoxPatch(area, PatchOf(Rect::FromMinMax(-room, 1.0F + room)), style, picture, part);
}

void Painter::BoxPatch(const Rect& area, const Patch& patch, const BoxStyle& style,
                       const TextureRegion* picture, const Rect& part) {
  if (area.IsEmpty() || tint.a <= 0 || isInvisible(style)) return;

  DrawQuad quad{
      .texture = picture ? picture->texture.get() : nullptr, .box = outlineOf(area, style), .clip = clip};
  Vector2 min(std::numeric_limits<float>::max());
  Vector2 max = -min;
  for (std::size_t corner = 0; corner < patch.size(); ++corner) {
    const Vector2 fraction = patch[corner];
    DrawVertex& vertex = quad.vertices[corner];
    vertex.position = toPixels.Apply(area.Min() + fraction * area.Size());
    vertex.color = colorAt(style, fraction) * tint;
    // Scaled to pixels but not turned, in the same measure as the outline's `halfSize`: a corner
    // at fraction 1 lands exactly on it.
    vertex.boxPoint = (fraction - 0.5F) * area.Size() * scale;
    if (picture) {
      const Vector2 inPicture = part.Min() + fraction * part.Size();
      vertex.uv = {picture->U(inPicture.x), picture->V(1 - inPicture.y)};
    }
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  // Tests the bounds of the four corners, so a turned quad may be kept although it misses the
  // clip.
  if (Rect::FromMinMax(min, max).Overlaps(clip)) {
    list->quads.push_back(quad);
  }
}

Painter::Patch Painter::PatchOf(const Rect& fractions) {
  const Vector2 min = fractions.Min();
  const Vector2 max = fractions.Max();
  // The corners go round the edge: bottom left, top left, top right, bottom right.
  return {{min, {min.x, max.y}, max, {max.x, min.y}}};
}

RoundedBox Painter::outlineOf(const Rect& area, const BoxStyle& style) const {
  const bool isPlain = style.cornerRadius <= 0 && style.borderWidth <= 0 && style.softness <= 0;
  // A plain upright box needs no outline. A turned one gets it even without a radius or border,
  // with a fade of at least one pixel along its slanted edges.
  if (isPlain && toPixels.IsUpright()) return {};

  const Vector2 halfSize = area.Size() * scale / 2.0F;
  const float unit = std::min(scale.x, scale.y);
  // At one pixel per unit, a radius of 50 on a 100 by 40 box is capped at 20. A border is rounded
  // to whole pixels but is at least one: 0.3 gives 1, and 2.4 gives 2.
  return {.halfSize = halfSize,
          .radius = std::min({style.cornerRadius * unit, halfSize.x, halfSize.y}),
          .softness = std::max(1.0F, style.softness * unit),
          .borderWidth = style.borderWidth > 0 ? std::max(1.0F, std::round(style.borderWidth * unit)) : 0,
          .borderColor = style.borderColor * tint};
}

}  // namespace runtime
