#pragma once

#include "engine/events/bubble_event.h"
#include "runtime/input/key_code.h"
#include "runtime/vocabulary.h"

// What the `MouseManager` posts on transforms.
namespace hfi::core::input {

/// Bubbles from the transform that was pressed, wherever the button comes up.
class MouseButtonEvent : public events::BubbleEvent {
 public:
  MouseButtonEvent(Ref<Transform> originalSource, runtime::MouseButton button)
      : OriginalSource(std::move(originalSource)), Button(button) {}

  const Ref<Transform> OriginalSource;
  const runtime::MouseButton Button;
};

class MouseDownEvent : public MouseButtonEvent {
 public:
  using MouseButtonEvent::MouseButtonEvent;
};

class MouseUpEvent : public MouseButtonEvent {
 public:
  using MouseButtonEvent::MouseButtonEvent;
};

class MouseClickEvent : public MouseUpEvent {
 public:
  using MouseUpEvent::MouseUpEvent;
};

class DoubleClickEvent : public MouseClickEvent {
 public:
  using MouseClickEvent::MouseClickEvent;
};

/// Does not bubble.
class MouseWithinChanged : public Tessel::json::events::HFIEvent {
 public:
  explicit MouseWithinChanged(Ref<Transform> originalSource) : OriginalSource(std::move(originalSource)) {}

  /// What the mouse is over now, if anything.
  const Ref<Transform> OriginalSource;
};

class MouseEnteredEvent : public MouseWithinChanged {
 public:
  using MouseWithinChanged::MouseWithinChanged;
};

class MouseExitedEvent : public MouseWithinChanged {
 public:
  using MouseWithinChanged::MouseWithinChanged;
};

/// The mouse went from one descendant to another.
class MouseChildChanged : public MouseWithinChanged {
 public:
  using MouseWithinChanged::MouseWithinChanged;
};

}  // namespace hfi::core::input
