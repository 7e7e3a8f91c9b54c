/*
 * Accepts and stores each new screen size, and holds the device's orientation to one aspect. A
 * change comes in through the resize handler or is noticed by polling in `Update`; both lead
 * through one command to `confirm`, which records it, saves it and tells the listeners. While that
 * command runs, neither way starts another.
 */
#include "shell/screen/screen_settings.h"

#include <algorithm>

#include "foundation/commands/command_registry.h"
#include "foundation/commands/small_commands.h"
#include "runtime/device/screen.h"
#include "storage/settings/prefs.h"

namespace Screen = runtime::Screen;
using runtime::ScreenOrientation;

namespace {

bool IsResolutionBeingSet() {
  return std::ranges::any_of(hfi::core::commands::CommandRegistry::GetRunningCommands(),
                             [](const auto& command) {
                               return dynamic_cast<const SetResolutionCommand*>(command.get()) != nullptr;
                             });
}

}  // namespace

ScreenResolution WatchForScreenSettingsChange::getClosestSupportedResolution(
    const ScreenResolution& desired) {
  const std::vector<ScreenResolution> offered = ScreenResolution::FullScreens();
  // Searches from the end, so the result is the largest only if the list ascends. For a wish of
  // 1600 by 1000 against 1280 by 720 and 1920 by 1080, the last is too wide and 1280 by 720 is
  // returned.
  const auto closest = std::find_if(offered.rbegin(), offered.rend(), [&](const ScreenResolution& size) {
    return size.Width <= desired.Width && size.Height <= desired.Height;
  });
  return closest == offered.rend() ? desired : *closest;
}

void WatchForScreenSettingsChange::PostScreenResize() {
  if (!isConfirming()) {
    startConfirmation();
  }
}

void WatchForScreenSettingsChange::Update() {
  // Holds back while a `SetResolutionCommand` runs, so that a size is not accepted in the middle
  // of its change.
  if (ScreenResolution::Current() != lastAcceptedResolution && !isConfirming() && !IsResolutionBeingSet()) {
    startConfirmation();
  }
}

void WatchForScreenSettingsChange::startConfirmation() {
  *confirmOrRevertCommand = Make<hfi::core::commands::AtomicAction>([this] { confirm(); });
  CommandUtil::Execute(*confirmOrRevertCommand);
}

bool WatchForScreenSettingsChange::isConfirming() const {
  const std::shared_ptr<Command>& command = *confirmOrRevertCommand;
  return command && !command->Completed();
}

void WatchForScreenSettingsChange::confirm() {
  // This ends the difference that `Update` looks for; without it, every frame would start a new
  // confirmation.
  lastAcceptedResolution = ScreenResolution::Current();
  Prefs().Screen.Set({.Resolution = lastAcceptedResolution, .IsWindowed = !Screen::IsFullScreen()});
  for (const auto& listener : runtime::FindComponentsOfType<IScreenChangeSettingListener>()) {
    if (listener) {
      listener->Handle();
    }
  }
}

Routine GameScreenOrientation::orient() {
  const bool landscape = aspectMode == Mode::Landscape;
  Screen::SetAutoRotation({.portrait = !landscape,
                           .portraitUpsideDown = !landscape,
                           .landscapeLeft = landscape,
                           .landscapeRight = landscape});
  const auto upright = landscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  const auto flipped = landscape ? ScreenOrientation::LandscapeRight : ScreenOrientation::PortraitUpsideDown;
  // A device held the other way round already fits the aspect and is not turned over. Otherwise
  // the fixed orientation forces the turn, and a frame later auto-rotation takes over within the
  // flags set above.
  if (Screen::Orientation() != flipped) {
    Screen::SetOrientation(upright);
  }
  co_yield NextFrame();
  Screen::SetOrientation(ScreenOrientation::AutoRotation);
}
