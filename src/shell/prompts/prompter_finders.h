/*
 * Finds the prompter that serves a scope by walking the tagged objects and asking the scoped
 * prompters on them whether they handle it. Both finders go through one shared search and differ
 * in what they want back: a generic prompter, the bare base, or a prompter for one class of
 * prompt. A null result means that none serves the scope.
 */
#pragma once

#include <memory>

#include "foundation/lookup/finder.h"
#include "shell/prompts/generic_prompter.h"

// The searches cover the active objects tagged for `Finder`, and are not cached. They throw when two
// prompters serve the scope.
namespace hfi::core::ui::prompt::finders {

namespace detail {

template <class Wanted, class Scope>
Ref<Wanted> FindSingle(const std::shared_ptr<const Scope>& scope) {
  Ref<Wanted> found;
  for (const Ref<SceneObject>& object : runtime::FindObjectsWithTag(Finder::TAG)) {
    for (const auto& prompter : object->GetComponents<prompters::IScopedModalPrompter<Scope>>()) {
      // The cast comes before the count, so a prompter of another kind may serve the same scope
      // without causing the throw.
      const Ref<Wanted> candidate = prompter.template As<Wanted>();
      if (!candidate || !prompter->HandlesScope(scope)) continue;
      // The walk goes on after a match, since stopping there would hide a second one.
      if (found) throw InvalidOperationException("More than one prompter serves the same scope.");
      found = candidate;
    }
  }
  return found;
}

}  // namespace detail

struct GenericPrompterFinder {
  /// Falling back reaches the prompter that allows no scope.
  static Ref<GenericPrompter> FindPrompterForScope(const prompts::ScopePtr& scope,
                                                   bool fallbackToNoScope = true) {
    const auto prompter = detail::FindSingle<GenericPrompter>(scope);
    return prompter || !fallbackToNoScope ? prompter
                                          : detail::FindSingle<GenericPrompter>(prompts::ScopePtr());
  }
};

template <class Scope>
struct ScopedModalPrompterFinder {
  static Ref<prompters::IModalPrompterBase> FindPrompterForScope(const std::shared_ptr<const Scope>& scope) {
    return detail::FindSingle<prompters::IModalPrompterBase>(scope);
  }

  template <class Prompt>
  static Ref<prompters::IModalPrompter<Prompt>> FindPrompterForScope(
      const std::shared_ptr<const Scope>& scope) {
    return detail::FindSingle<prompters::IModalPrompter<Prompt>>(scope);
  }
};

}  // namespace hfi::core::ui::prompt::finders
