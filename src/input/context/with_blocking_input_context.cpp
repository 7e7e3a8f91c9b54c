/*
 * Pushes the blocking context, steps through the inner command, and removes the context by a scope
 * guard, however the routine ends.
 */
#include "input/context/with_blocking_input_context.h"

namespace hfi::core::commands {

using input::context::InputContextManager;

Routine WithBlockingInputContext::execute() {
  const Ref<InputContextManager> manager = input::FindOnEventSystem<InputContextManager>();
  if (!manager) co_return;

  const ScopeExit unblock([&] {
    // `RemoveContext` throws for a context that is not on the stack, so its presence is checked
    // first.
    if (manager && manager->Contains(BlockingContext)) manager->RemoveContext(BlockingContext);
  });
  manager->AddContext(BlockingContext);
  co_yield StepThrough(innerCommand);
}

}  // namespace hfi::core::commands
