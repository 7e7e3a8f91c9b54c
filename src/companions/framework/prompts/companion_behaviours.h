#pragma once

#include <string_view>
#include <vector>

#include "companions/framework/prompts/companion_prompts.h"
#include "foundation/text/l.h"

namespace runtime {
class Label;
class Toggle;
}  // namespace runtime

namespace companions {

// For templates that may do without some of their labels: each writes to the label if there is one.

/// A text already in the player's language, which may hold markup.
void ShowText(const Ref<runtime::Label>& label, const std::string& text);
/// A text shown as it stands, such as a name that a player wrote or a figure.
void ShowLiteral(const Ref<runtime::Label>& label, const std::string& text);
/// The text of a key, in the player's language, with the arguments in its placeholders.
template <class... Arguments>
void ShowKey(const Ref<runtime::Label>& label, std::string_view key, const Arguments&... arguments) {
  if (label) ShowText(label, L::LT(key, arguments...));
}

class AboutPromptBehavior : public PromptBehaviour<AboutPrompt> {
 public:
  void Event_Dismiss() { Prompt()->Dismiss(); }
};

class ConfirmPromptBehavior : public PromptBehaviour<ConfirmPrompt> {
 public:
  void Event_Confirm() { Prompt()->Dismiss(); }

  Ref<runtime::Label> title;
  Ref<runtime::Label> body;
  Ref<runtime::Label> confirm;

 protected:
  void initialize() override;
};

class ConfirmOrCancelPromptBehavior : public PromptBehaviour<ConfirmOrCancelPrompt> {
 public:
  void Event_Confirm() { Prompt()->Resolve(true); }
  void Event_Cancel() { Prompt()->Resolve(false); }

  Ref<runtime::Label> title;
  Ref<runtime::Label> body;
  Ref<runtime::Label> confirm;
  Ref<runtime::Label> cancel;

 protected:
  void initialize() override;
};

class SettingsPromptBehavior : public PromptBehaviour<SettingsPrompt> {
 public:
  void Event_ToggleAudio(bool audio);
  void Event_Dismiss() { Prompt()->Dismiss(); }

  Ref<runtime::Toggle> audioToggle;
  std::vector<Ref<SceneObject>> landingOnlyOptions;

 protected:
  void initialize() override;
};

}  // namespace companions
