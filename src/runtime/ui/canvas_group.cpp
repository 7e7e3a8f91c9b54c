/*
 * Merges the groups above an object into one effect and has the selectables below a group refresh
 * their state when it is enabled, disabled or changes its interactability.
 */
#include "runtime/ui/canvas_group.h"

#include "runtime/ui/widgets/selectable.h"

namespace runtime {

void CanvasGroup::SetInteractable(bool value) {
  if (SetVisibleProperty(interactable, value)) tellSelectables();
}

void CanvasGroup::tellSelectables() {
  if (!IsAwake() || !sceneObject().ActiveInHierarchy()) return;
  for (const Ref<Selectable>& selectable : GetComponentsInChildren<Selectable>()) {
    if (selectable) selectable->RefreshState();
  }
}

GroupEffect GroupEffect::On(const SceneObject& object) {
  const SceneObject* parent = object.Parent().Get();
  const GroupEffect above = parent ? On(*parent) : GroupEffect{};
  const RectTransform* rect = RectTransform::Of(object);
  return rect ? above.Within(rect->Node().group) : above;
}

// Alphas multiply, so 0.5 within 0.5 gives 0.25, while a flag once false stays false for
// everything below.
GroupEffect GroupEffect::Within(const CanvasGroup* group) const {
  if (!group || !group->Enabled()) return *this;
  return {.alpha = alpha * group->Alpha(),
          .interactable = interactable && group->Interactable(),
          .blocksRaycasts = blocksRaycasts && group->BlocksRaycasts()};
}

}  // namespace runtime
