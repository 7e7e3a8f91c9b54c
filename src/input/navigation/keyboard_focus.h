#pragma once

#include "input/context/input_context.h"
#include "input/module/module_activators.h"

// What lets a keyboard use the pad's module without getting in the way of typing.
namespace hfi::core::input {

/// Also wakes on an arrow key, or on Enter that went down and came up while nothing was selected, once it is
/// let go, so that the first press only shows the selection. Not while a mouse button or a finger is down:
/// the keys do not take a drag from the hand that holds it.
class ActivateModuleOnGamepadOrArrowKeys : public compositeModule::activation::ActivateModuleOnGamepadInput {
 private:
  bool shouldModuleActivate(const InputDetector& inputDetector) const override;
  void LateUpdate() override;

  bool nothingSelectedLastFrame = true;
  /// An Enter that sent a field is not one with nothing selected, even once the field has gone with its
  /// panel.
  bool enterWentDownOnNothing = false;
};

/// Does not take a field away from someone who is typing in it and nudges the mouse.
class ActivateModuleOnPointerUnlessTyping
    : public compositeModule::activation::ActivateModuleOnMouseOrTouchInput {
 private:
  bool shouldModuleActivate(const InputDetector& inputDetector) const override;
};

/// Tab and Shift+Tab go round the active context's elements, and a press outside the selected field leaves
/// it. A panel or dialog that opens over a field in which the player typed last starts on its initial
/// selection, as it would for the pad, so that the keys can answer it.
class KeyboardFocus : public Component {
 public:
  /// Of the module in which a selection other than a field can stay.
  Ref<compositeModule::activation::ModuleActivator> navigationActivator;

 private:
  void Update() override;
  void LateUpdate() override;
  Routine keepSelection();
  void noteTyping();
  void selectInOpenedContext();

  Ref<SceneObject> selectedLastFrame;
  /// Since a key went down in a field, and until the pointer takes over.
  bool typedLast = false;
  std::weak_ptr<context::InputContext> activeLastFrame;
};

}  // namespace hfi::core::input
