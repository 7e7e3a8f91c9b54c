#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/versioned_model.h"
#include "input/presses/input_manager.h"

namespace hfi::core::input {

class MultitouchInputManager;

/// The first fingers to come down, up to a number; one that finds it full never joins. It is active while it
/// is full, and its version moves with its fingers. Reading it brings it up to this frame.
class Gesture : public Tessel::utils::VersionedModel, public std::enable_shared_from_this<Gesture> {
 public:
  using Positions = std::map<TouchPressPtr, Vector2>;

  Gesture(Ref<MultitouchInputManager> manager, int requiredFingers)
      : RequiredFingers(requiredFingers), manager(std::move(manager)) {}

  bool Active() const;
  /// In the order in which they joined.
  const std::vector<TouchPressPtr>& GetTouches() const;
  /// Throws ArgumentException for an index out of range.
  const TouchPressPtr& GetPress(int index) const;
  /// Where each finger was in the frame before. The map lives as long as the gesture.
  const Positions& GetPreviousPositionLookup() const;

  const int RequiredFingers;

 private:
  friend class MultitouchInputManager;

  void updateGesture() const;
  bool isFull() const { return std::ssize(touches) == RequiredFingers; }
  void add(const TouchPressPtr& touch);
  void remove(const TouchPressPtr& touch);
  void updatePreviousPositions();

  Ref<MultitouchInputManager> manager;
  std::vector<TouchPressPtr> touches;
  Positions cachedPositions;
  Positions previousPositions;
};

/// Its source is the gesture.
class GestureEvent : public Tessel::json::events::HFIEvent {
 public:
  explicit GestureEvent(std::shared_ptr<input::Gesture> gesture) : Gesture(std::move(gesture)) {}

  const std::shared_ptr<input::Gesture> Gesture;
};

class GestureStartedEvent : public GestureEvent {
 public:
  using GestureEvent::GestureEvent;
};

class GestureEndedEvent : public GestureEvent {
 public:
  using GestureEvent::GestureEvent;
};

/// Serves one shared gesture for each number of fingers.
class MultitouchInputManager : public Component {
 public:
  /// Throws when there is none.
  static MultitouchInputManager& Find();

  bool Initialized() const { return static_cast<bool>(state->inputManager.Id()); }
  /// A new gesture takes the fingers that are down already. Throws before the manager has started.
  std::shared_ptr<Gesture> GetGesture(int fingers);

 private:
  friend class Gesture;

  struct State {
    Ref<InputManager> inputManager;
    /// Oldest first.
    std::vector<TouchPressPtr> activeTouches;
    std::map<int, std::shared_ptr<Gesture>> gestures;
    std::int64_t gestureUpdateFrame = -1;
  };

  void Start() override { state->inputManager = InputManager::Find(); }
  void Update() override { updateGestures(); }

  void updateGestures();
  void dropEndedTouches();
  void takeNewTouches();

  Transient<State> state;
};

namespace GestureUtil {

/// The average position of the gesture's fingers; the origin without any.
Vector2 GetCenterPoint(const Gesture& gesture);
/// The direction from one point to another, from 0 to 360 degrees counter-clockwise.
float GetAngle(Vector2 from, Vector2 to);

}  // namespace GestureUtil
}  // namespace hfi::core::input
