/*
 * Keeps the quality, window and resolution controls in step with the settings in force and turns
 * the player's choices into changes. Size and window mode travel in one command, so the control
 * for one takes the other from the stored setting. Controls are updated without notification, so
 * that a refresh does not come back as a choice.
 */
#include "hub/display/display_options.h"

#include <algorithm>

#include "engine/screen/quality_util.h"
#include "engine/screen/screen_resolution_util.h"
#include "foundation/text/l.h"
#include "runtime/device/screen.h"
#include "storage/settings/prefs.h"

namespace ldg::menus {

namespace {

void SetDisplay(const ScreenResolution& size, bool windowed) {
  CommandUtil::Execute(Make<SetResolutionCommand>(size.Width, size.Height, /*fullScreen=*/!windowed));
}

}  // namespace

void QualityOptionsRenderer::OnEnable() {
  // The options are added on the first enabling only. Their positions serve as quality levels, so
  // the order of `qualityNames` matters.
  if (!std::exchange(initialized, true)) {
    qualityDropdown->ClearOptions();
    for (const std::string& name : qualityNames) {
      qualityDropdown->AddOption(L::LT("settings.pc.graphics." + name));
    }
  }
  qualityDropdown->SetValueWithoutNotify(runtime::Screen::QualityLevel());
}

void QualityOptionsRenderer::Event_QualityChanged(int option) {
  // A level already in force is not applied again. If applying fails, the dropdown returns to the
  // level that still holds.
  if (option != runtime::Screen::QualityLevel() && !QualityUtil::Apply(option, true)) {
    qualityDropdown->SetValueWithoutNotify(runtime::Screen::QualityLevel());
  }
}

void WindowedToggleRenderer::OnEnable() {
  windowedToggle->SetIsOnWithoutNotify(Prefs().Screen.Get().IsWindowed);
}

void WindowedToggleRenderer::Event_WindowToggled(bool windowed) {
  const auto stored = Prefs().Screen.Get();
  if (windowed != stored.IsWindowed) {
    SetDisplay(stored.Resolution, windowed);
  }
}

void ResolutionOptionsRenderer::Event_ResolutionChanged(int option) {
  if (option < 0 || option >= std::ssize(resolutions)) return;
  const auto stored = Prefs().Screen.Get();
  if (resolutions[option] != stored.Resolution) {
    SetDisplay(resolutions[option], stored.IsWindowed);
  }
}

void ResolutionOptionsRenderer::Handle() {
  // A window that was resized by hand changes the size while the list still shows the one before.
  const auto stored = Prefs().Screen.Get();
  const int shown = resolutionDropdown->Value();
  // The bounds are tested before indexing. Until the first fill the list is empty, which counts as
  // not showing the stored size.
  const bool showsStored =
      shown >= 0 && shown < std::ssize(resolutions) && resolutions[shown] == stored.Resolution;
  if (stored.IsWindowed != wasWindowed || !showsStored) {
    fillDropdown();
  }
}

void ResolutionOptionsRenderer::fillDropdown() {
  const auto stored = Prefs().Screen.Get();
  wasWindowed = stored.IsWindowed;

  resolutions = ScreenResolution::FullScreens();
  std::erase_if(resolutions, std::not_fn(ScreenResolutionUtil::DefaultFilterWithNative));
  // The current size may be missing from the filtered list, as with a window resized by hand.
  if (std::ranges::count(resolutions, ScreenResolution::Current()) == 0) {
    resolutions.push_back(ScreenResolution::Current());
  }
  // Sorting must come before the options are added, because an option's position is used as an
  // index into `resolutions`. Sizes of equal width keep their order.
  std::ranges::stable_sort(resolutions, {}, &ScreenResolution::Width);

  resolutionDropdown->ClearOptions();
  for (const ScreenResolution& size : resolutions) {
    resolutionDropdown->AddOption(runtime::Format("{0} x {1}", size.Width, size.Height));
    if (size == stored.Resolution) {
      resolutionDropdown->SetValueWithoutNotify(resolutionDropdown->OptionCount() - 1);
    }
  }
}

}  // namespace ldg::menus
