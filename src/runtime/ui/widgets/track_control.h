#pragma once

#include "runtime/ui/widgets/selectable.h"

namespace runtime {

/// The way in which a value grows along its track.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scroll bars share: a handle that moves within its parent by pointer, keys or stick.
class TrackControl : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  TrackDirection Direction() const { return direction; }
  /// Also limits navigation to the other axis, so that moves along the track change the value.
  void SetDirection(TrackDirection value);
  bool IsReversed() const;

  void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
  void OnMove(AxisEventData& event) override;

  /// Its anchors are driven; its size delta stays the builder's.
  Ref<RectTransform> handleRect;

 protected:
  TrackControl() { navigation.mode = Navigation::Mode::Vertical; }

  void OnEnable() override;

  virtual void step(float sign) = 0;
  virtual void placeParts() = 0;

  Axis axis() const;
  /// How far along the track the pointer is, as a fraction; none for a pointer that is not to be followed.
  std::optional<float> fractionAt(const PointerEventData& event) const;
  /// Anchors a part between two fractions of the track, and across its whole breadth.
  void span(const Ref<RectTransform>& part, float from, float to) const;

 private:
  TrackDirection direction = TrackDirection::LeftToRight;
};

}  // namespace runtime
