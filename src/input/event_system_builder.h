#pragma once

#include "runtime/vocabulary.h"

namespace hfi::core::input {

/// Builds the object without which no input reaches the interface: the event system with its contexts and
/// global actions, a module of type "Pointer" for mouse and touch, and one of type "Gamepad" for pads and the
/// arrow keys. The input ids are "Submit", "Cancel", "Horizontal", "Vertical" and "PadScroll".
///
/// A scene needs one. Without a parent it is put at the top of the active scene.
SceneObject& BuildEventSystem(const Ref<SceneObject>& parent = nullptr);

}  // namespace hfi::core::input
