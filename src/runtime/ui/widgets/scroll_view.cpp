/*
 * Moves a content rectangle within a view, with the content's anchored position as the record of
 * where it is. Wheel, paging, scrollbars and selection go through `jumpTo`, which stops any motion
 * and, unless movement is unrestricted, keeps to the limits from `range`; dragging moves the
 * content directly. `LateUpdate` settles the layout, follows a new selection, measures the drag's
 * speed or coasts on it, and then updates the bars and reports a changed position.
 */
#include "runtime/ui/widgets/scroll_view.h"

#include "runtime/core/time.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/layout/layout.h"
#include "runtime/ui/widgets/scrollbar.h"

namespace runtime {
namespace {

/// Distances below this are rounding errors, in units.
constexpr float kNegligible = 0.05F;
/// Coasting ends below this, in units per second.
constexpr float kRestingSpeed = 8;
/// How quickly content returns from beyond its end, and how quickly a drag's speed is picked up, per second.
constexpr float kSpringRate = 16;
constexpr float kTrackingRate = 20;
constexpr float kRevealMargin = 12;
constexpr float kShortestHandle = 0.08F;

/// The further content is pulled beyond its end, the less it follows.
Vector2 resisted(Vector2 overshoot, Vector2 viewSize) {
  // In a view of 100, a pull of 100 moves the content by 33 and one of 400 by 67, always short of
  // the view's size. The floor of 1 avoids dividing by an empty view.
  const Vector2 pull = overshoot / 2.0F;
  return pull / (1.0F + glm::abs(pull) / glm::max(viewSize, 1.0F));
}

}  // namespace

// 0 is the left or bottom end and 1 the right or top one. An axis with nothing to scroll gives 0.
Vector2 ScrollView::NormalizedPosition() const {
  if (!content) return {};
  const Range limits = range();
  const Vector2 travelled = limits.high - content->AnchoredPosition();
  const auto along = [&](Axis axis) {
    return limits.Length()[axis] > 0 ? travelled[axis] / limits.Length()[axis] : 0;
  };
  return {along(kHorizontal), along(kVertical)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  setNormalized(kHorizontal, position.x);
  setNormalized(kVertical, position.y);
}

void ScrollView::Reveal(const RectTransform& item) {
  if (!content) return;
  Layout::RebuildNow();
  const Rect view = ViewRect().LocalRect();
  const Rect wanted = RectOffset::All(-kRevealMargin).Shrink(item.RectIn(ViewRect()));
  // These are the shifts that align the near and the far edges; an item already in view has 0
  // between them. With a view from 0 to 100 and a wanted span from 98 to 142 they are -98 and -42,
  // so X shifts by -42.
  const Vector2 least = view.Min() - wanted.Min();
  const Vector2 most = view.Max() - wanted.Max();
  // Of an item that is larger than the view, the left and the top are shown.
  const Vector2 shift(std::max(std::min(0.0F, most.x), least.x), std::min(std::max(0.0F, least.y), most.y));
  if (shift != Vector2{}) jumpTo(content->AnchoredPosition() + shift);
}

bool ScrollView::Page(Vector2 pages) {
  if (!content) return false;
  Layout::RebuildNow();
  // Enough of the last view stays in sight to read on from.
  constexpr float kShareOfView = 0.75F;
  const Vector2 before = content->AnchoredPosition();
  const Vector2 step = ViewRect().LocalRect().Size() * kShareOfView;
  // The content moves the other way along X: towards the right end is to the left.
  jumpTo(before + Vector2(-pages.x * step.x, pages.y * step.y));
  return content->AnchoredPosition() != before;
}

bool ScrollView::Overflows(Axis axis) const { return content && range().Length()[axis] > 0; }

void ScrollView::SetScrollbar(Axis axis, Ref<Scrollbar> bar) {
  if (bars[axis] == bar) return;
  bars[axis] = std::move(bar);
  if (!bars[axis]) return;
  bars[axis]->onValueChanged.Bind(*this, [axis, source = bars[axis]](ScrollView& view, float position) {
    // A bar that has been replaced is still bound, so its changes are ignored here.
    if (view.bars[axis] == source) view.setNormalized(axis, position);
  });
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& event) {
  if (event.IsLeftButton()) StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
  const std::optional<Vector2> point = ViewRect().ScreenToLocal(event.pressPosition);
  if (!event.IsLeftButton() || !content || !point) return;
  // Measured from where the button went down, so the movement before the drag began is not lost.
  motion->grip = *point - content->AnchoredPosition();
  motion->loose = true;
}

void ScrollView::OnDrag(PointerEventData& event) {
  const std::optional<Vector2> point = ViewRect().ScreenToLocal(event.position);
  if (!event.IsLeftButton() || !content || !point || !motion->grip) return;

  const Vector2 wanted = *point - *motion->grip;
  const Vector2 allowed = movementType == MovementType::Unrestricted ? wanted : range().Clamp(wanted);
  const bool isElastic = movementType == MovementType::Elastic;
  moveContent(allowed + (isElastic ? resisted(wanted - allowed, ViewRect().Size()) : Vector2{}));
}

void ScrollView::OnEndDrag(PointerEventData& event) {
  if (!event.IsLeftButton()) return;
  motion->grip.reset();
  if (!inertia) StopMovement();
}

void ScrollView::OnScroll(PointerEventData& event) {
  if (!content) return;
  Vector2 shift = -event.scrollDelta * unitsPerWheelNotch;
  if (!vertical) {
    shift.x -= shift.y;
  }
  jumpTo(content->AnchoredPosition() + shift);
}

void ScrollView::LateUpdate() {
  if (!content) return;
  Layout::RebuildNow();
  followSelection();

  const float seconds = std::min(Time::UnscaledDeltaTime(), Time::kMaximumDeltaTime);
  if (motion->grip) {
    const Vector2 speed = (content->AnchoredPosition() - motion->lastPosition) / seconds;
    // Smoothed, so that one uneven frame does not decide the fling: at 60 frames a second each
    // moves the speed a third of the way.
    motion->velocity = Lerp(motion->velocity, speed, seconds * kTrackingRate);
  } else {
    coast(seconds);
  }
  motion->lastPosition = content->AnchoredPosition();

  updateScrollbar(kHorizontal);
  updateScrollbar(kVertical);
  const Vector2 position = NormalizedPosition();
  // Compared with the last reported position, not the last frame's, so that a slow drift adds up
  // until it is reported.
  if (!Approximately(position, motion->lastReported)) {
    motion->lastReported = position;
    onValueChanged.Invoke(position);
  }
}

void ScrollView::OnDisable() {
  UIComponent::OnDisable();
  *motion = {};
}

// Gives the anchored positions at which the content's far and near edges meet the view's. With a
// view of 100 and content of 300 that is flush at 0, the limits are -200 and 0.
ScrollView::Range ScrollView::range() const {
  const Rect view = ViewRect().LocalRect();
  const Rect filled = content->RectIn(ViewRect());
  const Vector2 spare = view.Size() - filled.Size();
  const Vector2 flushWithMin = content->AnchoredPosition() + view.Min() - filled.Min();

  Range limits{flushWithMin + spare, flushWithMin};
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (spare[axis] > -kNegligible) {
      // Content that fits has a single position, its spare room split by the pivot: 40 spare and a
      // pivot of 0.5 leave 20 before it.
      limits.low[axis] = limits.high[axis] = flushWithMin[axis] + spare[axis] * content->Pivot()[axis];
    }
  }
  return limits;
}

void ScrollView::moveContent(Vector2 position) {
  Vector2 next = content->AnchoredPosition();
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (freedom()[axis] > 0 && std::abs(position[axis] - next[axis]) > kNegligible) {
      next[axis] = position[axis];
    }
  }
  content->SetAnchoredPosition(next);
}

void ScrollView::jumpTo(Vector2 position) {
  StopMovement();
  moveContent(movementType == MovementType::Unrestricted ? position : range().Clamp(position));
}

void ScrollView::setNormalized(Axis axis, float position) {
  if (!content || !std::isfinite(position)) return;
  Layout::RebuildNow();
  const Range limits = range();
  Vector2 target = content->AnchoredPosition();
  target[axis] = limits.high[axis] - position * limits.Length()[axis];
  jumpTo(target);
}

void ScrollView::coast(float seconds) {
  Vector2& velocity = motion->velocity;
  // The rate is the share of speed left after a second; the power makes the loss independent of
  // the frame rate.
  velocity *= std::pow(decelerationRate, seconds);
  if (glm::length(velocity) < kRestingSpeed) {
    velocity = {};
  }
  const Vector2 position = content->AnchoredPosition() + velocity * seconds;
  if (movementType == MovementType::Unrestricted) return moveContent(position);

  // Content that merely shrank is put back at once; only what was pulled or flung springs back.
  const bool springs = movementType == MovementType::Elastic && motion->loose;
  // In a frame of 1/60 second 0.77 of an overshoot is kept, so 30 becomes 23. Content that does
  // not spring keeps none, and so lands on its limit at once.
  const float kept = springs ? std::exp(-kSpringRate * seconds) : 0;
  const Vector2 allowed = range().Clamp(position);
  Vector2 overshoot = (position - allowed) * freedom();
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (std::abs(overshoot[axis]) > kNegligible) {
      velocity[axis] *= kept * kept;
    }
    overshoot[axis] = std::abs(overshoot[axis]) > 1 ? overshoot[axis] * kept : 0;
  }
  moveContent(allowed + overshoot);
  // Stays set until both speed and overshoot have died away, after which a shrinking of the
  // content is no longer sprung.
  motion->loose = motion->loose && (velocity != Vector2{} || overshoot != Vector2{});
}

void ScrollView::followSelection() {
  const Ref<EventSystem> system = EventSystem::Current();
  const Ref<SceneObject> selected = system ? system->SelectedObject() : nullptr;
  // The selection is recorded even while following is off, so turning it on does not jump to an
  // old one. Acting only on a change lets the player scroll away from the selected item.
  if (std::exchange(motion->lastSelected, selected) == selected || !selected || !followsSelection) return;

  const RectTransform* item = RectTransform::Of(*selected);
  if (item && selected->IsChildOf(content->sceneObject())) Reveal(*item);
}

void ScrollView::updateScrollbar(Axis axis) {
  const Ref<Scrollbar>& bar = bars[axis];
  if (!bar) return;
  const float hidden = range().Length()[axis];
  const float shown = ViewRect().Size()[axis];
  if (hidesIdleScrollbars) bar->sceneObject().SetActive(hidden > 0);

  // Rounding errors are kept from the bar, which would have the picture redrawn for them.
  const float size = hidden > 0 ? std::max(kShortestHandle, shown / (shown + hidden)) : 1;
  if (std::abs(size - bar->Size()) > 1e-5F) bar->SetSize(size);
  // A notification would come back through `setNormalized`, whose jump stops the motion.
  bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
}

}  // namespace runtime
