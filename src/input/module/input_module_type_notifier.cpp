/*
 * Compares the current module's type with the cached string in `Update` and, on a difference,
 * stores the new one before adding itself to the update manager, so whoever is notified reads the
 * new type.
 */
#include "input/module/input_module_type_notifier.h"

#include "foundation/vocabulary.h"
#include "input/module/event_system_extensions.h"

namespace hfi::core::input {

bool InputModuleTypeNotifier::IsGamepad() const { return cachedInputModuleType == kGamepadModuleType; }

void InputModuleTypeNotifier::Start() { updateManager = Finder::FindOrThrow<amber::UpdateManager>(); }

void InputModuleTypeNotifier::Update() {
  const std::string& type = GetCurrentModuleType(EventSystem::Current());
  if (type == cachedInputModuleType) return;
  cachedInputModuleType = type;
  updateManager->Add(*this);
}

}  // namespace hfi::core::input
