/*
 * Feeds quads to a QuadBatcher and checks, point by point on the CPU, which of its triangles cover
 * each pixel. Box builds the input, ForEachPixel walks the sample points, and HitsAt finds the
 * covering triangles and interpolates what they carry. DistanceOutside works out the box's outline
 * separately, as the yardstick for where a plain fill or a left-out quad is allowed. Triangles are
 * told apart by colour alone, so quads that share a list need different colours.
 */
#include "runtime/render/quad_batcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace runtime {
namespace {

constexpr Color kPanel{0.2F, 0.4F, 0.6F, 1};
constexpr Color kShadow{0, 0, 0, 0.5F};
constexpr Rect kScreen{0, 0, 640, 480};

/// A rounded box that fills `area`, or reaches `spread` beyond it, as panels and their shadows are drawn.
DrawQuad Box(Rect area, Color color, RoundedBox box, float spread = 0) {
  DrawQuad quad;
  const Vector2 center = area.Center();
  // The spread widens only the quad. For a 400 by 300 panel with a spread of 20, the first
  // corner's boxPoint is (-220, -170) while halfSize stays (200, 150).
  const Vector2 min = area.Min() - spread;
  const Vector2 max = area.Max() + spread;
  const std::array<Vector2, 4> corners{min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)};
  for (std::size_t index = 0; index < 4; ++index) {
    quad.vertices[index] = {.position = corners[index],
                            .uv = (corners[index] - min) / (max - min),
                            .color = color,
                            .boxPoint = corners[index] - center};
  }
  box.halfSize = area.Size() / 2.0F;
  quad.box = box;
  quad.clip = kScreen;
  return quad;
}

RoundedBox Rounded(float radius, float softness, float borderWidth = 0) {
  return {.radius = radius, .softness = softness, .borderWidth = borderWidth, .borderColor = {1, 1, 1, 0.5F}};
}

/// How far a point lies outside the rounded box, negative within, as the box's outline is defined.
float DistanceOutside(const RoundedBox& box, Vector2 boxPoint) {
  // A radius larger than half the box is cut down to it. With halfSize (220, 180) and radius 24,
  // the point (220, 0) gives beyondCore (24, -156), so 24 + 0 - 24 = 0, right on the edge; the
  // centre gives 0 - 156 - 24 = -180.
  const float radius = std::min({box.radius, box.halfSize.x, box.halfSize.y});
  const Vector2 beyondCore = glm::abs(boxPoint) - box.halfSize + radius;
  return glm::length(glm::max(beyondCore, 0.0F)) + std::min(std::max(beyondCore.x, beyondCore.y), 0.0F) -
         radius;
}

struct Hit {
  BatchVertex at;
  bool plain = false;
};

/// The triangles of `color` that the point lies within, with what they carry there.
std::vector<Hit> HitsAt(const QuadBatcher& batcher, Vector2 point, Color color) {
  std::vector<Hit> hits;
  const auto vertices = batcher.Vertices();
  const auto indices = batcher.Indices();
  for (const Batch& batch : batcher.Batches()) {
    for (std::size_t index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; index += 3) {
      const BatchVertex& a = vertices[indices[index]];
      const BatchVertex& b = vertices[indices[index + 1]];
      const BatchVertex& c = vertices[indices[index + 2]];
      // The batcher's vertices carry colour multiplied by alpha, so the colour asked for is
      // multiplied in the same way before the exact comparison.
      if (a.color != Color{color.r * color.a, color.g * color.a, color.b * color.a, color.a}) continue;
      const auto cross = [](Vector2 from, Vector2 to, Vector2 at) {
        return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
      };
      const Vector2 pa(a.position);
      const Vector2 pb(b.position);
      const Vector2 pc(c.position);
      const float area = cross(pa, pb, pc);
      // A triangle without area covers nothing and would make the weights divide by zero.
      if (area == 0) continue;
      const float wa = cross(pb, pc, point) / area;
      const float wb = cross(pc, pa, point) / area;
      const float wc = cross(pa, pb, point) / area;
      // Dividing by the signed area makes the weights positive inside for either winding. A point
      // exactly on a shared edge counts for neither triangle, so callers have to sample off the
      // edges.
      if (wa <= 0 || wb <= 0 || wc <= 0) continue;
      BatchVertex at = a;
      at.uv = a.uv * wa + b.uv * wb + c.uv * wc;
      at.boxPoint = a.boxPoint * wa + b.boxPoint * wb + c.boxPoint * wc;
      hits.push_back({at, batch.plain});
    }
  }
  return hits;
}

/// Pixel centres, nudged off every edge that a piece could have.
template <class Check>
void ForEachPixel(Rect area, Check check) {
  for (float y = area.y; y < area.Max().y; ++y) {
    for (float x = area.x; x < area.Max().x; ++x) {
      check(Vector2(x + 0.5137F, y + 0.5291F));
    }
  }
}

struct PieceCase {
  const char* name;
  Rect area;
  DrawQuad quad;
};

TEST(QuadBatcher, ALargeBoxInPiecesCoversItsPixelsOnceAndFillsPlainlyOnlyWhereItsColourIsUntouched) {
  const Rect panel{100, 60, 440, 360};
  const Rect wide{60, 40, 520, 400};
  DrawQuad clipped = Box(wide, kPanel, Rounded(24, 1, 2));
  clipped.clip = {50, 80, 480, 400};
  const std::vector<PieceCase> cases{
      {"a panel with a border", panel, Box(panel, kPanel, Rounded(24, 1, 2))},
      {"a square panel with a wide border", panel, Box(panel, kPanel, Rounded(0, 1, 6))},
      {"a soft shadow", panel, Box(panel, kShadow, Rounded(16, 40), 20)},
      {"a panel cut by its clip", wide, clipped},
  };
  for (const PieceCase& item : cases) {
    QuadBatcher batcher;
    batcher.Add({&item.quad, 1});
    const Rect shown = Rect::FromMinMax(item.quad.vertices[0].position, item.quad.vertices[2].position)
                           .Intersection(item.quad.clip);
    int plainPixels = 0;
    ForEachPixel(kScreen, [&](Vector2 point) {
      // A failed ASSERT leaves only this lambda, so the remaining pixels are skipped here to keep
      // one failure from being reported thousands of times.
      if (testing::Test::HasFailure()) return;
      const std::vector<Hit> hits = HitsAt(batcher, point, item.quad.vertices[0].color);
      ASSERT_EQ(hits.size(), shown.Contains(point) ? 1U : 0U)
          << item.name << " at " << point.x << ", " << point.y;
      if (hits.empty()) return;
      const Vector2 boxPoint = point - item.area.Center();
      ASSERT_NEAR(hits[0].at.boxPoint.x, boxPoint.x, 1e-3F) << item.name;
      ASSERT_NEAR(hits[0].at.boxPoint.y, boxPoint.y, 1e-3F) << item.name;
      if (hits[0].plain) {
        ++plainPixels;
        const RoundedBox& box = item.quad.box;
        // A plain pixel must lie inside the border and half the softness: 2.5 within the edge for
        // softness 1 and border 2, and 20 for the shadow.
        ASSERT_LE(DistanceOutside(box, boxPoint), -box.softness / 2 - box.borderWidth)
            << item.name << " at " << point.x << ", " << point.y;
      }
    });
    if (testing::Test::HasFailure()) return;
    // Keeps a batcher that hardly ever fills plainly from passing. The shadow is the tightest
    // case: 400 by 320 = 128,000 pixels lie deep enough.
    EXPECT_GT(plainPixels, 100'000) << item.name;
  }
}

// The list is in painting order, with the opaque panel last. The panel must stay whole, while the
// two quads below may lose only what it fully covers.
TEST(QuadBatcher, WhatAnOpaquePanelLaterInTheListPaintsOverIsLeftOut) {
  const Rect panel{120, 80, 400, 300};
  const Rect bar{60, 200, 200, 40};
  const Color barColor{0.8F, 0.1F, 0.1F, 0.7F};
  const std::vector<DrawQuad> quads{Box(panel, kShadow, Rounded(16, 40), 20), Box(bar, barColor, {}),
                                    Box(panel, kPanel, Rounded(16, 1))};
  QuadBatcher batcher;
  batcher.Add(quads);
  int hidden = 0;
  ForEachPixel(kScreen, [&](Vector2 point) {
    if (testing::Test::HasFailure()) return;
    ASSERT_EQ(HitsAt(batcher, point, kPanel).size(), panel.Contains(point) ? 1U : 0U);
    // Where the panel paints in full, what lies under it may be left out; it is drawn wherever else it lies.
    const bool isPainted =
        DistanceOutside(quads[2].box, point - panel.Center()) <= -quads[2].box.softness / 2;
    const Rect shadow = Rect::FromMinMax(panel.Min() - 20.0F, panel.Max() + 20.0F);
    for (const auto& [color, area] : {std::pair{kShadow, shadow}, std::pair{barColor, bar}}) {
      const std::size_t hits = HitsAt(batcher, point, color).size();
      if (isPainted && area.Contains(point)) {
        ASSERT_LE(hits, 1U);
        hidden += hits == 0 ? 1 : 0;
      } else {
        ASSERT_EQ(hits, area.Contains(point) ? 1U : 0U) << point.x << ", " << point.y;
      }
    }
  });
  // Just under 120,000 shadow pixels lie under the fully painted panel, and 140 by 40 = 5,600 of
  // the bar, so about two thirds of them have to be dropped.
  EXPECT_GT(hidden, 80'000);
}

// At alpha 0.9 the panel lets the shadow show through, and in the second list the shadow is
// painted after the panel. The shadow's quad covers the whole panel, so each panel pixel must find
// it exactly once.
TEST(QuadBatcher, NothingIsLeftOutUnderAPanelThatLetsLightThroughOrComesFirst) {
  const Rect panel{120, 80, 400, 300};
  const Color glass{0.2F, 0.4F, 0.6F, 0.9F};
  const std::vector<std::vector<DrawQuad>> lists{
      {Box(panel, kShadow, Rounded(16, 40), 20), Box(panel, glass, Rounded(16, 1))},
      {Box(panel, kPanel, Rounded(16, 1)), Box(panel, kShadow, Rounded(16, 40), 20)},
  };
  for (const std::vector<DrawQuad>& quads : lists) {
    QuadBatcher batcher;
    batcher.Add(quads);
    ForEachPixel(panel, [&](Vector2 point) {
      if (testing::Test::HasFailure()) return;
      ASSERT_EQ(HitsAt(batcher, point, kShadow).size(), 1U) << point.x << ", " << point.y;
    });
  }
}

}  // namespace
}  // namespace runtime
