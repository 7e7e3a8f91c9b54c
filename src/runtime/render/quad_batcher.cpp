#include "runtime/render/quad_batcher.h"

#include <boost/container/static_vector.hpp>

#include <algorithm>

#include "runtime/assets/texture.h"
#include "runtime/render/occlusion.h"

namespace runtime {

namespace {

/// From this many pixels on, filling a quad cheaply saves more than the extra draw calls cost.
constexpr float kLargeArea = 120'000;
/// Up to this many texels per pixel, a picture is sharper without mipmaps and does not yet sparkle.
constexpr float kMaxTexelsPerPixel = 3;
/// Less of a quad hidden under an opaque one is not worth the pieces that leaving it out takes.
constexpr float kLeastHidden = 64 * 64;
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

float AreaOf(const Rect& area) { return area.IsEmpty() ? 0 : area.width * area.height; }

/// The rectangle that the quad covers, where its corners say as much and everything that they carry changes
/// evenly across it, so that any piece of it can be drawn alike from corners found in between.
std::optional<Rect> UprightAreaOf(const DrawQuad& quad) {
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = quad.vertices;
  const Vector2 min = bottomLeft.position;
  const Vector2 max = topRight.position;
  if (!(min.x < max.x && min.y < max.y) || topLeft.position != Vector2(min.x, max.y) ||
      bottomRight.position != Vector2(max.x, min.y)) {
    return std::nullopt;
  }
  const bool isEven = bottomLeft.uv + topRight.uv == topLeft.uv + bottomRight.uv &&
                      bottomLeft.color + topRight.color == topLeft.color + bottomRight.color &&
                      bottomLeft.boxPoint + topRight.boxPoint == topLeft.boxPoint + bottomRight.boxPoint;
  if (!isEven) return std::nullopt;
  return Rect::FromMinMax(min, max);
}

/// The whole pixels of `area` where the quad's rounded box leaves its colour untouched: clear of the corners,
/// the border and the soft edge.
Rect PlainPartOf(const DrawQuad& quad, const Rect& area) {
  const RoundedBox& box = quad.box;
  if (box.softness <= 0) return area;
  const Vector2 center = quad.vertices[0].position - quad.vertices[0].boxPoint;
  if (quad.vertices[2].position - quad.vertices[2].boxPoint != center) return {};
  const float inset = std::max(box.radius, box.softness / 2 + std::max(box.borderWidth, 0.0F)) + 1;
  const Rect inner = Rect::FromMinMax(center - box.halfSize + inset, center + box.halfSize - inset);
  const Rect plain = inner.Intersection(area);
  return Rect::FromMinMax(glm::ceil(plain.Min()), glm::floor(plain.Max()));
}

/// The corner of a piece of an upright quad, at `point` within its `area`.
DrawVertex CornerAt(const DrawQuad& quad, const Rect& area, Vector2 point) {
  const Vector2 along = (point - area.Min()) / area.Size();
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = quad.vertices;
  const auto at = [](const DrawVertex& from, const DrawVertex& to, float t) {
    return DrawVertex{.uv = Lerp(from.uv, to.uv, t),
                      .color = Lerp(from.color, to.color, t),
                      .boxPoint = Lerp(from.boxPoint, to.boxPoint, t)};
  };
  DrawVertex corner = at(at(bottomLeft, bottomRight, along.x), at(topLeft, topRight, along.x), along.y);
  corner.position = point;
  return corner;
}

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
  covers.clear();
  for (std::size_t index = 0; index < quads.size(); ++index) {
    // A pixel whose centre lies right on the edge of a cover may be filled by what lies beside it instead.
    const Rect core = OpaqueCoreOf(quads[index]);
    const Rect cover = Rect::FromMinMax(core.Min() + 1.0F, core.Max() - 1.0F);
    if (AreaOf(cover) >= kLeastHidden) {
      covers.emplace_back(index, cover);
    }
  }
  for (std::size_t index = 0; index < quads.size(); ++index) {
    const DrawQuad& quad = quads[index];
    if (addInPieces(quad, index)) continue;
    const bool plain = IsPlain(quad) && AreaOf(quad, &DrawVertex::position) >= kLargeArea;
    if (NeedsClipping(quad)) {
      const Polygon polygon = Clipped(quad);
      addPolygon(quad, {polygon.data(), polygon.size()}, plain);
    } else {
      addPolygon(quad, quad.vertices, plain);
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

bool QuadBatcher::addInPieces(const DrawQuad& quad, std::size_t index) {
  if (AreaOf(quad, &DrawVertex::position) < kLeastHidden) return false;
  const std::optional<Rect> area = UprightAreaOf(quad);
  if (!area) return false;
  const Rect shown = area->Intersection(quad.clip);

  Rect hidden;
  for (const auto& [coverIndex, core] : covers) {
    const Rect under = core.Intersection(shown);
    if (coverIndex > index && AreaOf(under) > AreaOf(hidden)) {
      hidden = under;
    }
  }
  const Rect plainPart = PlainPartOf(quad, shown);
  const Rect plainHidden = hidden.Intersection(plainPart);
  const bool fillsPlainly = AreaOf(plainPart) - AreaOf(plainHidden) >= kLargeArea;
  if (!fillsPlainly && AreaOf(hidden) < kLeastHidden) return false;

  if (fillsPlainly) {
    addFrame(quad, shown, plainPart, false);
    addFrame(quad, plainPart, plainHidden, true);
  } else {
    addFrame(quad, shown, hidden, IsPlain(quad) && AreaOf(shown) - AreaOf(hidden) >= kLargeArea);
  }
  return true;
}

void QuadBatcher::addFrame(const DrawQuad& quad, const Rect& outer, const Rect& hole, bool plain) {
  if (outer.IsEmpty()) return;
  const auto cornersOf = [&quad](const Rect& within, const Rect& rect) {
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return std::array{CornerAt(quad, within, min), CornerAt(quad, within, {min.x, max.y}),
                      CornerAt(quad, within, max), CornerAt(quad, within, {max.x, min.y})};
  };
  const Rect area = *UprightAreaOf(quad);
  const std::array<DrawVertex, 4> outside = cornersOf(area, outer);
  if (hole.IsEmpty()) {
    addPolygon(quad, outside, plain);
    return;
  }
  // Four strips, each from a side of the outer rectangle to the same side of the hole, which share their
  // slanted edges corner for corner, so that no pixel between them is left out or drawn twice.
  const std::array<DrawVertex, 4> inside = cornersOf(area, hole);
  const std::array<float, 4> widths{hole.x - outer.x, outer.Max().y - hole.Max().y,
                                    outer.Max().x - hole.Max().x, hole.y - outer.y};
  for (std::size_t side = 0; side < 4; ++side) {
    if (widths[side] <= 0) continue;
    const std::size_t next = (side + 1) % 4;
    addPolygon(quad, std::array{outside[side], outside[next], inside[next], inside[side]}, plain);
  }
}

Batch& QuadBatcher::batchFor(const DrawQuad& quad, bool plain) {
  const Batch wanted{.texture = quad.texture,
                     .reduced = quad.texture && IsReduced(quad),
                     .plain = plain,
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

void QuadBatcher::addPolygon(const DrawQuad& quad, std::span<const DrawVertex> corners, bool plain) {
  if (corners.size() < 3) return;
  batchFor(quad, plain).indexCount += 3 * (corners.size() - 2);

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
