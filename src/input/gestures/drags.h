#pragma once

#include <vector>

#include "input/presses/press_processors.h"

namespace hfi::core::input {

/// Nothing is posted in between: to follow a drag, keep its press and read `Current`.
class DragEvent : public TransformPressEvent {
 public:
  using TransformPressEvent::TransformPressEvent;
};

class DragStartedEvent : public DragEvent {
 public:
  using DragEvent::DragEvent;
};

class DragEndedEvent : public DragEvent {
 public:
  using DragEvent::DragEvent;
};

class IDragConfig {
 public:
  virtual ~IDragConfig() = default;
  /// How many pixels a press may move without becoming a drag.
  virtual float DragSlop() const = 0;
};

/// Posts drag events for presses on colliders, on the collider's transform and on each ancestor's.
class DragDispatcher : public PressDispatcher, public IDragConfig {
 public:
  /// Throws when there is none.
  static DragDispatcher& Find();

  float DragSlop() const override;

  float dragSlopInches = 0.3F;

 private:
  void Start() override;
};

/// Only a press that finds the transform untouched can drag it.
class SingleDragProcessor : public PressProcessor {
 public:
  SingleDragProcessor(Ref<runtime::Transform> transform, const IDragConfig& config)
      : PressProcessor(std::move(transform)), config(config) {}

  void Update(double unscaledTime) override;

 private:
  void pressStarted(const PressPtr& press) override;
  void pressEnded(const PressPtr& press) override;

  const IDragConfig& config;
  std::vector<PressPtr> activePresses;
  PressPtr dragPress;
  bool isDragging = false;
};

namespace InputUtil {

inline constexpr float dragSlopInches = 0.3F;
inline constexpr float dragTimeout = 0.35F;
float dragSlop();

enum class SwipeDirection { Left, Right, Up, Down, None };

/// None for a drag that is slow, short or exactly diagonal. Its time runs until this call, so make that while
/// the event is being handled.
SwipeDirection GetSwipeDirection(const DragEndedEvent& event);

}  // namespace InputUtil
}  // namespace hfi::core::input
