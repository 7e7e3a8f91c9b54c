#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/vocabulary.h"
#include "shell/prompts/prompt.h"

namespace hfi::core::ui::prompt::behaviours {

/// Connects the widgets of a prompt's template to the prompt. Every behaviour on an active object of a new
/// instance is given the prompt after its `Awake` and `OnEnable`, and before its `Start`.
class PromptBehaviourBase : public Component {
 public:
  void Initialize(prompts::PromptPtr shown) {
    prompt = std::move(shown);
    initialize();
  }

 protected:
  virtual void initialize() {}

  prompts::PromptPtr prompt;
};

/// T is the prompt's class, or one of its bases or interfaces.
template <class T>
class PromptBehaviour : public PromptBehaviourBase {
 public:
  /// Empty when the prompt is no T, or has not been given yet.
  Ref<T> Prompt() const { return dynamic_cast<T*>(prompt.get()); }
  /// For whoever keeps the prompt beyond the life of its screen.
  std::shared_ptr<T> SharedPrompt() const { return std::dynamic_pointer_cast<T>(prompt); }
};

template <class T>
class ResolvablePromptBehaviour : public PromptBehaviour<prompts::IResolvablePrompt<T>> {
 public:
  void Event_Resolve(T result) { this->Prompt()->Resolve(std::move(result)); }
};

using BoolResolvablePromptBehaviour = ResolvablePromptBehaviour<bool>;
using IntResolvablePromptBehaviour = ResolvablePromptBehaviour<int>;
using StringResolvablePromptBehaviour = ResolvablePromptBehaviour<std::optional<std::string>>;

template <class T>
class ChoicePromptBehaviour : public PromptBehaviour<prompts::IChoicePrompt<T>> {
 public:
  void Event_Resolve(T choice) { this->Prompt()->Resolve(std::move(choice)); }
};

using BoolChoicePromptBehaviour = ChoicePromptBehaviour<bool>;
using IntChoicePromptBehaviour = ChoicePromptBehaviour<int>;
using StringChoicePromptBehaviour = ChoicePromptBehaviour<std::string>;

class DismissablePromptBehaviour : public PromptBehaviour<prompts::IDismissablePrompt> {
 public:
  void Dismiss() { Prompt()->Dismiss(); }
  void Event_Dismiss() { Dismiss(); }
};

}  // namespace hfi::core::ui::prompt::behaviours
