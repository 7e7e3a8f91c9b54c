#include "runtime/render/quad_batcher.h"

#include <boost/container/static_vector.hpp>

#include <algorithm>

#include "runtime/assets/texture.h"

namespace runtime {

namespace {

/// From this many pixels on, filling a quad cheaply saves more than the extra draw calls cost.
constexpr float kLargeArea = 120'000;
/// Up to this many texels per pixel, a picture is sharper without mipmaps and does not yet sparkle.
constexpr float kMaxTexelsPerPixel = 3;
/// A box that no pixel can reach the edge of.
constexpr Vector4 kNoBox{1e6F, 1e6F, 0, 1};

/// Each of the four cuts adds at most half as many corners again, however twisted the quad is.
using Polygon = boost::container::static_vector<DrawVertex, 20>;

Color Premultiplied(Color color) {
  return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

float AreaOf(const DrawQuad& quad, Vector2 DrawVertex::* coordinates) {
  const Vector2 rising = quad.vertices[2].*coordinates - quad.vertices[0].*coordinates;
  const Vector2 falling = quad.vertices[3].*coordinates - quad.vertices[1].*coordinates;
  return std::abs(rising.x * falling.y - rising.y * falling.x) / 2;
}

bool IsPlain(const DrawQuad& quad) { return quad.box.softness <= 0; }

bool IsReduced(const DrawQuad& quad) {
  const auto texels = static_cast<float>(quad.texture->Width() * quad.texture->Height());
  return AreaOf(quad, &DrawVertex::uv) * texels > AreaOf(quad, &DrawVertex::position) * kMaxTexelsPerPixel;
}

bool NeedsClipping(const DrawQuad& quad) {
  const Rect& clip = quad.clip;
  return std::ranges::any_of(quad.vertices, [&clip](const DrawVertex& corner) {
    const Vector2& point = corner.position;
    return point.x < clip.x || point.y < clip.y || point.x > clip.x + clip.width ||
           point.y > clip.y + clip.height;
  });
}

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t),
          Lerp(from.boxPoint, to.boxPoint, t)};
}

/// What lies beyond `limit` on that axis: above it for a `side` of 1, below it for -1.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
  Polygon kept;
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const DrawVertex& from = polygon[index];
    const DrawVertex& to = polygon[(index + 1) % polygon.size()];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) {
      kept.push_back(from);
    }
    if (fromDepth * toDepth < 0) {
      kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
  }
  return kept;
}

Polygon Clipped(const DrawQuad& quad) {
  Polygon polygon(quad.vertices.begin(), quad.vertices.end());
  for (const int axis : {0, 1}) {
    polygon = Cut(Cut(polygon, axis, quad.clip.Min()[axis], 1), axis, quad.clip.Max()[axis], -1);
  }
  return polygon;
}

}  // namespace

void QuadBatcher::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  sheetStart = 0;
}

void QuadBatcher::Add(std::span<const DrawQuad> quads) {
  for (const DrawQuad& quad : quads) {
    if (NeedsClipping(quad)) {
      const Polygon polygon = Clipped(quad);
      addPolygon(quad, {polygon.data(), polygon.size()});
    } else {
      addPolygon(quad, quad.vertices);
    }
  }
}

void QuadBatcher::Add(std::span<const DrawQuad> quads, const Matrix4& toWorld) {
  const std::size_t first = vertices.size();
  sheetStart = indices.size();
  Add(quads);
  for (BatchVertex& vertex : std::span(vertices).subspan(first)) {
    vertex.position = MultiplyPoint(toWorld, vertex.position);
  }
}

Batch& QuadBatcher::batchFor(const DrawQuad& quad) {
  const Batch wanted{.texture = quad.texture,
                     .reduced = quad.texture && IsReduced(quad),
                     .plain = IsPlain(quad) && AreaOf(quad, &DrawVertex::position) >= kLargeArea,
                     .firstIndex = indices.size()};
  if (batches.empty() || batches.back().plain != wanted.plain) return batches.emplace_back(wanted);

  Batch& last = batches.back();
  // A batch goes on from an earlier sheet only with quads that look the same. Those without a picture are
  // mostly soft shadows there, large on the screen, and a picture would be sampled for each of their pixels.
  if (last.firstIndex < sheetStart) {
    return last.texture == wanted.texture && last.reduced == wanted.reduced ? last
                                                                            : batches.emplace_back(wanted);
  }
  if (!wanted.texture) return last;
  if (!last.texture) {
    last.texture = wanted.texture;
    last.reduced = wanted.reduced;
  }
  return last.texture == wanted.texture && last.reduced == wanted.reduced ? last
                                                                          : batches.emplace_back(wanted);
}

void QuadBatcher::addPolygon(const DrawQuad& quad, std::span<const DrawVertex> corners) {
  if (corners.size() < 3) return;
  batchFor(quad).indexCount += 3 * (corners.size() - 2);

  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (std::uint32_t corner = 1; corner + 1 < corners.size(); ++corner) {
    indices.insert(indices.end(), {first, first + corner, first + corner + 1});
  }

  const RoundedBox& box = quad.box;
  const bool isCut = box.softness > 0;
  const float radius = std::min({box.radius, box.halfSize.x, box.halfSize.y});
  const Vector4 outline = isCut ? Vector4(box.halfSize, radius, 1 / box.softness) : kNoBox;
  const Vector2 style(isCut ? box.borderWidth : 0, quad.texture ? 1 : 0);
  const Color borderColor = Premultiplied(box.borderColor);
  for (const DrawVertex& corner : corners) {
    vertices.push_back({Vector3(corner.position, 0), corner.uv, Premultiplied(corner.color), corner.boxPoint,
                        outline, style, borderColor});
  }
}

}  // namespace runtime
