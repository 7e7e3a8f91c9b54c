/*
 * Runs a frame of interface input through interchangeable strategies. Awake looks these up along
 * with the optional helpers on the object, so Process relies on it having succeeded. Process
 * updates the selected object, then tries navigation, event dispatch and input actions in that
 * order, a later step running when the earlier ones did not use the input. Activation and
 * deactivation hand over the selection and an identity kept in static storage, through which a
 * module in a later scene can take over.
 */
#include "input/module/composite_input_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "input/dispatch/pointer_event_dispatcher.h"
#include "input/module/event_system_extensions.h"
#include "runtime/ui/events/execute_events.h"
#include "runtime/ui/widgets/dropdown.h"
#include "runtime/ui/widgets/input_field.h"

namespace hfi::core::input::compositeModule {
namespace {

/// Of the module that was deactivated last, until another is activated. It outlives scenes.
struct PersistedModule {
  std::string identifier;
};

}  // namespace

std::shared_ptr<PointerEventData> CompositeInputModule::PointerForIndex(int pointerIndex) const {
  return pointer ? pointer->PointerForIndex(pointerIndex) : nullptr;
}

void CompositeInputModule::RegisterInputProcessingLock(const Ref<inputLocks::ILockInputProcessing>& lock) {
  if (std::ranges::count(inputProcessingLocks, lock) != 0) {
    Log::Error("Tried to register an already registered input processing lock to a composite input module.");
    return;
  }
  inputProcessingLocks.push_back(lock);
}

void CompositeInputModule::UnregisterInputProcessingLock(const Ref<inputLocks::ILockInputProcessing>& lock) {
  if (std::erase(inputProcessingLocks, lock) == 0) {
    Log::Error("Tried to unregister an unregsitered input processing lock from a composite input module.");
  }
}

std::string CompositeInputModule::ToString() const {
  return fmt::format(
      "CompositeInputModule\n\tActivation: {}\n\tInitial Selection: {}\n\tNavigation: {}\n"
      "\tEvent Dispatch: {}\n eventSystem:\n {}",
      activationStrategy, initialSelectionStrategy, navigationStrategy, eventDispatchStrategy,
      pointer ? pointer->ToString() : "");
}

bool CompositeInputModule::ShouldActivateModule() {
  if (!IsActiveAndEnabled()) return false;
  if (moduleActivator->ShouldModuleActivate(*inputDetector)) return true;
  // With the same identity as the module that was deactivated last, this one activates even if its
  // strategy sees no reason to. An empty identity never matches, or modules without one would take
  // over from each other.
  return !persistenceIdentifier.empty() && persistenceIdentifier == Static<PersistedModule>().identifier;
}

void CompositeInputModule::ActivateModule() {
  // Cleared so that this activation uses the identity up and no further module claims it.
  Static<PersistedModule>().identifier.clear();
  SelectIfAllowed(eventSystem(), onActivationSelector->GetSelection(lastSelectedSceneObjectWhileActive));
  moduleActivator->Activated();
}

void CompositeInputModule::DeactivateModule() {
  Static<PersistedModule>().identifier = persistenceIdentifier;
  // Read before the selection is cleared below, which would lose it.
  lastSelectedSceneObjectWhileActive = allowPersistentSelection ? eventSystem().SelectedObject() : nullptr;
  eventSystem().SetSelectedObject(nullptr);
  // Null if Awake threw before it found the activator.
  if (moduleActivator) moduleActivator->Deactivated();
}

void CompositeInputModule::Process() {
  // A lock stops everything, the update of the selected object included.
  if (isLocked()) return;
  EventSystem& system = eventSystem();
  BaseEventData update;
  runtime::ExecuteEvents::Execute(system.SelectedObject(), &runtime::IUpdateSelectedHandler::OnUpdateSelected,
                                  update);

  // The short circuit keeps a navigation press from also being dispatched. With
  // sendNavigationEvents off, both are skipped and the input actions can still run.
  const bool consumed = system.sendNavigationEvents &&
                        (navigate(system) || eventDispatcher->DispatchEvents(*inputDetector, system));
  if (!consumed && !runtime::Dropdown::IsAnyExpanded()) executeInputActions();

  // Done last, so that this frame's events still find the selection.
  if (!allowPersistentSelection && !FindOn<runtime::InputField>(system.SelectedObject())) {
    system.SetSelectedObject(nullptr);
  }
}

bool CompositeInputModule::IsPointerOverSceneObject(int pointerIndex) {
  return pointer && pointer->IsPointerOverSceneObject(pointerIndex);
}

void CompositeInputModule::Awake() {
  inputDetector = SceneObjectUtil::GetComponentOrThrow<input::InputDetector>(*this);
  pointer = GetComponent<eventDispatch::PointerEventDispatcher>();
  moduleActivator = findStrategy<IModuleActivationStrategy>(activationStrategy);
  onActivationSelector = findStrategy<ISelectOnActivationStrategy>(initialSelectionStrategy);
  selectionNavigator = findStrategy<ISelectionNavigationStrategy>(navigationStrategy);
  eventDispatcher = findStrategy<IEventDispatchStrategy>(eventDispatchStrategy);
  // This assigns the list anew, so other locks must be registered after Awake.
  inputProcessingLocks = GetComponents<inputLocks::ILockInputProcessing>();
  globalInputDispatcher = GetComponent<context::GlobalInputDispatcher>();
  contextManager = GetComponent<context::InputContextManager>();
}

// A strategy with the wildcard name fits any request. Exactly one may remain: a match by name
// beside a wildcard makes two and throws, as does no match at all.
template <std::derived_from<ISearchableStrategy> Strategy>
Ref<Strategy> CompositeInputModule::findStrategy(const std::string& name) const {
  std::vector<Ref<Strategy>> matches = GetComponents<Strategy>();
  std::erase_if(matches, [&name](const Ref<Strategy>& strategy) {
    return strategy->StrategyName() != name && strategy->StrategyName() != kAnyStrategy;
  });
  if (matches.size() != 1) {
    throw InvalidOperationException(
        fmt::format("Did not find exactly one {} strategy matching strategy name {}.",
                    TypeOf<Strategy>().FullName(), name));
  }
  return matches.front();
}

context::InputContextPtr CompositeInputModule::activeContext() const {
  return contextManager ? contextManager->ActiveContext() : nullptr;
}

bool CompositeInputModule::isLocked() const {
  // A lock that has gone counts as open.
  return std::ranges::any_of(inputProcessingLocks,
                             [](const auto& lock) { return lock && lock->IsInputLocked(); });
}

bool CompositeInputModule::navigate(EventSystem& system) {
  using Candidates = ISelectionNavigationStrategy::Candidates;
  const context::InputContextPtr context = activeContext();
  const std::optional<Ref<Selectable>> next = selectionNavigator->GetSelectionNavigation(
      *inputDetector, FindOn<Selectable>(system.SelectedObject()),
      context ? Candidates(context->AvailableSelectables()) : Selectable::All(),
      context ? context->PrioritizedSelectables() : Candidates{});
  // An empty optional means no navigation, while a null target inside it clears the selection. The
  // input counts as used even if the target is refused.
  if (next) SelectIfAllowed(system, *next);
  return next.has_value();
}

void CompositeInputModule::executeInputActions() {
  // Taken first: if a global action closes a dialog, the same press must not reach the screen behind it.
  const context::InputContextPtr context = activeContext();
  if (globalInputDispatcher && !(context && context->SuppressGlobalInput())) {
    executeInputActions(*globalInputDispatcher);
  }
  // If a global action changed the context, neither the old nor the new one gets this press.
  if (context && context == activeContext()) executeInputActions(*context);
}

void CompositeInputModule::executeInputActions(IInputActionExecutor& executor) const {
  const input::InputDetector& detector = *inputDetector;
  // Read once, so an action that moves the focus does not change which ids are heard in this pass.
  const bool typing = IsTextEntryInProgress();
  const auto isHeard = [&](const std::string& id) { return !typing || !detector.IsHotkey(id); };
  for (const std::string& id : detector.Buttons()) {
    if (isHeard(id) && detector.ButtonWasPressed(id)) executor.ExecuteInput(id, 0);
  }
  for (const std::string& id : detector.Axes()) {
    // A muted hotkey axis reads as 0 and so is left out, like an axis at rest.
    const float value = isHeard(id) ? detector.GetAxisValue(id) : 0;
    if (value != 0) executor.ExecuteInput(id, value);
  }
}

}  // namespace hfi::core::input::compositeModule
