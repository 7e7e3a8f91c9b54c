#pragma once

// The foundation's vocabulary and the shell's: dialogs, prompts and the means to show them.

#include "foundation/vocabulary.h"
#include "shell/dialogs/dialog_renderer.h"
#include "shell/prompts/prompt_behaviour.h"
#include "shell/prompts/prompt_commands.h"

using qiv::src::menus::DefaultDialogRenderer, qiv::src::menus::DialogRenderer, qiv::src::menus::IInterstitial;

namespace PromptFlavors = hfi::core::ui::prompt::prompts::PromptFlavors;

using hfi::core::ui::prompt::ScopedPromptDisplayData;
using hfi::core::ui::prompt::behaviours::PromptBehaviour,
    hfi::core::ui::prompt::behaviours::PromptBehaviourBase;
using hfi::core::ui::prompt::commands::Display, hfi::core::ui::prompt::commands::DisplayGenericPrompt;
using hfi::core::ui::prompt::prompts::DismissablePrompt, hfi::core::ui::prompt::prompts::PromptBase,
    hfi::core::ui::prompt::prompts::ResolvablePrompt, hfi::core::ui::prompt::prompts::SimpleFlavoredPrompt,
    hfi::core::ui::prompt::prompts::TopLevelMenuPrompt;
using hfi::core::ui::prompt::prompts::Flavors, hfi::core::ui::prompt::prompts::PromptPtr;
using hfi::core::ui::prompt::prompts::IBlockWorldSpacePrompt,
    hfi::core::ui::prompt::prompts::IDismissablePrompt, hfi::core::ui::prompt::prompts::IDynamicBackPrompt,
    hfi::core::ui::prompt::prompts::IPrefabPrompt, hfi::core::ui::prompt::prompts::IPrompt,
    hfi::core::ui::prompt::prompts::IPromptWithData, hfi::core::ui::prompt::prompts::IReturnablePrompt,
    hfi::core::ui::prompt::prompts::IYieldablePrompt;
using hfi::core::ui::prompt::prompts::ModalScope, hfi::core::ui::prompt::prompts::ScopePtr;
