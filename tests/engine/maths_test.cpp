/*
 * Checks the helpers for vectors, rotations, colours, bounds and debug drawing with values that
 * can be worked out by hand. Most cases call a function and compare its result directly. The last
 * one instead collects the lines that shapes send to a listener, since drawing returns nothing to
 * compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "engine/maths/color_util.h"
#include "engine/maths/debug_draw_util.h"
#include "engine/maths/vector_util.h"
#include "support/near.h"
#include "support/runtime_test.h"

namespace {

using hfi::core::direction::Direction, hfi::core::direction::Direction2;
using runtime::TextAnchor, testing::ElementsAre;
using MathsTest = RuntimeTest;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

TEST_F(MathsTest, AnglesTakeTheirSignFromTheFirstVector) {
  using VectorUtil::GetSignedAngleBetweenVectors;
  // The sign depends on how the first vector lies to the third: at right angles the result is
  // positive, and pointing against it, as in the next case, negative. Length does not matter.
  EXPECT_FLOAT_EQ(GetSignedAngleBetweenVectors({3, 0, 0}, {0, 1, 0}, {0, -1, 0}), kQuarterTurn);
  EXPECT_FLOAT_EQ(GetSignedAngleBetweenVectors({0, -1, 0}, {1, 0, 0}, {0, 1, 0}), -kQuarterTurn);

  Transform& arrow = SceneObject::Create("Arrow").transform();
  VectorUtil::FaceAlongPlane(arrow, {5, 0, 0}, {0, 0, 1}, runtime::kForward, runtime::kUp);
  EXPECT_THAT(arrow.Forward(), IsNear(runtime::kRight));
}

TEST_F(MathsTest, ClampsAnchorsAndRotations) {
  EXPECT_EQ(FloatUtil::Clamp(-1, 10, 0), 0);
  // In the last component the lower bound, 5, exceeds the upper, 1, and the lower one wins.
  EXPECT_EQ(VectorUtil::Clamp({-1, 9, 2}, {0, 0, 5}, {3, 3, 1}), Vector3(0, 3, 5));
  // The scale points from the anchor into the text: right and down from the upper left. A value
  // outside the enumeration gives zero.
  EXPECT_EQ(VectorUtil::GetTextAnchorOffsetScale(TextAnchor::UpperLeft), Vector3(1, -1, 0));
  EXPECT_EQ(VectorUtil::GetTextAnchorOffsetScale(TextAnchor::LowerRight), Vector3(-1, 1, 0));
  EXPECT_EQ(VectorUtil::GetTextAnchorOffsetScale(static_cast<TextAnchor>(9)), Vector3(0));

  const Quaternion turn = runtime::FromEuler({20, -70, 35});
  EXPECT_NEAR(glm::dot(QuaternionUtil::QuaternionFromMatrix(glm::mat4_cast(turn)), turn), 1, 1e-5);
  // Both stand for the same rotation, but the comparison goes by components.
  EXPECT_FALSE(QuaternionUtil::Approximately(turn, -turn));
}

TEST_F(MathsTest, ColoursAreReadLenientlyAndPacked) {
  // A pair that is not hexadecimal counts as zero, so "#zz80-1" leaves just the 80. Without
  // exactly six digits after the optional sign the colour is opaque black. The packed form has
  // alpha in its highest byte, then red, green and blue.
  const std::vector<std::pair<std::string, std::uint32_t>> cases{
      {"#ff8001", 0xFFFF8001}, {"FF8001", 0xFFFF8001},   {"#zz80-1", 0xFF008000}, {"0x80 f", 0xFF00800F},
      {"#fff", 0xFF000000},    {"#ff80011", 0xFF000000}, {"", 0xFF000000}};
  for (const auto& [text, packed] : cases) {
    EXPECT_EQ(ColorUtil::ToUint(ColorUtil::Hex(text)), packed) << text;
  }
  EXPECT_EQ(ColorUtil::ToUint(Color{2, 0.5F, -1, 1}), 0xFFFF8000);
  // ToUint clamps and rounds, giving 128 for a half, but this conversion truncates 127.5 to 127
  // and wraps: 1.2 becomes 306, less 256 is 50.
  EXPECT_EQ(ColorUtil::ToColor32({1, 0.5F, 1.2F, 0}), (Color32{255, 127, 50, 0}));
  EXPECT_TRUE(ColorUtil::Equals(ColorUtil::RGB(255, 0, 51, 102), {1, 0, 0.2F, 0.4F}));
}

TEST_F(MathsTest, BoundsAreAnchoredTurnedAndCompared) {
  // The box spans 0 to 2 in x and -2 to 2 in y. The result is the shift that brings an edge to the
  // origin, so Negative in x gives -2 and Positive in y gives 2.
  const Bounds box{{1, 0, 0}, {2, 4, 2}};
  EXPECT_EQ(BoundsUtil::LocalPositionRelativeToAnchor(box, Direction::Positive), Vector3(0));
  EXPECT_EQ(
      BoundsUtil::LocalPositionRelativeToAnchor(box, Direction2{Direction::Negative, Direction::Positive}),
      Vector3(-2, 2, 0));
  EXPECT_THAT(BoundsUtil::GetCorners2D(box),
              ElementsAre(Vector2(0, -2), Vector2(0, 2), Vector2(2, 2), Vector2(2, -2)));

  // The quarter turn takes the centre (1, 0, 0) to (0, 1, 0) before the offset is added, and swaps
  // the sizes in x and y.
  const GlobalTransform turned({0, 0, 5}, Vector3(1), runtime::AngleAxis(90, runtime::kForward));
  EXPECT_TRUE(
      BoundsUtil::BoundsComparer()(BoundsUtil::LocalToGlobalBounds(turned, box), {{0, 1, 5}, {4, 2, 2}}));
}

TEST_F(MathsTest, DebugShapesReachTheirListener) {
  struct Crate : ComponentBounds {
    runtime::Bounds Bounds() const override { return {{0, 1, 0}, {2, 2, 2}}; }
  };
  std::vector<DebugDrawUtil::Line> lines;
  const Subscription listening =
      DebugDrawUtil::OnLine().Subscribe([&](const auto& line) { lines.push_back(line); });

  const Crate& crate = Spawn<Crate>();
  crate.DrawGizmos();
  crate.DrawGizmosSelected();
  // Twelve lines are the edges of one box, so just one of the two calls draws for a new crate.
  ASSERT_EQ(lines.size(), 12U);
  EXPECT_EQ(lines[8].from, Vector3(1, 2, 1));
  EXPECT_EQ(lines[8].to, Vector3(-1, 2, 1));
  EXPECT_EQ(lines[8].color, crate.debugDrawColor);

  lines.clear();
  // With two segments a line spans half a turn, so the first ends opposite its start, two units
  // from the centre.
  DebugDrawUtil::DrawWireCircle({}, runtime::kUp, 2, 2);
  DebugDrawUtil::DrawPlane({.normal = -runtime::kForward}, {}, 1);
  ASSERT_EQ(lines.size(), 8U);
  EXPECT_THAT(lines[0].to, IsNear(Vector3(0, 0, -2)));
  EXPECT_THAT(lines[3].from, IsNear(runtime::kRight));
}

}  // namespace
