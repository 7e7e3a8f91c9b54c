#pragma once

#include <string>

#include "shell/prompts/prompt_behaviour.h"
#include "shell/prompts/standard_prompts.h"

namespace runtime {
class InputField;
}

namespace hfi::core::ui::prompt::behaviours {

/// Fills a text field from the prompt, and resolves the prompt with what was typed.
class TextPromptBehaviour : public PromptBehaviour<prompts::TextPrompt> {
 public:
  /// An invalid text leaves the prompt open.
  void Event_AttemptResolveWithEnteredText();

  Ref<runtime::InputField> textInputField;
  /// Raised for the first text, and then for every edit.
  Event<bool> onEnteredTextValidityChange;

 protected:
  void initialize() override;

 private:
  void reportValidity(const std::string& text);
};

class SpinnerPromptBehaviour : public PromptBehaviour<prompts::Spinner> {
 public:
  /// Raised once, with whether the spinner has a title or a message.
  Event<bool> onTextShown;

 protected:
  void initialize() override;
};

/// Offers a back button only while the prompt can go back.
class BackButtonPromptBehaviour : public PromptBehaviour<prompts::IDynamicBackPrompt> {
 public:
  Ref<SceneObject> backButton;
  /// Otherwise the button stays in view, switched off.
  bool hideWhenNoBack = true;

 private:
  void Start() override;
  void Update() override;
  void updateButton(bool canBack);

  bool cachedCanBack = true;
};

}  // namespace hfi::core::ui::prompt::behaviours
