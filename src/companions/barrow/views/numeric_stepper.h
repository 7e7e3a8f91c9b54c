#pragma once

#include <functional>

#include "runtime/ui/events/handlers.h"
#include "runtime/vocabulary.h"

namespace runtime {
class ScrollView;
}

namespace barrow {

/// A wheel of numbers from 0 to `totalValues` that is turned by dragging it. It sits beside its scroll view,
/// whose top shows 0 and whose bottom shows the last number; let go, it settles on the nearest.
class NumericStepper : public Component,
                       public runtime::IBeginDragHandler,
                       public runtime::IDragHandler,
                       public runtime::IEndDragHandler {
 public:
  /// Faster than this, in units per second, the wheel is left to coast before it settles.
  static constexpr float kSettleSpeed = 75;
  static constexpr float kSettleSeconds = 0.5F;

  /// Jumps to the value without telling anyone.
  void setValue(int value);
  /// Turns by whole numbers, as the arrow keys and buttons do, and tells of a change.
  void Step(int steps);
  void notifyListeners();

  void OnBeginDrag(runtime::PointerEventData& event) override;
  void OnDrag(runtime::PointerEventData& event) override;
  void OnEndDrag(runtime::PointerEventData& event) override;

  std::function<void(NumericStepper& stepper)> onValueChanged;
  int currentValue = 0;
  Ref<runtime::ScrollView> scrollRect;
  float totalValues = 9;

 private:
  void Start() override;
  /// The value that the wheel's position shows, told when it changed.
  void recompute();
  float positionOf(int value) const;
  Routine settle();

  RoutineHandle endDragRoutine;
};

}  // namespace barrow
