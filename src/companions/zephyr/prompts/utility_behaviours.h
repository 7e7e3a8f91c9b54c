#pragma once

#include <vector>

#include "companions/framework/prompts/companion_behaviours.h"
#include "companions/zephyr/prompts/setup_prompts.h"
#include "companions/zephyr/prompts/table_prompts.h"

namespace runtime {
class Label;
class Toggle;
}  // namespace runtime

// The screens that open over another: help, settings, a pile's cards, and the questions.
namespace zephyr {

class ZephyrHelpPromptBehavior : public PromptBehaviour<ZephyrHelpPrompt> {
 public:
  void Event_Back() { Prompt()->Dismiss(); }
};

class ZephyrSettingsPromptBehavior : public companions::SettingsPromptBehavior {
 public:
  void Event_IncludeConcordChurn(bool include);
  /// The page says it all already.
  void Event_ExplainConcordChurn() {}

  Ref<runtime::Toggle> concordChurnToggle;

 private:
  void initialize() override;
};

class ZephyrInspectPilePromptBehavior : public PromptBehaviour<ZephyrInspectPilePrompt> {
 public:
  void Event_Reshuffle();
  void Event_GoBack() { Prompt()->Dismiss(); }

  /// The first slot first.
  std::vector<Ref<Transform>> cardSlots;
  Ref<SceneObject> reshuffleButton;
  Ref<SceneObject> emptyNotice;
  /// Says whether the cards come in the pile's order or by name.
  Ref<runtime::Label> orderNote;

 private:
  void Start() override { updateUI(); }
  void updateUI();
};

class ZephyrResumeGamePromptBehavior : public PromptBehaviour<ZephyrResumeGamePrompt> {
 public:
  void Event_ResumeGame();
  void Event_ClearGame();
};

class ZephyrConfirmPromptBehavior : public companions::ConfirmPromptBehavior {};

class ZephyrConfirmOrCancelPromptBehavior : public companions::ConfirmOrCancelPromptBehavior {};

}  // namespace zephyr
