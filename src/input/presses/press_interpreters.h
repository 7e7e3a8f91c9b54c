#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "input/presses/press.h"

namespace hfi::core::input {

/// A press began or ended.
struct PressAction {
  bool Down = false;
  PressPtr Press;
};

/// On the `InputManager`'s object, replaces the rule that turns a mouse button's state into presses.
class IMousePressProvider {
 public:
  virtual ~IMousePressProvider() = default;

  /// Appends this frame's actions of one button. `press` is the button's press, or null, before and after. A
  /// new press is made with `updatePresses` and `sample`; one that ends is given `sample` as its up.
  virtual void GetMouseActions(std::vector<PressAction>& actions, MouseButton button,
                               const InputSample& sample, const Press::Updater& updatePresses,
                               std::shared_ptr<MousePress>& press) = 0;
};

/// What the two interpreters share. Each is sampled exactly once in a frame and read only afterwards;
/// anything else throws.
class PressInterpreter {
 public:
  const std::vector<PressAction>& Actions() const;

 protected:
  explicit PressInterpreter(Press::Updater updatePresses) : updatePresses(std::move(updatePresses)) {}

  void beginSample();
  void requireSampled() const;

  Press::Updater updatePresses;
  std::vector<PressAction> actions;

 private:
  std::int64_t lastSampleFrame = -1;
};

/// Turns the mouse buttons into presses, at most one each.
class MousePressInterpreter : public PressInterpreter {
 public:
  explicit MousePressInterpreter(Press::Updater updatePresses, Ref<IMousePressProvider> provider = nullptr)
      : PressInterpreter(std::move(updatePresses)), provider(std::move(provider)) {}

  /// Appends the presses that are down afterwards.
  void Sample(std::vector<PressPtr>& presses);

  const InputSample& Current() const;
  std::map<MouseButton, std::shared_ptr<const MousePress>> ActivePresses() const;

 private:
  void followButton(MouseButton button, std::shared_ptr<MousePress>& press);

  Ref<IMousePressProvider> provider;
  /// Null for a button that is up.
  std::map<MouseButton, std::shared_ptr<MousePress>> buttonPresses;
  InputSample current;
};

/// Turns the fingers into presses, at most one each.
class TouchPressInterpreter : public PressInterpreter {
 public:
  explicit TouchPressInterpreter(Press::Updater updatePresses) : PressInterpreter(std::move(updatePresses)) {}

  /// Appends the presses that are down afterwards.
  void Sample(std::vector<PressPtr>& presses);

  std::map<int, TouchPressPtr> ActivePresses() const;

 private:
  void endVanishedTouches();
  void end(const std::shared_ptr<TouchPress>& press, const InputSample& sample);

  std::map<int, std::shared_ptr<TouchPress>> activePresses;
};

}  // namespace hfi::core::input
