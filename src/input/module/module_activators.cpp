/*
 * Decides from a one-time forced request or from the detector's input whether a module should take
 * over. The mouse and touch variant also sets the cursor's visibility when it is activated and
 * clears the dispatcher's pointer data when it is deactivated.
 */
#include "input/module/module_activators.h"

#include "engine/app/hfi_application.h"
#include "foundation/lookup/finder.h"
#include "input/dispatch/pointer_event_dispatcher.h"
#include "runtime/device/screen.h"

namespace hfi::core::input::compositeModule::activation {

bool ModuleActivator::ShouldModuleActivate(const InputDetector& inputDetector) {
  // The exchange stands first, so asking uses up a forced request even while `CanActivate` is
  // false, and the input is then not looked at.
  return std::exchange(forceActivationNextQuery, false) ||
         (CanActivate && shouldModuleActivate(inputDetector));
}

bool ActivateModuleOnGamepadInput::shouldModuleActivate(const InputDetector& inputDetector) const {
  return inputDetector.GetAnyGamepadButtonPressed() || inputDetector.GetAnyGamepadAxisMoved();
}

void ActivateModuleOnMouseOrTouchInput::Activated() {
  runtime::Screen::SetCursorVisible(!Engine::HFI::HFIApplication::isConsolePlatform());
}

void ActivateModuleOnMouseOrTouchInput::Deactivated() {
  if (const auto dispatcher = Finder::TryFind<eventDispatch::PointerEventDispatcher>()) {
    dispatcher->ClearPointerData();
  }
}

bool ActivateModuleOnMouseOrTouchInput::shouldModuleActivate(const InputDetector& inputDetector) const {
  return inputDetector.GetAnyTouchActive() || inputDetector.GetAnyMouseButtonDown() ||
         inputDetector.GetMouseMoved();
}

}  // namespace hfi::core::input::compositeModule::activation
