#include "input/context/with_blocking_input_context.h"

#include "input/context/input_context.h"

namespace hfi::core::commands {

using input::context::InputContext, input::context::InputContextManager;

Routine WithBlockingInputContext::execute() {
  const Ref<InputContextManager> manager = input::FindOnEventSystem<InputContextManager>();
  if (!manager) co_return;

  const auto blockingContext = InputContext::GetBlockingInputContext(std::numeric_limits<int>::max());
  const ScopeExit unblock([&] {
    if (manager && manager->Contains(blockingContext)) manager->RemoveContext(blockingContext);
  });
  manager->AddContext(blockingContext);
  co_yield StepThrough(innerCommand);
}

}  // namespace hfi::core::commands
