/*
 * Decides which scopes a prompter serves, and warns at start when it can serve none.
 */
#include "shell/prompts/scoped_prompter.h"

#include <algorithm>

namespace hfi::core::ui::prompt {

bool ScopedPrompter::HandlesScope(const prompts::ScopePtr& scope) const {
  // Scopes match by pointer, not by content, and a null entry in the list never stands for no
  // scope.
  return scope ? std::ranges::find(scopes, scope) != scopes.end() : allowNoScope;
}

void ScopedPrompter::Start() {
  if (allowNoScope || std::ranges::any_of(scopes, [](const auto& scope) { return scope != nullptr; })) return;
  Log::Warning("Prompter on " + sceneObject().Name() +
                   " does not use any valid scopes. Add ModalScopes or allow no scope.",
               this);
}

}  // namespace hfi::core::ui::prompt
