#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "foundation/hfi_event.h"
#include "input/presses/input_sample.h"
#include "runtime/input/key_code.h"

namespace hfi::core::input {

using runtime::MouseButton;

/// One mouse button or finger, from going down to coming up. Consumers hold it as const and for as long as
/// they like: once over, it never changes again.
class Press {
 public:
  /// Samples the frame unless that has been done.
  using Updater = std::function<void()>;

  virtual ~Press() = default;

  const InputSample& Down() const { return down; }
  /// These two bring the press up to this frame first, whoever asks and however early.
  const InputSample& Current() const { return Up() ? *up : current; }
  const std::optional<InputSample>& Up() const;

  /// The earlier down first; then one that is over; then the earlier up.
  bool ComesBefore(const Press& other) const;

  /// For the interpreters. Both throw once the press is over.
  void SetCurrent(const InputSample& sample);
  void SetUp(const InputSample& sample);

 protected:
  Press(Updater updatePresses, const InputSample& down)
      : updatePresses(std::move(updatePresses)), down(down), current(down) {}

 private:
  void requireOngoing() const;

  Updater updatePresses;
  InputSample down;
  InputSample current;
  std::optional<InputSample> up;
};

class MousePress final : public Press {
 public:
  MousePress(Updater updatePresses, const InputSample& down, MouseButton button)
      : Press(std::move(updatePresses), down), button(button) {}

  MouseButton Button() const { return button; }

 private:
  MouseButton button;
};

class TouchPress final : public Press {
 public:
  TouchPress(Updater updatePresses, const InputSample& down, int fingerID)
      : Press(std::move(updatePresses), down), fingerID(fingerID) {}

  /// The next finger may get the same id once this one has lifted.
  int FingerID() const { return fingerID; }

 private:
  int fingerID;
};

using PressPtr = std::shared_ptr<const Press>;
using TouchPressPtr = std::shared_ptr<const TouchPress>;
using PressEngineEvent = Event<const PressPtr&>;

/// A press began or ended. Its source is the `InputManager`.
class PressEvent : public Tessel::json::events::HFIEvent {
 public:
  /// Throws ArgumentException for null.
  explicit PressEvent(PressPtr press);

  const PressPtr Press;
};

class PressStartedEvent : public PressEvent {
 public:
  using PressEvent::PressEvent;
};

class PressEndedEvent : public PressEvent {
 public:
  using PressEvent::PressEvent;
};

/// What a press means to one of the transforms that it went down on, which is its source. It does not bubble:
/// each ancestor gets an event of its own.
class TransformPressEvent : public PressEvent {
 public:
  /// Throws ArgumentNullException for an empty reference. A dead one is accepted, since presses outlive
  /// objects.
  TransformPressEvent(PressPtr press, Ref<runtime::Transform> transform);

  const Ref<runtime::Transform> Transform;
};

}  // namespace hfi::core::input
