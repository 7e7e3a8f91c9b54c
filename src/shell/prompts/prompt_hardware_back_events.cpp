#include "shell/prompts/prompt_hardware_back_events.h"

#include <algorithm>

#include "runtime/input/input.h"
#include "runtime/ui/canvas.h"
#include "shell/prompts/generic_prompter.h"

namespace hfi::core::ui::prompt::prompts {
namespace {

/// The contest for one press of the key. It is tied to the frame of the press, because the winner is often
/// destroyed by what it does and could not be relied on to clear it.
struct Contest {
  std::int64_t frame = -1;
  int maxOrder = -1;
};

}  // namespace

void PromptHardwareBackEvents::Update() {
  if (runtime::Input::GetKeyDown(runtime::KeyCode::Escape)) {
    StartRoutine(competeForKey());
  }
}

Routine PromptHardwareBackEvents::competeForKey() {
  auto& contest = Static<Contest>();
  if (contest.frame != Time::FrameCount()) {
    contest = {.frame = Time::FrameCount()};
  }
  const int ownOrder = order();
  contest.maxOrder = std::max(contest.maxOrder, ownOrder);

  co_yield NextFrame();
  if (ownOrder >= contest.maxOrder) {
    onHardwareBack.Invoke();
  }
}

int PromptHardwareBackEvents::order() const {
  const runtime::Canvas* canvas = runtime::Canvas::Of(sceneObject());
  const auto prompter = GetComponentInParent<GenericPrompter>();
  return (canvas ? canvas->SortingOrder() : 0) + (prompter ? prompter->sceneObject().SiblingIndex() : 0);
}

}  // namespace hfi::core::ui::prompt::prompts
