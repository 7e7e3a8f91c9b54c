/*
 * Supplies the limits for clicks and the tests that judge a press by them. ClickDispatcher hands
 * itself to its processors as their configuration, so a changed setting also reaches presses under
 * way, and it must outlive the processors.
 */
#include "input/gestures/clicks.h"

#include "engine/screen/screen_resolution.h"
#include "foundation/lookup/finder.h"
#include "input/gestures/click_processors.h"

namespace hfi::core::input {

ClickDispatcher& ClickDispatcher::Find() { return Finder::FindOrThrow<ClickDispatcher>(); }

// Worked out at each call, so it follows the dpi: 0.3 inches are 48 pixels at 160 dpi.
float ClickDispatcher::ClickSlop() const { return clickSlopInches * ScreenResolution::DPI(); }

float ClickDispatcher::ClickConsecutiveSlop() const {
  return clickConsecutiveSlopInches * ScreenResolution::DPI();
}

float ClickDispatcher::LongPressSlop() const { return longPressSlopInches * ScreenResolution::DPI(); }

void ClickDispatcher::Start() {
  // Each kind of processor passes over the other's presses, so mouse and finger are counted apart.
  addProcessors([this](const auto& target) { return std::make_unique<MouseClickProcessor>(target, *this); });
  addProcessors(
      [this](const auto& target) { return std::make_unique<SingleTouchClickProcessor>(target, *this); });
}

namespace ClickUtil {

bool IsClick(const Press& press, const IClickConfig& config) {
  return press.Up() && press.Up()->UnscaledTime - press.Down().UnscaledTime < config.ClickTimeout() &&
         !IsSloppy(press, config.ClickSlop());
}

bool IsSloppy(Vector2 a, Vector2 b, float slopRange) {
  // Comparing squares saves the root. A distance equal to the range is not sloppy: 3 across and 4
  // up against 5 gives 25 > 25, which is false.
  return runtime::SquaredLength(a - b) > slopRange * slopRange;
}

bool IsSloppy(const Press& press, float slopRange) {
  return IsSloppy(press.Down().Position, press.Current().Position, slopRange);
}

bool IsPrimaryPress(const PressPtr& press) {
  if (const auto* mouse = dynamic_cast<const MousePress*>(press.get()))
    return mouse->Button() == MouseButton::Left;
  // A cast of null gives null, so a null press falls through to the error below.
  if (dynamic_cast<const TouchPress*>(press.get())) return true;
  Log::Error(press ? "Unexpected Press type: " + TypeOf(*press).FullName() : "Press is null.");
  return false;
}

bool IsPrimaryPress(const PressEvent* event) {
  if (event) return IsPrimaryPress(event->Press);
  Log::Error("PressEvent is null.");
  return false;
}

bool IsDraggingVertically(const Press& press) {
  const Vector2 moved = glm::abs(press.Current().Position - press.Down().Position);
  return moved.y > moved.x;
}

}  // namespace ClickUtil
}  // namespace hfi::core::input
