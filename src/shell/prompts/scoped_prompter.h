#pragma once

#include <memory>
#include <vector>

#include "runtime/vocabulary.h"
#include "shell/prompts/modal_scope.h"
#include "shell/prompts/prompt.h"

namespace hfi::core::ui::prompt::prompters {

class IModalPrompterBase {
 public:
  virtual ~IModalPrompterBase() = default;

  virtual bool IsPrompting() const = 0;
  /// The prompt on top, or null.
  virtual prompts::PromptPtr CurrentPrompt() const = 0;
};

/// A prompter for one kind of prompt.
template <class T>
class IModalPrompter : public virtual IModalPrompterBase {
 public:
  /// Ends when the prompt has been shown, resolved and closed.
  virtual Routine Prompt(std::shared_ptr<T> prompt) = 0;
};

/// A prompter that is addressed by one kind of scope.
template <class T>
class IScopedModalPrompter : public virtual IModalPrompterBase {
 public:
  virtual bool HandlesScope(const std::shared_ptr<const T>& scope) const = 0;
};

}  // namespace hfi::core::ui::prompt::prompters

namespace hfi::core::ui::prompt {

/// How one prompt is to be shown.
struct ScopedPromptDisplayData {
  bool ShowModalBG = true;
  /// Lifts the input contexts of the prompt's template onto the layer of the prompter's first scope.
  bool SyncInputLayerToScope = true;
};

/// Shows the prompts of some scopes. It is found only on an object tagged for `Finder`.
class ScopedPrompter : public Component, public prompters::IScopedModalPrompter<prompts::ModalScope> {
 public:
  bool HandlesScope(const prompts::ScopePtr& scope) const override;
  bool IsPrompting() const override { return CurrentPrompt() != nullptr; }
  const std::vector<prompts::ScopePtr>& GetScopes() const { return scopes; }

  /// Ends when the prompt has been shown, resolved and closed, or with the prompter.
  virtual Routine Prompt(prompts::PromptPtr prompt, ScopedPromptDisplayData displayData) = 0;

  bool allowNoScope = false;
  std::vector<prompts::ScopePtr> scopes;

 protected:
  void Start() override;
};

}  // namespace hfi::core::ui::prompt
