#pragma once

#include "input/gestures/multitouch.h"

namespace hfi::core::input {

/// A component that measures the two-finger gesture.
class TwoFingerReader : public Component {
 public:
  /// Null until it is bound.
  const std::shared_ptr<Gesture>& TwoFingerGesture() const { return *gesture; }
  const Gesture::Positions& PreviousPosition() const;

 protected:
  struct Fingers {
    Vector2 first;
    Vector2 second;
  };

  void bind() { *gesture = MultitouchInputManager::Find().GetGesture(2); }
  bool isActive() const { return *gesture && (*gesture)->Active(); }
  Fingers previous() const;
  Fingers current() const;

 private:
  Transient<std::shared_ptr<Gesture>> gesture;
};

/// Waits for the `MultitouchInputManager`, so it may be in the same scene.
class PinchGesture : public TwoFingerReader {
 public:
  /// How much the squared distance between the fingers shrank in this frame, as a share of the squared
  /// diagonal of the screen; negative when they spread.
  float Delta() const;

 private:
  void Start() override { StartRoutine(bindWhenReady()); }
  Routine bindWhenReady();
};

/// The `MultitouchInputManager` must have started before this wakes.
class RotateGesture : public TwoFingerReader {
 public:
  /// The clockwise turn in this frame, in degrees. It is not wrapped: passing the zero angle adds a full
  /// turn.
  float Delta() const;

 private:
  void Awake() override { bind(); }
};

}  // namespace hfi::core::input
