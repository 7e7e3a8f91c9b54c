/*
 * Moves the selection to a neighbour in a set direction on Tab, and in the opposite one on
 * Shift+Tab. LateUpdate notices the key, and tab then walks past inactive elements until it meets
 * an active one. An element's own targets come before the automatic search.
 */
#include "input/navigation/tab_navigation.h"

#include <set>

#include "input/module/event_system_extensions.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/input/input.h"

namespace hfi::core::input {
namespace {

Ref<Selectable> neighbourOf(const Ref<Selectable>& current, MoveDirection direction) {
  if (!current || direction == MoveDirection::None) return nullptr;
  if (const auto advanced = current->GetComponent<AdvancedSelectableNavigation>()) {
    const auto& data = advanced->GetNavDataByDirection(direction);
    Ref<Selectable> target = FirstUsable(data.TargetSelectables);
    if (target || !data.FallbackToAutomaticSearchBehaviour) return target;
  }
  return current->FindNeighbour(direction);
}

}  // namespace

Ref<Selectable> TabNavigation::GetNext(const Ref<Selectable>& current) const {
  return neighbourOf(current, desiredDirection);
}

Ref<Selectable> TabNavigation::GetPrevious(const Ref<Selectable>& current) const {
  return neighbourOf(current, runtime::DirectionOf(-runtime::VectorOf(desiredDirection)));
}

void TabNavigation::Start() {
  if (!selectable) selectable = GetComponent<Selectable>();
}

void TabNavigation::LateUpdate() {
  // Tests the state left by the previous frame, so an element that this very press selects does
  // not pass the selection on at once.
  if (wasSelected && runtime::Input::GetKeyDown(runtime::KeyCode::Tab)) tab();
  wasSelected = selectable && ObjectOf(selectable) == SelectedObject();
}

void TabNavigation::tab() {
  const bool forward = !runtime::Input::ShiftHeld();
  Ref<Selectable> next = forward ? GetNext() : GetPrevious();
  std::set<Ref<Selectable>> passed;
  while (next && !next->sceneObject().ActiveInHierarchy()) {
    // Remembering the passed elements ends a ring of inactive ones: A, B, A stops at the second A,
    // with the selection unchanged.
    if (!next->Interactable() || !passed.insert(next).second) return;
    next = forward ? GetNext(next) : GetPrevious(next);
  }
  if (next && next->IsInteractable()) {
    PointerEventData cause;
    EventSystem::Current()->SetSelectedObject(next->sceneObject(), cause);
  }
}

}  // namespace hfi::core::input
