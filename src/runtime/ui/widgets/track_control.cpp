/*
 * Converts pointer positions into fractions of a track and moves into steps, and anchors parts
 * between fractions. The direction settles both the axis and whether fractions run backwards, so
 * derived controls work in unreversed fractions and supply just `step` and `placeParts`.
 */
#include "runtime/ui/widgets/track_control.h"

namespace runtime {

void TrackControl::SetDirection(TrackDirection value) {
  direction = value;
  // None, Automatic and Explicit stay as they are.
  if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Vertical) {
    navigation.mode = axis() == kHorizontal ? Navigation::Mode::Vertical : Navigation::Mode::Horizontal;
  }
  placeParts();
}

bool TrackControl::IsReversed() const {
  return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
}

void TrackControl::OnMove(AxisEventData& event) {
  const float along = VectorOf(event.moveDirection)[axis()];
  // A neighbour along the track wins over a step. In a mode limited to the other axis the search
  // finds none that way, so the value changes instead.
  if (along == 0 || !IsUsable() || FindNeighbour(event.moveDirection)) return Selectable::OnMove(event);
  event.Use();
  step(IsReversed() ? -along : along);
}

void TrackControl::OnEnable() {
  Selectable::OnEnable();
  placeParts();
}

Axis TrackControl::axis() const {
  const bool isHorizontal =
      direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft;
  return isHorizontal ? kHorizontal : kVertical;
}

std::optional<float> TrackControl::fractionAt(const PointerEventData& event) const {
  if (!event.IsLeftButton() || !IsUsable()) return std::nullopt;
  const RectTransform& track =
      handleRect && handleRect->ParentRect() ? *handleRect->ParentRect() : rectTransform();
  const std::optional<Vector2> point = track.ScreenToLocal(event.position);
  const Rect area = track.LocalRect();
  if (!point || area.Size()[axis()] <= 0) return std::nullopt;

  const float fraction = (*point - area.Min())[axis()] / area.Size()[axis()];
  // On a horizontal track 200 wide, a pointer 50 from the left gives 0.25, or 0.75 when reversed.
  // Beyond the ends the result leaves 0 to 1.
  return IsReversed() ? 1 - fraction : fraction;
}

void TrackControl::span(const Ref<RectTransform>& part, float from, float to) const {
  if (!part) return;
  Vector2 min(0);
  Vector2 max(1);
  // Mirroring also swaps the ends, which keeps the minimum below the maximum: 0 to 0.3 becomes 0.7
  // to 1.
  min[axis()] = IsReversed() ? 1 - to : from;
  max[axis()] = IsReversed() ? 1 - from : to;
  part->SetAnchors(min, max);
}

}  // namespace runtime
