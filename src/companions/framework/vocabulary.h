#pragma once

// The shell's vocabulary and the framework's: what every companion is written in.

#include "companions/framework/companions_manager.h"
#include "companions/framework/data_controller.h"
#include "companions/framework/prompts/companion_prompts.h"
#include "companions/framework/screen_controller.h"
#include "foundation/text/l.h"
#include "shell/vocabulary.h"

namespace LodgePromptFlavors = companions::LodgePromptFlavors;

using companions::AboutPrompt, companions::ConfirmOrCancelPrompt, companions::ConfirmPrompt,
    companions::SettingsPrompt;
using companions::BackStackScreenController, companions::ScreenController;
using companions::CompanionsManager, companions::CompanionsSection, companions::DataController;
using companions::UIManager, companions::UIView;
