#pragma once

#include "runtime/ui/widgets/track_control.h"

namespace runtime {

/// Chooses a number between two limits, 0 and 1 at first.
class Slider : public TrackControl {
 public:
  float Value() const { return value; }
  /// Raises `onValueChanged` if, once clamped and rounded, that is a change.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
  void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

  /// Stretched from the start of its parent to the value.
  Ref<RectTransform> fillRect;
  Event<float> onValueChanged;

 private:
  void step(float sign) override;
  void placeParts() override;

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
};

}  // namespace runtime
