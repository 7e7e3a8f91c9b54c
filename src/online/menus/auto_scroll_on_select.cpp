/*
 * Scrolls a list to the row of a control when that control is selected. initialize finds the
 * scroll view and the target, on each spawn for pooled items and otherwise at the start; OnSelect
 * tries again if there is no target yet, then starts the scrolling routine.
 */
#include "online/menus/auto_scroll_on_select.h"

#include "engine/pooling/poolable_item.h"
#include "engine/screen/scroll_rect_util.h"
#include "input/module/event_system_extensions.h"

namespace qiv::src::menus {

namespace ScrollRectUtil = boardgames::util::ScrollRectUtil;
using runtime::RectTransform, runtime::ScrollView;

void QivContinueAutoScrollOnSelect::Start() {
  if (const auto poolable = GetComponentInParent<amber::PoolableItem>()) {
    poolable->OnSpawn.AddListener(this, &QivContinueAutoScrollOnSelect::initialize);
  } else {
    initialize();
  }
}

void QivContinueAutoScrollOnSelect::initialize() {
  // Cleared first, so that a failed attempt leaves no target from an earlier list.
  itemRectTransform = nullptr;
  scrollRect = GetComponentInParent<ScrollView>(Inactive::Include);
  if (!scrollRect || !scrollRect->content) {
    Destroy(this);
    return;
  }
  const Ref<RectTransform> own = GetComponent<RectTransform>();
  // A control without a RectTransform takes the first branch too, and its null ends in the
  // exception below.
  itemRectTransform = thisIsScrollTarget || !own
                          ? own
                          : ScrollRectUtil::GetContentChildTransformInAncestor(own, scrollRect->content);
  if (!itemRectTransform) {
    throw InvalidOperationException(
        "AutoScrollOnSelect is not valid without a selectable RectTransform parented under a valid "
        "ScrollRect.");
  }
}

void QivContinueAutoScrollOnSelect::OnSelect(runtime::BaseEventData& /*event*/) {
  if (!itemRectTransform) {
    initialize();
  }
  if (itemRectTransform && (!requireOnScreen || isInView())) {
    StartRoutine(scrollToItem());
  }
}

// Tests a single point, the control's position in the view's own coordinates, so a partly visible
// control may count as out of view.
bool QivContinueAutoScrollOnSelect::isInView() const {
  const RectTransform& view = scrollRect->rectTransform();
  return view.LocalRect().Contains(Vector2(view.InverseTransformPoint(transform().Position())));
}

Routine QivContinueAutoScrollOnSelect::scrollToItem() {
  const std::string& moduleType = hfi::core::input::GetCurrentModuleType(runtime::EventSystem::Current());
  if (!limitToInputModuleType.empty() && limitToInputModuleType != moduleType) co_return;
  co_yield NextFrame();
  // Checked again because a frame has passed since the selection.
  if (autoCenterWhenSelected && itemRectTransform) {
    ScrollRectUtil::ScrollTo(scrollRect, *itemRectTransform, nullptr, nullptr, scrollDurationSecs);
  }
}

}  // namespace qiv::src::menus
