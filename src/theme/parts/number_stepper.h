#pragma once

#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/vocabulary.h"

namespace theme {

/// A whole number between a minus and a plus button.
class NumberStepper : public Component {
 public:
  int Value() const { return value; }
  /// Raises `onValueChanged` if, once clamped, that is a change.
  void SetValue(int newValue);
  void SetValueWithoutNotify(int newValue);
  void SetRange(int min, int max);
  void Step(int steps);

  Ref<runtime::Button> decrease;
  Ref<runtime::Label> number;
  Ref<runtime::Button> increase;
  int stepSize = 1;
  Event<int> onValueChanged;

 private:
  int value = 0;
  int minValue = 0;
  int maxValue = 0;
};

}  // namespace theme
