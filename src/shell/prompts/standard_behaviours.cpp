/*
 * Connects the widgets of a prompt's view to the prompt: text and validity for a text prompt, a
 * has-text signal for a spinner, and the state of a back button. The first two are set up in
 * initialize, while the back button polls its prompt on each update.
 */
#include "shell/prompts/standard_behaviours.h"

#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"

namespace hfi::core::ui::prompt::behaviours {

void TextPromptBehaviour::initialize() {
  const prompts::TextPrompt& asked = *Prompt();
  const auto placeholder = textInputField->placeholder.As<runtime::Label>();
  if (asked.PlaceholderInput && placeholder) {
    placeholder->SetText(asked.PlaceholderInput->DisplayText());
  }
  if (asked.InitialInput) {
    textInputField->SetText(*asked.InitialInput);
  }
  // The first report is made by hand, after the initial text is in and before listening starts, so
  // that filling the field does not raise the event as well.
  reportValidity(textInputField->Text());
  textInputField->onValueChanged.AddListener(this, &TextPromptBehaviour::reportValidity);
}

void TextPromptBehaviour::reportValidity(const std::string& text) {
  onEnteredTextValidityChange.Invoke(Prompt()->IsTextValid(text));
}

void TextPromptBehaviour::Event_AttemptResolveWithEnteredText() {
  const std::string& text = textInputField->Text();
  // Resolving with an invalid text would throw, so it is tested first.
  if (Prompt()->IsTextValid(text)) {
    Prompt()->Resolve(text);
  } else {
    Log::Info("Could not resolve with invalid text: " + text, this);
  }
}

void SpinnerPromptBehaviour::initialize() {
  const auto hasText = [](const prompts::PromptText& text) { return text && !text->DisplayText().empty(); };
  onTextShown.Invoke(hasText(Prompt()->ShownTitle) || hasText(Prompt()->ShownMessage));
}

// Applied without comparing, because the cache starts as true and Update would skip a button that
// begins that way.
void BackButtonPromptBehaviour::Start() { updateButton(Prompt()->CanBack()); }

void BackButtonPromptBehaviour::Update() {
  const bool canBack = Prompt()->CanBack();
  if (canBack != cachedCanBack) {
    updateButton(canBack);
  }
}

void BackButtonPromptBehaviour::updateButton(bool canBack) {
  cachedCanBack = canBack;
  if (!backButton) {
    Log::Error("Back button is not attached and cannot be controlled.", this);
  } else if (hideWhenNoBack) {
    backButton->SetActive(canBack);
  } else {
    backButton->GetComponentInChildren<runtime::Button>()->SetInteractable(canBack);
  }
}

}  // namespace hfi::core::ui::prompt::behaviours
