/*
 * Picks what gets selected, both when a module becomes current and on request among the elements
 * below a parent. For requests, a list of those elements is cached and rebuilt when the parent's
 * version changes. Update uses it to remember the last element selected there, and the two request
 * handlers draw their choice from it. Each handler that finds an event system ends in report,
 * which fires one of two events.
 */
#include "input/navigation/selectors.h"

#include <algorithm>

#include "input/context/input_context.h"
#include "input/module/event_system_extensions.h"

namespace hfi::core::input::compositeModule::selectOnActivation {

Ref<SceneObject> ContextualOnActivationSelector::GetSelection(
    const Ref<SceneObject>& lastSelectionOnDeactivation) {
  const context::InputContextPtr context = GetOnEventSystem<context::InputContextManager>().ActiveContext();
  const Ref<EventSystem> system = EventSystem::Current();
  const Ref<SceneObject> initial = context ? ObjectOf(context->GetInitialSelection()) : nullptr;
  for (const Ref<SceneObject>& choice :
       {system->SelectedObject(), lastSelectionOnDeactivation, initial, system->firstSelectedObject}) {
    // Without an active context the first choice that is not null wins, even one that carries no
    // Selectable.
    if (choice && (!context || context->Contains(choice->GetComponent<Selectable>()))) return choice;
  }
  return nullptr;
}

}  // namespace hfi::core::input::compositeModule::selectOnActivation

namespace hfi::core::input::ui::selectable {

void SelectInHierarchy::Event_SelectInHierarchy() {
  if (!EventSystem::Current()) return;
  const bool reuses = reuseLastSelected && candidateLastSeenSelected && candidateLastSeenSelected->IsUsable();
  const Ref<Selectable> chosen = reuses ? candidateLastSeenSelected : FirstUsable(candidates());
  // With nothing to choose, the request fails and leaves the selection where it was.
  if (chosen) SelectIfAllowed(EventSystem::Current(), chosen);
  report(chosen);
}

void SelectInHierarchy::Event_SelectIndexInHierarchy(int index) {
  if (!EventSystem::Current()) return;
  // A copy, so that erasing leaves the cache whole. With A, C usable and B between them not, index
  // 1 gives C and index 2 fails.
  Selectables usable = candidates();
  std::erase_if(usable, [](const Ref<Selectable>& each) { return !each || !each->IsUsable(); });
  const Ref<Selectable> chosen = index >= 0 && index < std::ssize(usable) ? usable[index] : nullptr;
  if (chosen) SelectIfAllowed(EventSystem::Current(), chosen);
  report(chosen);
}

void SelectInHierarchy::Awake() {
  if (!hierarchyParent) hierarchyParent = GetComponent<VersionedParentTransform>();
}

void SelectInHierarchy::Update() {
  if (!reuseLastSelected) return;
  const Ref<Selectable> selected = FindOn<Selectable>(SelectedObject());
  if (selected && std::ranges::count(candidates(), selected) != 0) {
    candidateLastSeenSelected = selected;
  }
}

const Selectables& SelectInHierarchy::candidates() {
  const std::uint64_t version = hierarchyParent->Version();
  // An empty cachedVersion differs from every version, so the first call fills the list.
  if (std::exchange(*cachedVersion, version) != version) {
    cachedCandidateSelectables = hierarchyParent->GetComponentsInChildren<Selectable>(Inactive::Include);
  }
  return cachedCandidateSelectables;
}

void SelectInHierarchy::report(const Ref<Selectable>& chosen) {
  // Checks the actual selection, because SelectIfAllowed may refuse the choice.
  const bool succeeded = chosen && ObjectOf(chosen) == SelectedObject();
  (succeeded ? onSelectionSucceeded : onSelectionFailed).Invoke();
}

}  // namespace hfi::core::input::ui::selectable
