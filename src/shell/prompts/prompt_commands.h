#pragma once

#include <memory>

#include "foundation/vocabulary.h"
#include "shell/prompts/scoped_prompter.h"

namespace hfi::core::ui::prompt::prompts {
class Spinner;
}

// None of these fails when nothing could be shown: the prompt is then still unresolved.
namespace hfi::core::ui::prompt::commands {

/// Shows a prompt on the prompter of a scope, or else on the one that allows no scope, and ends once it has
/// closed again.
class DisplayGenericPrompt : public Command {
 public:
  DisplayGenericPrompt(prompts::ScopePtr scope, prompts::PromptPtr prompt,
                       ScopedPromptDisplayData displayData = {})
      : Scope(std::move(scope)), Prompt(std::move(prompt)), displayData(displayData) {}

  const prompts::ScopePtr Scope;
  const prompts::PromptPtr Prompt;

 private:
  Routine execute() override;

  ScopedPromptDisplayData displayData;
};

/// For flows: `co_yield Display(scope, prompt)`, and then read the prompt's answer.
std::shared_ptr<DisplayGenericPrompt> Display(prompts::ScopePtr scope, prompts::PromptPtr prompt,
                                              ScopedPromptDisplayData displayData = {});

/// Shows a prompt on a prompter that takes any prompt and any kind of scope.
class DisplayScopedPrompt : public Command {
 public:
  DisplayScopedPrompt(std::shared_ptr<const prompts::IPromptScope> scope, prompts::PromptPtr prompt)
      : Scope(std::move(scope)), Prompt(std::move(prompt)) {}

  const std::shared_ptr<const prompts::IPromptScope> Scope;
  const prompts::PromptPtr Prompt;

 private:
  Routine execute() override;
};

/// Shows a prompt on the one prompter for its class, and throws when there is none.
template <class T>
class DisplayModalPrompt : public Command {
 public:
  explicit DisplayModalPrompt(std::shared_ptr<T> prompt) : Prompt(std::move(prompt)) {}

  const std::shared_ptr<T> Prompt;

 private:
  Routine execute() override { co_yield Finder::FindOrThrow<prompters::IModalPrompter<T>>().Prompt(Prompt); }
};

/// Keeps a spinner up while work runs, and ends once the spinner has closed.
class ShowSpinnerWhile : public Command {
 public:
  /// A null spinner stands for one without texts.
  ShowSpinnerWhile(Routine innerEnumerator, prompts::ScopePtr scope,
                   std::shared_ptr<prompts::Spinner> spinner = nullptr, bool waitForDisplayed = false);

  const prompts::ScopePtr Scope;
  const std::shared_ptr<prompts::Spinner> Spinner;
  /// Holds the work back until the spinner has opened.
  const bool WaitForDisplayed;
  const Routine InnerEnumerator;

 private:
  Routine execute() override;
};

}  // namespace hfi::core::ui::prompt::commands
