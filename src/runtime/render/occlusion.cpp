/*
 * Finds what opaque quads are sure to cover. `IsHiddenBy` and `UncoveredPart` round an area to
 * whole pixels and let `Trimmed` cut strips off it, pass after pass, until it is empty or a pass
 * changes nothing. `OpaqueCoreOf` gives the opaque rectangle inside one quad, rounded box
 * included. A quad that does not fit the simple cases counts as covering nothing.
 */
#include "runtime/render/occlusion.h"

#include <algorithm>

namespace runtime {

namespace {

/// A pixel is filled when its centre is.
Rect WholePixels(const Rect& area) {
  // From 0.4 to 2.6 becomes 0 to 3, as the centres 0.5, 1.5 and 2.5 all lie inside.
  return Rect::FromMinMax(glm::round(area.Min()), glm::round(area.Max()));
}

Rect OpaqueAreaOf(const DrawQuad& quad) {
  const auto isOpaque = [](const DrawVertex& corner) { return corner.color.a >= 1; };
  if (quad.texture || quad.box.softness > 0 || !std::ranges::all_of(quad.vertices, isOpaque)) return {};

  // Corners 0 and 2 are taken as the lowest and highest; the other two must complete an upright
  // rectangle.
  const Vector2 min = quad.vertices[0].position;
  const Vector2 max = quad.vertices[2].position;
  const bool isUpright = quad.vertices[1].position == Vector2(min.x, max.y) &&
                         quad.vertices[3].position == Vector2(max.x, min.y);
  return isUpright ? WholePixels(Rect::FromMinMax(min, max).Intersection(quad.clip)) : Rect{};
}

/// The pixels whose centres lie within the area.
Rect InnerPixels(const Rect& area) {
  return Rect::FromMinMax(glm::ceil(area.Min() - 0.5F), glm::floor(area.Max() + 0.5F));
}

/// Cuts `cover` off one side of `area`, if it is a whole strip along that side.
Rect Trimmed(const Rect& area, const Rect& cover) {
  if (cover.IsEmpty()) return area;
  Vector2 min = area.Min();
  Vector2 max = area.Max();
  for (const int axis : {0, 1}) {
    const int across = 1 - axis;
    // A cover that does not span the other axis would leave a shape that is no rectangle, so it
    // cuts nothing.
    if (cover.Min()[across] > min[across] || cover.Max()[across] < max[across]) continue;
    if (cover.Min()[axis] <= min[axis]) {
      // The `max` here and the `min` below keep a cover that lies wholly outside from enlarging
      // the area.
      min[axis] = std::max(min[axis], cover.Max()[axis]);
    } else if (cover.Max()[axis] >= max[axis]) {
      max[axis] = std::min(max[axis], cover.Min()[axis]);
    }
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace

Rect OpaqueCoreOf(const DrawQuad& quad) {
  const RoundedBox& box = quad.box;
  if (box.softness <= 0) return OpaqueAreaOf(quad);
  const auto isOpaque = [](const DrawVertex& corner) { return corner.color.a >= 1; };
  if (quad.texture || !std::ranges::all_of(quad.vertices, isOpaque)) return {};

  const Vector2 min = quad.vertices[0].position;
  const Vector2 max = quad.vertices[2].position;
  // `boxPoint` is a corner's place relative to the box's centre, so corners 0 and 2 must yield the
  // same centre, or the box is drawn stretched.
  const Vector2 center = min - quad.vertices[0].boxPoint;
  const bool isUpright = quad.vertices[1].position == Vector2(min.x, max.y) &&
                         quad.vertices[3].position == Vector2(max.x, min.y) &&
                         max - quad.vertices[2].boxPoint == center;
  if (!isUpright) return {};
  // Full cover starts half the softness inside the outline, and past a border that lets light through.
  const float border = box.borderColor.a >= 1 ? 0 : std::max(box.borderWidth, 0.0F);
  // Both are measured from the outline, so the larger one decides: radius 8, softness 2 and a
  // see-through border of 3 give max(8, 1 + 3) + 1 = 9.
  const float inset = std::max(box.radius, box.softness / 2 + border) + 1;
  const Rect core = Rect::FromMinMax(center - box.halfSize + inset, center + box.halfSize - inset);
  return InnerPixels(core.Intersection(Rect::FromMinMax(min, max)).Intersection(quad.clip));
}

Rect UncoveredPart(Rect area, std::span<const Rect> covers) {
  area = WholePixels(area);
  // One cut can turn another cover into a strip. In an area of 100 by 100, a cover 50 wide and 60
  // high in the lower left cuts nothing until one across the top 40 is gone.
  for (Rect before; !area.IsEmpty() && area != before;) {
    before = area;
    for (const Rect& cover : covers) {
      area = Trimmed(area, cover);
    }
  }
  return area;
}

bool IsHiddenBy(Rect area, std::span<const DrawQuad> quads) {
  area = WholePixels(area);
  while (!area.IsEmpty()) {
    const Rect before = area;
    for (const DrawQuad& quad : quads) {
      area = Trimmed(area, OpaqueAreaOf(quad));
    }
    if (area == before) return false;
  }
  // Also the answer for an area that held no whole pixel to begin with.
  return true;
}

}  // namespace runtime
