/*
 * Compares the content with the object's own rectangle in every update and switches each bar's
 * object to match. Awake finds both components and hides the bars until the first update. Content
 * of exactly the view's size needs no bar.
 */
#include "engine/screen/scrollbar_auto_hider.h"

#include "engine/scene/component_lookups.h"
#include "runtime/ui/widgets/scrollbar.h"

namespace amber::src::ui {

void ScrollbarAutoHider::Awake() {
  scroll = SceneObjectUtil::GetComponentOrThrow<runtime::ScrollView>(sceneObject());
  rt = SceneObjectUtil::GetComponentOrThrow<runtime::RectTransform>(sceneObject());
  showBars(false, false);
}

void ScrollbarAutoHider::Update() {
  // Awake fetches this one last, so once it is set, the scroll view has been found too.
  if (!rt) return;
  // A view without content has nothing to scroll.
  if (!scroll->content) {
    showBars(false, false);
    return;
  }
  const Vector2 content = scroll->content->Size();
  showBars(content.x > rt->Size().x, content.y > rt->Size().y);
}

void ScrollbarAutoHider::showBars(bool horizontal, bool vertical) const {
  if (const auto& bar = scroll->HorizontalScrollbar()) {
    bar->sceneObject().SetActive(horizontal);
  }
  if (const auto& bar = scroll->VerticalScrollbar()) {
    bar->sceneObject().SetActive(vertical);
  }
}

}  // namespace amber::src::ui
