/*
 * Works out the part of the screen that a camera covers, less margins, and measures it again only
 * when the version has moved. Reading the version polls the screen's size and the viewport, so a
 * change in either is noticed without an event. The component feeds such a model from fractions,
 * copying its fields in before each read of the version or rectangle.
 */
#include "engine/screen/screen_borders.h"

#include "engine/maths/debug_draw_util.h"
#include "runtime/core/format.h"
#include "runtime/device/screen.h"
#include "runtime/scene/camera.h"

namespace hfi::core::camera {

namespace Screen = runtime::Screen;

std::uint64_t ScreenBorders::Version() const {
  change(screenSize, Screen::Size());
  if (camera) {
    change(camRect, camera->Viewport());
  }
  return VersionedModel::Version();
}

ScreenRect ScreenBorders::Rect() const {
  // Version must run before measure, since it refreshes the screenSize and camRect that measure
  // reads.
  if (const std::uint64_t version = Version(); std::exchange(cachedRect, version) != version) {
    rect = measure();
  }
  return rect;
}

ScreenRect ScreenBorders::measure() const {
  if (!camera) return {};
  // A full viewport at 1920 by 1080 with margins of 192 at the sides and 108 above and below spans
  // (192, 108) to (1728, 972).
  return runtime::Rect::FromMinMax(camRect.Min() * screenSize + Vector2(left, bottom),
                                   camRect.Max() * screenSize - Vector2(right, top));
}

void ScreenBorders::DrawGizmos(Color color, float depth) const {
  if (!camera) return;
  const ScreenRect area = Rect();
  const auto corner = [&](float x, float y) { return camera->ScreenPointToRay({x, y}).PointAt(depth); };
  DebugDrawUtil::DrawLoop(std::array{corner(area.XMin(), area.YMin()), corner(area.XMin(), area.YMax()),
                                     corner(area.XMax(), area.YMax()), corner(area.XMax(), area.YMin())},
                          color);
}

void ComponentScreenBorders::Start() {
  // Looked up only here, so the rectangle is all zero until then.
  innerScreen->SetCamera(GetComponentInParent<runtime::Camera>());
  if (!Camera()) {
    Log::Error(runtime::Format("{0}:{1} has no Camera.", TypeOf(*this).ShortName(), sceneObject().Name()),
               this);
  }
}

// The setters ignore equal values, so copying on each read moves the version only for a real
// change. Pixels are rounded down: 0.1 of 1366 gives 136.
const ScreenBorders& ComponentScreenBorders::applyFields() const {
  const auto pixels = [](float fraction, float whole) {
    return static_cast<int>(std::floor(fraction * whole));
  };
  const Vector2 screen = Screen::Size();
  innerScreen->SetLeft(pixels(LeftBorder, screen.x));
  innerScreen->SetTop(pixels(TopBorder, screen.y));
  innerScreen->SetRight(pixels(RightBorder, screen.x));
  innerScreen->SetBottom(pixels(BottomBorder, screen.y));
  return *innerScreen;
}

}  // namespace hfi::core::camera
