/*
 * Picks the children that a group arranges and remembers where they ended up, so that a caller can
 * ask which of them lie near an area. `ArrangeChildren` leaves the placing to the subclass, then
 * records a span along the flow for each child. `ChildrenNear` searches those spans by halving,
 * and answers with the full range when there are none or a layout is pending.
 */
#include "runtime/ui/layout/layout_group.h"

#include <algorithm>

#include "runtime/ui/layout/layout_element.h"

namespace runtime {
namespace {

bool isShown(const SceneObject& child) { return child.ActiveInHierarchy() && !child.IsDoomed(); }

RectTransform* arrangeable(const SceneObject& child) {
  RectTransform* rect = RectTransform::Of(child);
  if (!rect) return nullptr;
  const LayoutElement* element = rect->Node().layoutElement;
  return IsLive(element) && element->IgnoreLayout() ? nullptr : rect;
}

}  // namespace

std::pair<int, int> LayoutGroup::ChildrenNear(const Rect& area) const {
  if (spans->empty() || rectTransform().Node().needsLayout) return {0, sceneObject().ChildCount()};

  const Span wanted = spanOf(area, 0);
  // With spans 0 to 10, 10 to 20 and 20 to 30, an area from 12 to 18 finds only the second. Spans
  // that merely touch the area count too.
  const auto first = std::ranges::lower_bound(*spans, wanted.start, {}, &Span::end);
  const auto end = std::ranges::upper_bound(*spans, wanted.end, {}, &Span::start);
  if (first >= end) return {0, 0};
  return {first->siblingIndex, std::prev(end)->siblingIndex + 1};
}

std::vector<RectTransform*> LayoutGroup::arrangedChildren() const {
  std::vector<RectTransform*> children;
  const SceneObject& object = sceneObject();
  for (int index = 0; index < object.ChildCount(); ++index) {
    const SceneObject& child = object.Child(index);
    if (RectTransform* rect = isShown(child) ? arrangeable(child) : nullptr) {
      children.push_back(rect);
    }
  }
  return children;
}

void LayoutGroup::ArrangeChildren() {
  placeChildren();

  spans->clear();
  const SceneObject& object = sceneObject();
  for (int index = 0; index < object.ChildCount(); ++index) {
    if (!isShown(object.Child(index))) continue;
    const RectTransform* child = arrangeable(object.Child(index));
    // A shown child that the group does not place may lie anywhere, so the spans are given up and
    // `ChildrenNear` returns all.
    if (!child) return spans->clear();

    const Affine2 unscaled{.origin = Vector2(child->LocalPosition())};
    spans->push_back(spanOf(unscaled.Apply(child->LocalRect()), index));
  }
  // Both searches need their own key in order. Equal values pass, as for the cells of one grid
  // row.
  if (!std::ranges::is_sorted(*spans, {}, &Span::start) || !std::ranges::is_sorted(*spans, {}, &Span::end)) {
    spans->clear();
  }
}

LayoutGroup::Span LayoutGroup::spanOf(const Rect& area, int siblingIndex) const {
  if (flowAxis() == kHorizontal) return {siblingIndex, area.Min().x, area.Max().x};
  // Turns upward y into downward flow: a child from y -40 to -10 spans 10 to 40.
  return {siblingIndex, -area.Max().y, -area.Min().y};
}

}  // namespace runtime
