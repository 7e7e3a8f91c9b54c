#pragma once

#include <optional>
#include <vector>

#include "input/presses/press_interpreters.h"

namespace hfi::core::input {

/// The mouse and the fingers as one list of presses, and the source of `PressStartedEvent` and
/// `PressEndedEvent`. The first read in a frame samples it and posts those events, so the order in which
/// components update plays no part.
class InputManager : public Component {
 public:
  /// Throws when there is none.
  static InputManager& Find();

  /// None until the mouse is used, without the focus, and once a finger has taken over.
  const std::optional<InputSample>& Cursor() { return sampled().cursor; }
  /// Those that are down, oldest first. Valid for this frame.
  const std::vector<PressPtr>& Presses() { return sampled().presses; }
  bool AnyPressStarted() { return sampled().anyPressStarted; }
  bool AnyPressEnded() { return sampled().anyPressEnded; }
  bool IsMouseOver(const Ref<Transform>& target) { return Cursor() && Cursor()->Contains(target); }

  /// Makes the first finger act as the mouse, in place of touch presses.
  bool simulateMouseWithTouches = false;
  bool disableCursor = false;
  /// How long an idle mouse keeps its cursor against a newer touch, in seconds; for ever when negative.
  float mouseTimeout = 0;

 private:
  struct State {
    std::optional<MousePressInterpreter> mouse;
    std::optional<TouchPressInterpreter> touches;
    std::optional<InputSample> cursor;
    std::vector<PressPtr> presses;
    std::vector<PressAction> actions;
    bool anyPressStarted = false;
    bool anyPressEnded = false;
    bool hasFocus = true;
    bool simulateInvalidReported = false;
    std::int64_t lastUpdated = -1;
    std::optional<double> lastMouseTime;
    std::optional<double> lastTouchTime;
  };

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override { state->hasFocus = focused; }

  const State& sampled();
  void updateData();
  /// Adds a device's presses and actions to the frame's, and returns whether it had any.
  template <class Interpreter>
  bool sample(Interpreter& interpreter);
  bool hasCursor(double now) const;
  void postActions();

  Transient<State> state;
};

}  // namespace hfi::core::input
