/*
 * Maps input ids to lists of shared events and invokes a list when its id is executed. Entries are
 * identified by their event pointer, so the action given for removal must share its event with the
 * one registered. The component and the command below each remember the dispatcher they registered
 * with and remove their actions from that same one.
 */
#include "input/actions/global_input.h"

#include <fmt/format.h>

#include <algorithm>

namespace hfi::core::input::context {

void GlobalInputDispatcher::RegisterInput(const InputAction& inputAction) {
  for (const std::string& id : inputAction.InputIds()) {
    (*inputActionLookup)[id].push_back(inputAction.Action);
  }
}

void GlobalInputDispatcher::UnregisterInput(const InputAction& inputAction) {
  for (const std::string& id : inputAction.InputIds()) {
    const auto entry = inputActionLookup->find(id);
    if (entry == inputActionLookup->end()) {
      throw InvalidOperationException(
          "GlobalInputDispatcher.UnregisterInput: Trying to remove an input action that does not exist");
    }
    auto& actions = entry->second;
    // One entry goes per id, so an action registered twice needs two removals. An emptied list
    // stays in the map, which is why a surplus removal passes silently instead of throwing.
    if (const auto found = std::ranges::find(actions, inputAction.Action); found != actions.end()) {
      actions.erase(found);
    }
  }
}

void GlobalInputDispatcher::ExecuteInput(const std::string& inputId, float value) {
  const auto entry = inputActionLookup->find(inputId);
  if (entry == inputActionLookup->end()) return;

  // Iterates over a copy, since an action may register or unregister while it runs and so
  // invalidate iterators into the live list.
  for (const auto& action : std::vector(entry->second)) {
    if (action) {
      action->Invoke(value);
    } else {
      Log::Error(fmt::format(
          "GlobalInputDispatcher.ExecuteInput: Action list for input id {} has a null action.", inputId));
    }
  }
}

void RegisterGlobalInputActions::Update() {
  // OnDisable clears this flag, so the actions are registered again after the next enabling.
  if (*updatedAfterEnable) return;
  auto& dispatcher = GetOnEventSystem<GlobalInputDispatcher>();
  for (const InputAction& action : inputActions) {
    dispatcher.RegisterInput(action);
  }
  *registeredWith = dispatcher;
  *updatedAfterEnable = true;
}

void RegisterGlobalInputActions::OnDisable() {
  *updatedAfterEnable = false;
  // Null when disabled before the first Update, in which case there is nothing to unregister.
  const Ref<GlobalInputDispatcher> dispatcher = std::exchange(*registeredWith, nullptr);
  if (!dispatcher) return;
  for (const InputAction& action : inputActions) {
    dispatcher->UnregisterInput(action);
  }
}

Routine UntilGlobalInputAction::execute() {
  // Covers every way out of the routine. Interrupted may run cleanUp too, and the exchange in
  // there keeps the action from being unregistered twice.
  const ScopeExit onAnyExit([this] { cleanUp(); });
  action.Action->AddListener(this, [this] { fired = true; });
  while (!FindOnEventSystem<GlobalInputDispatcher>()) {
    co_yield NextFrame{};
  }

  inputDispatcher = FindOnEventSystem<GlobalInputDispatcher>();
  inputDispatcher->RegisterInput(action);
  while (!fired) {
    co_yield NextFrame{};
  }
}

void UntilGlobalInputAction::cleanUp() {
  if (const Ref<GlobalInputDispatcher> dispatcher = std::exchange(inputDispatcher, nullptr)) {
    dispatcher->UnregisterInput(action);
  }
  action.Action->RemoveAllListeners();
}

}  // namespace hfi::core::input::context
