#pragma once

#include <span>
#include <string>
#include <string_view>

#include "input/ui_names.h"

namespace hfi::core::input {

/// The type of the module that serves pads and the arrow keys.
inline constexpr std::string_view kGamepadModuleType = "Gamepad";

/// A composite module's type identifier, another module's full type name, or empty for none.
const std::string& GetModuleType(const Ref<runtime::InputModule>& module);
const std::string& GetCurrentModuleType(const Ref<EventSystem>& eventSystem);
bool IsGamepadInUse();

/// Whether the active context contains the target (an object or its selectable), and the current module
/// keeps such a selection. Selecting nothing is always allowed.
bool IsSelectionAllowed(const Ref<EventSystem>& eventSystem, SceneObjectUtil::Place target);
/// Returns whether it was allowed.
bool SelectIfAllowed(const Ref<EventSystem>& eventSystem, SceneObjectUtil::Place target);

/// Whether the selection is an input field that accepts typing.
bool IsTextEntryInProgress();
/// The first that exists and is active, enabled and interactable.
Ref<Selectable> FirstUsable(std::span<const Ref<Selectable>> candidates);

}  // namespace hfi::core::input
