#pragma once

#include "input/presses/press_processors.h"

namespace hfi::core::input {

class DownEvent : public TransformPressEvent {
 public:
  using TransformPressEvent::TransformPressEvent;
};

/// A press ended. Its listeners hear of clicks too.
class UpEvent : public TransformPressEvent {
 public:
  using TransformPressEvent::TransformPressEvent;
};

class ClickedEvent : public UpEvent {
 public:
  ClickedEvent(PressPtr press, Ref<runtime::Transform> transform, int consecutive)
      : UpEvent(std::move(press), std::move(transform)), Consecutive(consecutive) {}

  /// 2 for the second click of a double click, and so on.
  const int Consecutive;
};

class LongPressEvent : public TransformPressEvent {
 public:
  using TransformPressEvent::TransformPressEvent;
};

class LongPressStartedEvent : public LongPressEvent {
 public:
  using LongPressEvent::LongPressEvent;
};

/// The press ended, or wandered off.
class LongPressEndedEvent : public LongPressEvent {
 public:
  using LongPressEvent::LongPressEvent;
};

/// Slops are in pixels, time-outs in unscaled seconds.
class IClickConfig {
 public:
  virtual ~IClickConfig() = default;
  virtual float ClickSlop() const = 0;
  virtual float ClickTimeout() const = 0;
  virtual float ClickConsecutiveSlop() const = 0;
  virtual float ClickConsecutiveTimeout() const = 0;
  virtual float LongPressTimeout() const = 0;
  virtual float LongPressSlop() const = 0;
};

/// Posts the events above for presses on colliders. Listen on the collider's transform, or on an ancestor's:
///
///     events::AddListener<ClickedEvent>(transform(), this, &Piece::onClick);
class ClickDispatcher : public PressDispatcher, public IClickConfig {
 public:
  /// Throws when there is none.
  static ClickDispatcher& Find();

  float ClickSlop() const override;
  float ClickTimeout() const override { return clickTimeout; }
  float ClickConsecutiveSlop() const override;
  float ClickConsecutiveTimeout() const override { return clickConsecutiveTimeout; }
  float LongPressTimeout() const override { return longPressTimeout; }
  float LongPressSlop() const override;

  float clickSlopInches = 0.3F;
  float clickTimeout = 0.25F;
  float clickConsecutiveSlopInches = 0.3F;
  float clickConsecutiveTimeout = 0.25F;
  float longPressSlopInches = 0.3F;
  float longPressTimeout = 0.25F;

 private:
  void Start() override;
};

namespace ClickUtil {

/// Whether the press is over, was short, and ended near its start, wherever it went in between.
bool IsClick(const Press& press, const IClickConfig& config);

/// Whether two points lie further apart than `slopRange`.
bool IsSloppy(Vector2 a, Vector2 b, float slopRange);
bool IsSloppy(const Press& press, float slopRange);

/// The left mouse button, or any finger. Null logs an error.
bool IsPrimaryPress(const PressPtr& press);
bool IsPrimaryPress(const PressEvent* event);

bool IsDraggingVertically(const Press& press);

}  // namespace ClickUtil
}  // namespace hfi::core::input
