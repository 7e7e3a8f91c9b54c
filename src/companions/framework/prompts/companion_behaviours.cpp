/*
 * Fills the shared prompts' views from their prompt's keys and options, and carries the audio
 * setting between its toggle and the stored preferences.
 */
#include "companions/framework/prompts/companion_behaviours.h"

#include "foundation/text/l.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/toggle.h"
#include "storage/settings/lodge_prefs.h"

namespace companions {

void ShowText(const Ref<runtime::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShowLiteral(const Ref<runtime::Label>& label, const std::string& text) {
  if (label) label->SetLiteralText(text);
}

void ConfirmPromptBehavior::initialize() {
  ShowKey(title, Prompt()->TitleKey);
  ShowKey(body, Prompt()->BodyKey);
  ShowKey(confirm, Prompt()->ConfirmKey);
}

void ConfirmOrCancelPromptBehavior::initialize() {
  ShowKey(title, Prompt()->TitleKey);
  ShowKey(body, Prompt()->BodyKey);
  ShowKey(confirm, Prompt()->ConfirmKey);
  ShowKey(cancel, Prompt()->CancelKey);
}

void SettingsPromptBehavior::initialize() {
  // Set without notifying, so that showing the stored value does not count as a change by the
  // player.
  audioToggle->SetIsOnWithoutNotify(LodgePrefs().Audio.Get());
  for (const Ref<SceneObject>& option : landingOnlyOptions) {
    // An entry may be empty in a template. The others are switched on or off explicitly, whatever
    // state the template left them in.
    if (option) {
      option->SetActive(Prompt()->ShowLandingOptions);
    }
  }
}

void SettingsPromptBehavior::Event_ToggleAudio(bool audio) { LodgePrefs().Audio.Set(audio); }

}  // namespace companions
