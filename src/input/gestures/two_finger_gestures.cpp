/*
 * Compares the two fingers' positions in the frame before with those of now, both taken in the
 * order of the gesture's touches so that the pairs match.
 */
#include "input/gestures/two_finger_gestures.h"

#include "foundation/lookup/finder.h"
#include "runtime/device/screen.h"

namespace hfi::core::input {

using runtime::SquaredLength;

const Gesture::Positions& TwoFingerReader::PreviousPosition() const {
  if (!*gesture) throw InvalidOperationException("Multitouch not Initialized!");
  return (*gesture)->GetPreviousPositionLookup();
}

TwoFingerReader::Fingers TwoFingerReader::previous() const {
  return {PreviousPosition().at((*gesture)->GetPress(0)), PreviousPosition().at((*gesture)->GetPress(1))};
}

TwoFingerReader::Fingers TwoFingerReader::current() const {
  return {(*gesture)->GetPress(0)->Current().Position, (*gesture)->GetPress(1)->Current().Position};
}

float PinchGesture::Delta() const {
  // Below two fingers GetPress would throw, and before binding there is no gesture to ask.
  if (!isActive()) return 0;
  const auto spread = [](Fingers fingers) { return SquaredLength(fingers.first - fingers.second); };
  // On a 600 by 800 screen, fingers that go from 300 to 200 apart give (90000 - 40000) / 1000000 =
  // 0.05.
  return (spread(previous()) - spread(current())) / SquaredLength(runtime::Screen::Size());
}

Routine PinchGesture::bindWhenReady() {
  // bind would throw while the manager is absent or has not started.
  co_yield StepThrough(WaitUntil([] {
    const Ref<MultitouchInputManager> manager = Finder::TryFind<MultitouchInputManager>();
    return manager && manager->Initialized();
  }));
  bind();
}

float RotateGesture::Delta() const {
  if (!isActive()) return 0;
  const auto angle = [](Fingers fingers) { return GestureUtil::GetAngle(fingers.first, fingers.second); };
  return angle(previous()) - angle(current());
}

}  // namespace hfi::core::input
