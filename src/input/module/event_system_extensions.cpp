/*
 * Names the current input module and guards changes to the selection. SelectIfAllowed asks
 * IsSelectionAllowed first, which combines the active context with the setting of the current
 * composite module. GetModuleType puts composite and other modules under one kind of name, which
 * IsGamepadInUse compares.
 */
#include "input/module/event_system_extensions.h"

#include "input/module/composite_input_module.h"
#include "runtime/ui/widgets/input_field.h"

namespace hfi::core::input {

using compositeModule::CompositeInputModule;

const std::string& GetModuleType(const Ref<runtime::InputModule>& module) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  if (!module) return kNone;
  const auto composite = module.As<CompositeInputModule>();
  return composite ? composite->TypeIdentifier() : TypeOf(*module).FullName();
}

const std::string& GetCurrentModuleType(const Ref<EventSystem>& eventSystem) {
  return GetModuleType(eventSystem ? eventSystem->CurrentModule() : nullptr);
}

bool IsGamepadInUse() { return GetCurrentModuleType(EventSystem::Current()) == kGamepadModuleType; }

bool IsSelectionAllowed(const Ref<EventSystem>& eventSystem, SceneObjectUtil::Place target) {
  if (!eventSystem) return false;
  if (!target) return true;

  const Ref<Selectable> element = target->GetComponent<Selectable>();
  const auto manager = eventSystem->GetComponent<context::InputContextManager>();
  const context::InputContextPtr context = manager ? manager->ActiveContext() : nullptr;
  // Comes before the input field exception, so a field outside the context is refused too.
  if (context && !context->Contains(element)) return false;
  // A plain input field passes even where the module keeps no selection.
  if (element.As<runtime::PlainInputField>()) return true;

  const auto module = eventSystem->CurrentModule().As<CompositeInputModule>();
  // Modules of other kinds, and no module at all, set no limit.
  return !module || module->AllowPersistentSelection();
}

bool SelectIfAllowed(const Ref<EventSystem>& eventSystem, SceneObjectUtil::Place target) {
  if (!IsSelectionAllowed(eventSystem, target)) return false;
  eventSystem->SetSelectedObject(target.Get());
  return true;
}

bool IsTextEntryInProgress() {
  const auto field = FindOn<runtime::InputField>(SelectedObject());
  return field && field->IsFocused();
}

Ref<Selectable> FirstUsable(std::span<const Ref<Selectable>> candidates) {
  for (const Ref<Selectable>& candidate : candidates) {
    // Null entries are skipped, and a list without a usable one gives null.
    if (candidate && candidate->IsUsable()) return candidate;
  }
  return nullptr;
}

}  // namespace hfi::core::input
