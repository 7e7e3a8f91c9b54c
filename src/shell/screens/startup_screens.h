#pragma once

#include <concepts>

#include "shell/localization/change_locale.h"
#include "shell/screens/kit.h"
#include "shell/startup/tutorial_prompt.h"

namespace shell {

void FillTutorialOffer(PromptForTutorialMenu& dialog, const ScreenBody& body);

template <std::derived_from<PromptForTutorialMenu> Offer = PromptForTutorialMenu>
Offer& BuildTutorialOffer(SceneObject& parent) {
  auto [dialog, body] = shell::Dialog<Offer>(parent, theme::Popup("tutorialprompt.title", 560));
  FillTutorialOffer(dialog, body);
  return dialog;
}

/// A row for an options menu: the translated languages, each under its own name, and a button to switch.
ChangeLocale& BuildLanguageSetting(theme::Box parent);

/// Registers these screens, the status signs and the broadcast dialogs for preview.
void RegisterStartupScreens();

}  // namespace shell
