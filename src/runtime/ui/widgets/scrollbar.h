#pragma once

#include "runtime/ui/widgets/track_control.h"

namespace runtime {

/// A value from 0 to 1 with a handle whose length shows how much is in view. A scroll view's vertical bar
/// runs from bottom to top.
class Scrollbar : public TrackControl {
 public:
  float Value() const { return value; }
  /// Raises `onValueChanged` if, once clamped, that is a change.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  /// The handle's share of the track.
  float Size() const { return size; }
  void SetSize(float fraction);

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

  Event<float> onValueChanged;

 private:
  void step(float sign) override { SetValue(value + sign * 0.1F); }
  void placeParts() override;
  float handleStart() const { return value * (1 - size); }

  float value = 0;
  float size = 0.2F;
  /// From the start of the handle to where it was grabbed, as a fraction of the track.
  float grip = 0;
};

}  // namespace runtime
