/*
 * Sets a canvas group's alpha from the progress of a timed command, in the direction that the fade
 * type gives.
 */
#include "input/widgets/fade_canvas_group.h"

#include "foundation/commands/wait_commands.h"
#include "runtime/core/format.h"

namespace hfi::core::input {

Routine FadeCanvasGroup::execute() {
  const auto show = [this](float progress) {
    if (CanvasGroup) {
      CanvasGroup->SetAlpha(alphaAt(progress));
    }
  };
  co_yield StepThrough(commands::Make<commands::InverseLerpOverTime>(DurationSecs, getTime, show));
}

// At progress 0.25 a fade-out gives 0.75 and a fade-in 0.25.
float FadeCanvasGroup::alphaAt(float progress) const {
  switch (FadeType) {
    case FadeTypes::OpaqueToTransparent:
      return 1 - progress;
    case FadeTypes::TransparentToOpaque:
      return progress;
  }
  throw OutOfRangeException(runtime::Format("Unknown fade type: {0}", FadeType));
}

}  // namespace hfi::core::input
