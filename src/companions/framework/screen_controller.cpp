/*
 * Opens settings, about and confirmation prompts, keeps the listener volume equal to the audio
 * preference, and holds a stack of earlier prompts to go back to. Each opener takes its flavors
 * from the section and picks a scope: settings and about share one, the two confirmations use the
 * popup scope. The audio preference is polled, so code that changes it needs to notify nobody
 * here.
 */
#include "companions/framework/screen_controller.h"

#include <algorithm>

#include "companions/framework/companions_manager.h"
#include "companions/framework/prompts/companion_prompts.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/device/screen.h"
#include "shell/lodge_scenes.h"
#include "shell/scenes/change_scene.h"
#include "storage/settings/lodge_prefs.h"

namespace companions {

// Looked up at the first call and kept; while none is found, each call searches again. The openers
// use the result without a check, so the section must be on this object before one of them runs.
Ref<CompanionsSection> ScreenController::Section() {
  if (!section) {
    section = GetComponent<CompanionsSection>();
  }
  return section;
}

Routine ScreenController::startUp() {
  runtime::Screen::SetKeepAwake(true);
  // Applied without comparing, because cachedAudio starts as false: with the preference off,
  // Update would see no change and the volume would never be set to 0.
  applyAudio(LodgePrefs().Audio.Get());
  co_return;
}

void ScreenController::Update() {
  if (const bool isOn = LodgePrefs().Audio.Get(); isOn != cachedAudio) {
    applyAudio(isOn);
  }
}

void ScreenController::applyAudio(bool isOn) {
  cachedAudio = isOn;
  if (auto* audio = runtime::AudioController::Current()) {
    audio->SetListenerVolume(isOn ? 1 : 0);
  }
}

void ScreenController::OpenSettings(bool showLandingOptions) {
  const auto prompt = std::make_shared<SettingsPrompt>(showLandingOptions, Section()->SectionFlavors());
  CommandUtil::Execute(Display(settingsScope, prompt));
}

void ScreenController::OpenAbout() {
  CommandUtil::Execute(Display(settingsScope, std::make_shared<AboutPrompt>(Section()->SectionFlavors())));
}

void ScreenController::Confirm(std::string titleKey, std::string bodyKey, std::string confirmKey) {
  const auto prompt = std::make_shared<ConfirmPrompt>(std::move(titleKey), std::move(bodyKey),
                                                      std::move(confirmKey), Section()->SectionFlavors());
  CommandUtil::Execute(Display(popupScope, prompt));
}

void ScreenController::ConfirmOrCancel(std::string titleKey, std::string bodyKey, std::string confirmKey,
                                       std::string cancelKey) {
  const auto prompt =
      std::make_shared<ConfirmOrCancelPrompt>(std::move(titleKey), std::move(bodyKey), std::move(confirmKey),
                                              std::move(cancelKey), Section()->SectionFlavors());
  CommandUtil::Execute(Display(popupScope, prompt));
}

void ScreenController::GotoToLodgeApp() { CommandUtil::Execute(Make<ChangeScene>(LodgeScenes().Shelf)); }

// Empty prompters, and those whose current prompt is null or of another kind, do not block, so an
// empty list gives true.
bool ScreenController::IsWorldSpaceInteractable() const {
  return std::ranges::none_of(prompters, [](const auto& prompter) {
    return prompter && std::dynamic_pointer_cast<IBlockWorldSpacePrompt>(prompter->CurrentPrompt());
  });
}

void BackStackScreenController::AddPreviousPrompt(std::shared_ptr<IReturnablePrompt> prompt) {
  previousPrompts.push_back(std::move(prompt));
}

// The entry leaves the stack before its Return runs, so a prompt added during that call is not the
// one removed. For example, with A and then a null on the stack, the null is dropped, A is shown
// and the stack ends empty. With nothing left, nothing is shown.
void BackStackScreenController::ReturnToPreviousPrompt() {
  while (!previousPrompts.empty()) {
    const std::shared_ptr<IReturnablePrompt> previous = std::move(previousPrompts.back());
    previousPrompts.pop_back();
    if (previous) {
      CommandUtil::Execute(Display(ModalScope::None, previous->Return()));
      return;
    }
  }
}

}  // namespace companions
