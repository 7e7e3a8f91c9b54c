#pragma once

#include "input/ui_names.h"

/// The events that one pointer causes, given a record whose position and raycast are up to date.
namespace hfi::core::input::compositeModule::eventDispatch::PointerSteps {

/// Exits what the pointer has left and enters what it has reached, up to the ancestor that both share.
void Hover(PointerEventData& pointer, Ref<SceneObject> target);
void Press(PointerEventData& pointer);
/// Once a drag begins on another object than the pressed one, the press is over and cannot click.
void Drag(PointerEventData& pointer, float thresholdPixels);
void Release(PointerEventData& pointer);

}  // namespace hfi::core::input::compositeModule::eventDispatch::PointerSteps
