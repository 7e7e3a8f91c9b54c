/*
 * Collects what one camera draws, surfaces and runs of quads alike, and sorts it. Callers push
 * quads first and then call AddSheet, which claims those beyond placedQuads.
 */
#include "runtime/render/world_list.h"

#include <algorithm>
#include <tuple>

#include "runtime/assets/material.h"

namespace runtime {

bool WorldItem::IsOpaque() const { return surface.mesh && !surface.material->IsTransparent(); }

void WorldList::Clear() {
  items.clear();
  sheets.quads.clear();
  // Has to fall back with the emptied quads, or the subtraction in AddSheet would wrap around.
  placedQuads = 0;
}

void WorldList::AddSurface(const Matrix4& toWorld, DrawRank rank, const SurfaceDraw& surface) {
  items.push_back({.toWorld = toWorld, .rank = rank, .surface = surface, .sequence = items.size()});
}

void WorldList::AddSheet(const Matrix4& toWorld, DrawRank rank) {
  const std::size_t count = sheets.quads.size() - placedQuads;
  if (count == 0) return;
  items.push_back({.toWorld = toWorld,
                   .rank = rank,
                   .firstQuad = placedQuads,
                   .quadCount = count,
                   .sequence = items.size()});
  placedQuads += count;
}

const std::vector<WorldItem>& WorldList::Sorted() {
  std::ranges::sort(items, {}, [](const WorldItem& item) {
    const bool opaque = item.IsOpaque();
    // Negating the depth turns the order round: sheets at 2 and 5 become -2 and -5, so the farther
    // one comes first. Order outranks depth in both groups.
    return std::tuple(!opaque, item.rank.order, opaque ? item.rank.depth : -item.rank.depth, item.sequence);
  });
  return items;
}

DrawQuad SoftQuad(Vector2 center, Vector2 size, float radius, float softness, Color color) {
  // Half of the fade lies outside the box: size 10 and softness 2 reach 6 from the centre. The
  // clip extends to 12 and so cuts nothing off.
  const Vector2 reach = (size + softness) / 2.0F;
  DrawQuad quad;
  quad.box = {.halfSize = size / 2.0F, .radius = radius, .softness = softness};
  quad.clip = Rect::FromMinMax(center - 2.0F * reach, center + 2.0F * reach);
  const std::array<Vector2, 4> corners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const Vector2 offset = corners[index] * reach;
    quad.vertices[index] = {.position = center + offset, .color = color, .boxPoint = offset};
  }
  return quad;
}

}  // namespace runtime
