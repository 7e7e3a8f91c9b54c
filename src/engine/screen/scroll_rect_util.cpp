/*
 * Centres an item in a scroll view and supplies the geometry for it. The centres of item and
 * viewport are taken to world space and then into the viewport's own space, where they can be
 * compared although their parents differ. Their distance becomes a normalized scroll position,
 * which is set at once or approached by a tween. A separate walk up the hierarchy finds which
 * direct child of the content holds an element.
 */
#include "engine/screen/scroll_rect_util.h"

namespace boardgames::util::ScrollRectUtil {

using runtime::RectTransform, runtime::ScrollView, runtime::Tween;

namespace {

Vector2 PositionThatCentres(const ScrollView& view, const RectTransform& item, const RectTransform& viewport,
                            const RectTransform& content) {
  const Vector2 offCentre = GetWorldPointInWidget(viewport, GetWidgetWorldPoint(viewport)) -
                            GetWorldPointInWidget(viewport, GetWidgetWorldPoint(item));
  // How far the content can move between positions 0 and 1. With content 1000 wide, a viewport of
  // 600 and an item 100 right of the middle, the position grows by 100 / 400 = 0.25.
  const Vector2 travel = content.Size() - viewport.Size();

  Vector2 position = view.NormalizedPosition();
  // An axis that cannot scroll keeps its position, and the test for zero travel avoids a division
  // by zero.
  if (view.horizontal && travel.x != 0) {
    position.x -= offCentre.x / travel.x;
  }
  if (view.vertical && travel.y != 0) {
    position.y -= offCentre.y / travel.y;
  }
  const bool isBounded = view.movementType != ScrollView::MovementType::Unrestricted;
  // Clamping makes the view stop at its edge, so an item near the start or end of the content may
  // stay off centre.
  return isBounded ? glm::clamp(position, 0.0F, 1.0F) : position;
}

}  // namespace

std::optional<Tween> ScrollTo(const Ref<ScrollView>& scrollRect, const RectTransform& targetItem,
                              Ref<RectTransform> viewportRect, Ref<RectTransform> contentRect,
                              float scrollDuration) {
  if (!scrollRect) return std::nullopt;
  if (!viewportRect) {
    viewportRect = scrollRect->ViewRect();
  }
  if (!contentRect) {
    contentRect = scrollRect->content;
  }
  if (!contentRect) return std::nullopt;

  const Vector2 destination = PositionThatCentres(*scrollRect, targetItem, *viewportRect, *contentRect);
  if (scrollDuration <= 0) {
    scrollRect->SetNormalizedPosition(destination);
    // Empty means that no tween runs, whether the view has jumped or there was nothing to scroll.
    return std::nullopt;
  }
  // The destination is fixed at the start; an item or content that moves during the glide is not
  // followed.
  return Tween::Start(*scrollRect, scrollRect->NormalizedPosition(), destination,
                      {.seconds = scrollDuration, .usesUnscaledTime = true},
                      [scrollRect](Vector2 position) { scrollRect->SetNormalizedPosition(position); });
}

Vector3 GetWidgetWorldPoint(const RectTransform& target) {
  // The local position is that of the pivot, so this steps from there to the middle. A pivot of
  // (0, 1) and a size of 200x100 give an offset of (100, -50).
  const Vector3 centre = target.LocalPosition() + Vector3((0.5F - target.Pivot()) * target.Size(), 0);
  const Ref<SceneObject> parent = target.sceneObject().Parent();
  return parent ? parent->transform().TransformPoint(centre) : centre;
}

Vector3 GetWorldPointInWidget(const RectTransform& target, Vector3 worldPoint) {
  return target.InverseTransformPoint(worldPoint);
}

Ref<RectTransform> GetContentChildTransformInAncestor(const Ref<RectTransform>& startTransform,
                                                      const Ref<RectTransform>& contentTransform) {
  if (!startTransform) throw ArgumentNullException("startTransform");
  if (!contentTransform) throw ArgumentNullException("contentTransform");

  RectTransform* candidate = &*startTransform;
  // Climbs until the parent is the content. For a label inside a row of the content this yields
  // the row; passing the content itself climbs past it and normally ends empty.
  while (candidate != nullptr && candidate->ParentRect() != &*contentTransform) {
    candidate = candidate->ParentRect();
  }
  return candidate;
}

}  // namespace boardgames::util::ScrollRectUtil
