#pragma once

#include <cstdint>
#include <optional>

#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/vocabulary.h"

namespace runtime {
class InputField;
}

namespace theme {

/// `value` moved by `steps`, and kept between `min` and `max`.
int StepWithin(int value, std::int64_t steps, int min, int max);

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

/// Lets a pad change the number in a text field, which otherwise only typing could. The pad's south button
/// on the field begins stepping: up and down then change the number by one, right and left by ten, within
/// the range, and south or east ends it, giving the moves back to moving between controls. Keys and typing
/// are the field's own, stepping or not.
class NumberFieldStepper : public Component,
                           public runtime::ISubmitHandler,
                           public runtime::ICancelHandler,
                           public runtime::IMoveHandler,
                           public runtime::IDeselectHandler {
 public:
  static constexpr int kLongStep = 10;

  void SetRange(int min, int max);
  bool IsStepping() const { return stepping->on; }
  /// The field's number, kept within the range; what is not a number counts as 0.
  int Value() const;

  void OnSubmit(runtime::BaseEventData& event) override;
  void OnCancel(runtime::BaseEventData& event) override;
  void OnMove(runtime::AxisEventData& event) override;
  void OnDeselect(runtime::BaseEventData& event) override;

  Ref<runtime::InputField> field;
  /// Shown while stepping.
  Ref<SceneObject> steppingMark;

 private:
  struct Stepping {
    bool on = false;
    runtime::Navigation fieldNavigation;
  };

  void OnDisable() override { stop(); }

  /// The whole number typed, if the field holds one.
  std::optional<std::int64_t> typed() const;
  int stepped(std::int64_t steps) const;
  void start();
  void stop();
  void show(int number) const;

  int minValue = 0;
  int maxValue = 0;
  Transient<Stepping> stepping;
};

}  // namespace theme
