/*
 * Carries a resolution change across several frames: handlers prepare, the screen switches, and a
 * frame later they are told. The handlers are collected once, so one that appears during the
 * preparations is not called afterwards.
 */
#include "engine/screen/set_resolution_command.h"

#include <vector>

#include "foundation/commands/composites.h"
#include "runtime/core/format.h"
#include "runtime/device/screen.h"

namespace Screen = runtime::Screen;
using runtime::WindowMode;

bool SetResolutionCommand::IsInEffect() const {
  return Screen::Width() == width && Screen::Height() == height && Screen::IsFullScreen() == fullScreen;
}

Routine SetResolutionCommand::execute() {
  // Leaves the handlers undisturbed when a switch would change nothing.
  if (IsInEffect()) co_return;

  const auto handlers = runtime::FindComponentsOfType<IScreenResizeHandler>();
  std::vector<Routine> preparations;
  for (const auto& handler : handlers) {
    if (Routine preparation = handler->PreScreenResize()) {
      preparations.push_back(std::move(preparation));
    }
  }
  co_yield StepThrough(Make<hfi::core::commands::ExecuteParallel>(std::move(preparations)));

  Screen::SetResolution(width, height, fullScreen ? WindowMode::FullScreen : WindowMode::Windowed);
  // Gives the switch a frame before the handlers and the final check look at the screen.
  co_yield NextFrame();

  for (const auto& handler : handlers) {
    // A handler may have been destroyed while the preparations or the frame went by.
    if (handler) {
      handler->PostScreenResize();
    }
  }
  if (!IsInEffect()) {
    Log::Info(runtime::Format(
        "Attempted to set resolution to {0}x{1}, fullScreen {2}, but Screen::SetResolution overrode the "
        "decision, setting {3}x{4}, fullScreen {5}",
        width, height, fullScreen, Screen::Width(), Screen::Height(), Screen::IsFullScreen()));
  }
}
