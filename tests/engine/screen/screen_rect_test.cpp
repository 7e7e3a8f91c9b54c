/*
 * Pins down the arithmetic of screen rectangles: building and combining them, keeping one inside
 * another, and converting between canvas, camera and screen. The later tests use a real camera or
 * canvas, so their expected numbers depend on the display size, the viewport and the canvas scale.
 * Where sizes come from fractions, the results are whole pixels.
 */
#include "engine/screen/engine_gui_util.h"
#include "engine/screen/rect_alignment_anchor.h"
#include "engine/screen/screen_borders.h"
#include "support/flat_stage.h"
#include "support/near.h"
#include "support/ui_test.h"

namespace {

using namespace hfi::core::ui::EngineGUIUtil;
using namespace hfi::core::layout::screen::RectAlignmentAnchor;
using hfi::core::camera::ComponentScreenBorders;
using ScreenRectTest = UiTest;

TEST_F(ScreenRectTest, EdgesAreOrderedAndIncluded) {
  // Negative sizes are turned round, so this covers 0 to 10 on both axes.
  const ScreenRect backwards(10, 10, -10, -10);
  EXPECT_TRUE(backwards.Contains({0, 10}));
  // Rectangles that only touch share a strip without width: x runs from 10 to 10 and y from 5 to
  // 10. One pixel further right there is no overlap, and the result is the default rectangle.
  EXPECT_EQ(ScreenRect::Intersection(backwards, {10, 5, 5, 20}), ScreenRect(10, 5, 0, 5));
  EXPECT_EQ(ScreenRect::Intersection(backwards, {11, 5, 5, 20}), ScreenRect());

  // The second rectangle has no height and is passed over; otherwise the result would reach to x
  // 55 and y 50. The other two span 0 to 25 and -5 to 10.
  const std::vector<ScreenRect> rects{backwards, {50, 50, 5, 0}, {20, -5, 5, 5}};
  EXPECT_EQ(ScreenRect::Encapsulating(rects).ToString(), "ScreenRect: 0, -5, 25x15");
  EXPECT_THROW(ScreenRect::Encapsulating({}), InvalidOperationException);
}

TEST_F(ScreenRectTest, ARectangleIsMovedInsideOrCentred) {
  const ScreenRect boundary(0, 0, 100, 100);
  // Overflow is signed by side: 85 + 20 passes 100 by 5, while -5 lies 5 below 0. A rectangle
  // wider than the boundary is centred instead, so 120 wide from 0 has its centre at 60 and must
  // move by 10 to reach 50.
  const std::vector<std::pair<ScreenRect, Vector2>> overflows{
      {{10, 10, 20, 20}, {0, 0}}, {{85, -5, 20, 20}, {5, -5}}, {{0, 90, 120, 20}, {10, 10}}};
  for (const auto& [rect, overflow] : overflows) {
    EXPECT_EQ(GetScreenRectOutOfBoundsDimensions(rect, boundary), overflow) << rect.ToString();
    EXPECT_EQ(PositionRectWithinRect(rect, boundary), rect.Center() - overflow) << rect.ToString();
  }
  EXPECT_THAT([&] { GetScreenRectOutOfBoundsDimensions({0, 0, 5, 120}, boundary, false); },
              testing::ThrowsMessage<ArgumentException>(
                  testing::EndsWith("smallerRect.Height: 120; boundaryRect.Height: 100")));
}

TEST_F(ScreenRectTest, BordersFollowTheScreenAndTheViewport) {
  runtime::Camera& camera = FlatStage::AddCamera();
  auto& borders = camera.sceneObject().CreateChild("Borders").AddComponent<ComponentScreenBorders>();
  borders.LeftBorder = 0.15F;
  auto& lost = Spawn<ComponentScreenBorders>();
  device->display.width = 999;
  RunFrames();
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre("ComponentScreenBorders:ComponentScreenBorders has no Camera."));
  EXPECT_EQ(lost.Rect(), ScreenRect());
  // The left edge is 0.15 of 999, 149.85, cut to 149. The right edge is 900, so the width is 751.
  EXPECT_THAT(borders.Rect(), Covers(149, 72, 751, 576));

  const std::uint64_t version = borders.Version();
  EXPECT_EQ(borders.Version(), version);
  camera.SetViewport({0, 0.5F, 1, 0.5F});
  EXPECT_NE(borders.Version(), version);
  // The vertical borders stay 72 pixels although the viewport is half as high: 360 + 72 gives 432,
  // and 720 - 72 - 432 gives 216.
  EXPECT_THAT(borders.Rect(), Covers(149, 432, 751, 216));
}

TEST_F(ScreenRectTest, AScaledCanvasConvertsBothWays) {
  SceneObject& object = MakeCanvas();
  auto& canvas = *object.GetComponent<Canvas>();
  canvas.SetScaleFactor(2);
  RunFrames();

  FlatStage::AddCamera();
  const auto tile = FlatStage::AddTile("Tile", {640, 0, 200, 100}).GetComponent<ComponentBounds>();
  // Canvas coordinates start at the screen's centre and are divided by the scale: (640 - 640) / 2
  // is 0 and (0 - 360) / 2 is -180.
  EXPECT_THAT(GetCanvasRect(tile, canvas), Covers(0, -180, 100, 50));
  EXPECT_THAT(CanvasRectToScreenRect({0, -180, 100, 50}, canvas), Covers(640, 0, 200, 100));
  // The last argument enlarges the size but not the centre's offset. The width is 10 * 2 * 3 = 60
  // and the centre lies at 100 + 5 * 2 = 110, so the left edge is 80.
  EXPECT_THAT(GetScreenRectForCanvasBoundsAtRootScreenPosition(
                  {100, 100}, {{5, 0, 0}, {10, 20, 0}}, GlobalTransform(object.transform()), canvas, 3),
              Covers(80, 40, 60, 120));
}

TEST_F(ScreenRectTest, AnElementIsPlacedBesideARectangle) {
  const runtime::Camera& camera = FlatStage::AddCamera();
  const ScreenRect source(100, 100, 200, 100);
  const Bounds element{{5, 0, 0}, {40, 20, 0}};
  const auto at = [&](Anchor anchor) {
    return PositionRelative(source, element, GlobalTransform::IdentityTransform, anchor, 0.125F, camera, 10);
  };

  // The result is where the element's origin goes, so its off-centre bounds are subtracted: x is
  // 200 - 5. Above the source, y is 200 plus a gap of 12 plus half the height, 10.
  EXPECT_THAT(at(Anchor::TopCenter), IsNear(Vector3(195, 222, 10)));
  // The same gap applies sideways: 300 + 12 + 20 - 5 is 327. The bottom edges align at 100, which
  // puts the centre at 110.
  EXPECT_THAT(at(Anchor::RightAlignBottomEdges), IsNear(Vector3(327, 110, 10)));
  EXPECT_THAT(at(Anchor::Middle), IsNear(Vector3(195, 150, 10)));
  EXPECT_THROW(at(static_cast<Anchor>(17)), ArgumentException);
}

}  // namespace
