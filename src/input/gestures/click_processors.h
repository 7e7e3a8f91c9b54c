#pragma once

#include <map>

#include "input/gestures/clicks.h"

namespace hfi::core::input {

/// Follows one press after another on a transform: counts the clicks, times the long press and posts the
/// events.
class ClickSeries {
 public:
  ClickSeries(Ref<Transform> transform, const IClickConfig& config)
      : transform(std::move(transform)), config(config) {}

  /// Null between presses.
  const PressPtr& ActivePress() const { return press; }
  /// Whether it is too late for another click to join.
  bool IsOver(double unscaledTime) const;

  void Begin(PressPtr started);
  void Update(double unscaledTime);
  void End();

 private:
  enum class LongPress { Waiting, Running, Spoiled };

  void endLongPress(const PressPtr& held);

  Ref<Transform> transform;
  const IClickConfig& config;
  PressPtr press;
  LongPress longPress = LongPress::Waiting;
  int consecutive = 0;
  double lastUpTimeUnscaled = 0;
  Vector2 lastClickPosition{};
};

/// Counts each mouse button on its own.
class MouseClickProcessor : public PressProcessor {
 public:
  MouseClickProcessor(Ref<runtime::Transform> transform, const IClickConfig& config)
      : PressProcessor(std::move(transform)), config(config) {}

  void Update(double unscaledTime) override;

 private:
  void pressStarted(const PressPtr& press) override;
  void pressEnded(const PressPtr& press) override;
  /// Null for a finger.
  ClickSeries* seriesOf(const PressPtr& press);

  const IClickConfig& config;
  std::map<MouseButton, ClickSeries> buttons;
};

/// Follows one finger, and ignores those that come down while it stays.
class SingleTouchClickProcessor : public PressProcessor {
 public:
  SingleTouchClickProcessor(const Ref<runtime::Transform>& transform, const IClickConfig& config)
      : PressProcessor(transform), series(transform, config) {}

  void Update(double unscaledTime) override;

 private:
  void pressStarted(const PressPtr& press) override;
  void pressEnded(const PressPtr& press) override;

  ClickSeries series;
};

}  // namespace hfi::core::input
