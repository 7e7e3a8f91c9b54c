/*
 * Keeps a stack of contexts, sorted by layer, that decide what can be selected and which action an
 * input id fires; the one at the back is active. A context added at the back saves the current
 * selection in the entry it covers, then sets its camera and selects its own start. One added
 * further down leaves the selection alone and only stores its start. When the active context is
 * removed, the entry below gets its camera and stored selection back.
 */
#include "input/context/input_context.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/lookup/finder.h"
#include "input/module/event_system_extensions.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "input/navigation/selection_navigators.h"
#include "runtime/device/application.h"

namespace hfi::core::input::context {
namespace {

void setNavigationCamera(const Ref<runtime::Camera>& camera) {
  if (const auto navigator = Finder::TryFind<compositeModule::navigation::AxialSelectionNavigator>()) {
    navigator->SetContextCamera(camera);
  }
}

}  // namespace

InputContext::InputContext(Selectables availableSelectables, SelectableSource initialSelectionPriority,
                           std::span<const InputAction> inputActions, bool suppressGlobalInput, int layer,
                           Ref<runtime::Camera> camera)
    : availableSelectables(std::move(availableSelectables)),
      initialSelectionPriority(std::move(initialSelectionPriority)),
      suppressGlobalInput(suppressGlobalInput),
      layer(layer),
      contextCamera(std::move(camera)) {
  for (const InputAction& action : inputActions) {
    for (const std::string& id : action.InputIds()) {
      // `emplace` refuses an id that is already present, so an id repeated within one action
      // throws just like one shared by two.
      if (!inputActionLookup.emplace(id, action.Action).second) {
        throw InvalidOperationException(
            fmt::format("InputContext.Awake: Input context {} contains more than one entry for input {}.",
                        TypeOf<InputContext>().FullName(), id));
      }
    }
  }
}

InputContextPtr InputContext::GetBlockingInputContext(int layer) {
  return std::make_shared<InputContext>(Selectables{}, nullptr, std::span<const InputAction>{}, true, layer);
}

bool InputContext::Contains(const Ref<Selectable>& selectable) const {
  return selectable && std::ranges::count(availableSelectables, selectable) != 0;
}

std::span<const Ref<Selectable>> InputContext::PrioritizedSelectables() const {
  // Calling an empty `std::function` throws, so a context made without a source, such as a
  // blocking one, answers with an empty span.
  return initialSelectionPriority ? initialSelectionPriority() : std::span<const Ref<Selectable>>{};
}

Ref<Selectable> InputContext::GetInitialSelection() const {
  const Ref<Selectable> preferred = FirstUsable(PrioritizedSelectables());
  // Only the first usable candidate is tried. If A is usable but not available, a later candidate
  // B is not considered, and the choice falls to the available controls.
  if (Contains(preferred)) return preferred;
  if (preferred && runtime::Application::IsEditor()) {
    Log::Warning(
        "InputContext.GetInitialSelection: Input context cannot have an initial selection outside of its "
        "available selection context!");
  }
  // Controls that count as a way back are the last resort. Of an unusable A, a way back B and a
  // usable C, C is chosen; without C it is B.
  const auto start = std::ranges::find_if(availableSelectables, [](const Ref<Selectable>& control) {
    return control && control->IsUsable() && !IsWayBack(control);
  });
  return start != availableSelectables.end() ? *start : FirstUsable(availableSelectables);
}

void InputContext::ExecuteInput(const std::string& inputId, float value) {
  const auto entry = inputActionLookup.find(inputId);
  // An id without an entry is ignored, while an entry with a null action throws below.
  if (entry == inputActionLookup.end()) return;
  // This copy keeps the event alive while its listeners run, even if one of them lets go of the
  // context.
  const std::shared_ptr<EngineEventFloat> action = entry->second;
  if (!action) {
    throw InvalidOperationException(
        fmt::format("InputContext.ExecuteInput: Input action for input {} has a null action.", inputId));
  }
  action->Invoke(value);
}

void InputContext::SetAxialNavigationCamera() const { setNavigationCamera(contextCamera); }

bool InputContextManager::Contains(const InputContextPtr& context) const {
  return std::ranges::count(*stack, context, &Entry::context) != 0;
}

void InputContextManager::AddContext(const InputContextPtr& context) {
  if (!context)
    throw ArgumentNullException("context", "InputContextManager.PushContext: Context cannot be null.");
  if (Contains(context)) {
    throw InvalidOperationException(
        "InputContextManager.PushContext: Cannot push an input context that is already on the stack.");
  }

  const Ref<Selectable> initial = context->GetInitialSelection();
  // Finds the place behind all entries of the same layer. With layers 0, 1, 1, 5 a new 1 goes in
  // before the 5 and stays covered, while a new 5 goes to the end and becomes active.
  const auto place = std::ranges::upper_bound(*stack, context->Layer(), {},
                                              [](const Entry& entry) { return entry.context->Layer(); });
  if (place != stack->end()) {
    stack->insert(place, {context, ObjectOf(initial)});
    return;
  }

  if (!stack->empty()) {
    // Must be read before the selection changes below, or the covered entry would remember a
    // control of the new context.
    stack->back().lastSelection = SelectedObject();
  }
  stack->push_back({context, nullptr});
  context->SetAxialNavigationCamera();
  const Ref<EventSystem> system = EventSystem::Current();
  // Without an allowed start the selection is cleared, so that a control of the covered context
  // does not keep it.
  if (system && !SelectIfAllowed(system, initial)) {
    system->SetSelectedObject(nullptr);
  }
}

void InputContextManager::RemoveContext(const InputContextPtr& context) {
  if (!context)
    throw ArgumentNullException("context", "InputContextManager.RemoveContext: Context cannot be null.");
  const auto entry = std::ranges::find(*stack, context, &Entry::context);
  if (entry == stack->end()) {
    throw InvalidOperationException(
        "InputContextManager.RemoveContext: Cannot remove an input context that is not on the stack.");
  }

  // Has to be asked before the erase, which invalidates `entry`.
  const bool wasActive = std::next(entry) == stack->end();
  stack->erase(entry);
  if (wasActive) restoreSelection();
}

void InputContextManager::restoreSelection() {
  const Ref<EventSystem> system = EventSystem::Current();
  if (!system) return;
  // Cleared first, so nothing of the removed context stays selected if the stored object is
  // refused.
  system->SetSelectedObject(nullptr);
  if (stack->empty()) return setNavigationCamera(nullptr);

  ActiveContext()->SetAxialNavigationCamera();
  // The stored selection is used up here; the entry gets a new one when another context covers it.
  SelectIfAllowed(system, std::exchange(stack->back().lastSelection, nullptr));
}

}  // namespace hfi::core::input::context
