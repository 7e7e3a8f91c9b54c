#pragma once

#include "companions/framework/prompts/companion_behaviours.h"
#include "companions/framework/screens/kit.h"

namespace companions {

/// The about, settings and confirmation prompts, as any companion shows them unless it has its own.
void AddSharedPrompts(shell::PromptTable& table, const Look& look);

// For a companion's own subclasses of those behaviours: each fills a `Popup` frame.

void FillAbout(AboutPromptBehavior& prompt, const shell::ScreenBody& body, const Look& look);
void FillConfirm(ConfirmPromptBehavior& prompt, const shell::ScreenBody& body);
void FillConfirmOrCancel(ConfirmOrCancelPromptBehavior& prompt, const shell::ScreenBody& body);
/// Further settings are added to the body afterwards.
void FillSettings(SettingsPromptBehavior& prompt, const shell::ScreenBody& body);

/// Gives a manager its three dialogs and the blocker behind them.
void SetDialogTemplates(UIManager& ui);
/// The popup of a `SettingsDialog`.
SceneObject& BuildSettingsDialog(SceneObject& parent);

}  // namespace companions
