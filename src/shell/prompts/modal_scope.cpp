/*
 * Orders scopes by layer: 5 against 3 gives 1, as does null or another kind of scope.
 */
#include "shell/prompts/modal_scope.h"

namespace hfi::core::ui::prompt::prompts {

int ModalScope::CompareTo(const IPromptScope* other) const {
  const auto* scope = dynamic_cast<const ModalScope*>(other);
  if (!scope || layer > scope->layer) return 1;
  return layer < scope->layer ? -1 : 0;
}

}  // namespace hfi::core::ui::prompt::prompts
