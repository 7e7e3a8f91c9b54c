#pragma once

#include <optional>

#include "runtime/ui/events/handlers.h"
#include "runtime/ui/ui_component.h"

namespace runtime {

class Scrollbar;

/// Moves `content` within `viewport` by drag, wheel and scroll bars, and keeps the selection in view. The
/// viewport wants a `RectMask`, and a graphic so that its empty parts can be dragged too. Content that is
/// smaller than the view rests at the side of its pivot.
class ScrollView : public UIComponent,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  /// The viewport, or the view's own rectangle when it has none.
  RectTransform& ViewRect() const { return viewport ? *viewport : rectTransform(); }

  /// (0, 0) shows the bottom left of the content and (1, 1) its top right. Along an axis where all of it
  /// fits, the position is 0.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void SetHorizontalNormalizedPosition(float position) { setNormalized(kHorizontal, position); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position) { setNormalized(kVertical, position); }

  /// Of the content, in units per second.
  Vector2 Velocity() const { return motion->velocity; }
  void SetVelocity(Vector2 value) { motion->velocity = value; }
  void StopMovement() { SetVelocity({}); }

  /// Scrolls at once, and no further than needed, to show a descendant of the content.
  void Reveal(const RectTransform& item);
  /// Scrolls at once by most of a view along the axes that scroll, as a key or the pad pages through what no
  /// control marks: `pages` is +1 towards the bottom or the right and -1 back. False where the content
  /// already rests at that end, or fits.
  bool Page(Vector2 pages);
  /// Whether the content is larger than the view along that axis, as of the last layout.
  bool Overflows(Axis axis) const;

  const Ref<Scrollbar>& HorizontalScrollbar() const { return bars[kHorizontal]; }
  const Ref<Scrollbar>& VerticalScrollbar() const { return bars[kVertical]; }
  void SetScrollbar(Axis axis, Ref<Scrollbar> bar);

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  /// A child of the viewport.
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  /// The share of its speed that coasting content still has after a second.
  float decelerationRate = 0.05F;
  float unitsPerWheelNotch = 72;
  bool followsSelection = true;
  /// Deactivates a bar's object while there is nothing to scroll along its axis.
  bool hidesIdleScrollbars = false;
  /// Carries the normalised position; raised at most once a frame.
  Event<Vector2> onValueChanged;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  /// The anchored positions between which the content may rest.
  struct Range {
    Vector2 low;
    Vector2 high;

    Vector2 Clamp(Vector2 position) const { return glm::clamp(position, low, high); }
    Vector2 Length() const { return high - low; }
  };
  struct Motion {
    Vector2 velocity{};
    /// Where the pointer was, in the view's space, less where the content was, when the drag began.
    std::optional<Vector2> grip;
    /// Whether the content may be beyond its range because it was pulled or flung there.
    bool loose = false;
    Vector2 lastPosition{};
    Vector2 lastReported{-1, -1};
    Ref<SceneObject> lastSelected;
  };

  Range range() const;
  /// 1 along the axes that scroll.
  Vector2 freedom() const { return Vector2(horizontal, vertical); }
  void moveContent(Vector2 position);
  void jumpTo(Vector2 position);
  void setNormalized(Axis axis, float position);
  void coast(float seconds);
  void followSelection();
  void updateScrollbar(Axis axis);

  std::array<Ref<Scrollbar>, 2> bars;
  Transient<Motion> motion;
};

}  // namespace runtime
