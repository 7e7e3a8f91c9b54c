/*
 * Wraps the display of a prompt in commands, which look up the prompter for a scope only when they
 * run. When there is none, they log an error and end, leaving the prompt untouched.
 * `ShowSpinnerWhile` builds on this: it runs a display beside some other work and ends after both.
 */
#include "shell/prompts/prompt_commands.h"

#include "runtime/core/format.h"
#include "runtime/scene/scenes.h"
#include "shell/prompts/prompter_finders.h"
#include "shell/prompts/standard_prompts.h"

namespace hfi::core::ui::prompt::commands {

using prompts::IPrompt, prompts::IPromptScope;
using runtime::Format;

Routine DisplayGenericPrompt::execute() {
  const auto prompter = finders::GenericPrompterFinder::FindPrompterForScope(Scope);
  if (!prompter) {
    Log::Error(Format("No such prompter exists with scope {0} for displaying prompts in scene {1}", Scope,
                      runtime::Scenes::ActiveName()));
    co_return;
  }
  co_yield StepThrough(prompter->Prompt(Prompt, displayData));
}

std::shared_ptr<DisplayGenericPrompt> Display(prompts::ScopePtr scope, prompts::PromptPtr prompt,
                                              ScopedPromptDisplayData displayData) {
  return Make<DisplayGenericPrompt>(std::move(scope), std::move(prompt), displayData);
}

Routine DisplayScopedPrompt::execute() {
  const auto prompter =
      finders::ScopedModalPrompterFinder<IPromptScope>::FindPrompterForScope<IPrompt>(Scope);
  if (!prompter) {
    Log::Error(Format("No such prompter exists with scope {0} for displaying prompt type {1} in scene {2}",
                      Scope, TypeOf<IPrompt>().FullName(), runtime::Scenes::ActiveName()));
    co_return;
  }
  co_yield prompter->Prompt(Prompt);
}

// A null spinner is replaced by a new one, so the rest can use it unchecked.
ShowSpinnerWhile::ShowSpinnerWhile(Routine innerEnumerator, prompts::ScopePtr scope,
                                   std::shared_ptr<prompts::Spinner> spinner, bool waitForDisplayed)
    : Scope(std::move(scope)),
      Spinner(spinner ? std::move(spinner) : std::make_shared<prompts::Spinner>()),
      WaitForDisplayed(waitForDisplayed),
      InnerEnumerator(std::move(innerEnumerator)) {}

Routine ShowSpinnerWhile::execute() {
  const RoutineHandle display = CommandUtil::Execute(Display(Scope, Spinner));
  {
    // Stops the spinner however the work ends, also when it throws or this routine is destroyed.
    // The block must close before the last loop, which would otherwise wait for a spinner that
    // nobody has stopped.
    const ScopeExit stop([this] { Spinner->Stop(); });
    // The flag is set once the spinner has opened. If no prompter was found, the display ends
    // without setting it; checking `IsRunning` lets the work start all the same.
    while (WaitForDisplayed && !Spinner->TheySeenMe() && display.IsRunning()) {
      co_yield NextFrame();
    }
    co_yield InnerEnumerator;
  }
  while (display.IsRunning()) {
    co_yield NextFrame();
  }
}

}  // namespace hfi::core::ui::prompt::commands
