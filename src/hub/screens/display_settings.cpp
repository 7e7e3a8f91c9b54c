/*
 * Adds the quality, resolution and window mode rows to a column of options. Each row's control
 * carries its own renderer, is stored in that renderer's field and reports its changes there, so
 * no row depends on another.
 */
#include "hub/screens/display_settings.h"

#include "hub/display/display_options.h"

namespace hub {

using namespace ldg::menus;

namespace {

constexpr float kDropdownWidth = 220;

}  // namespace

void BuildQualitySetting(theme::Box column) {
  const auto dropdown =
      column.Setting("settings.pc.graphics.title").Dropdown().Named("Quality").Width(kDropdownWidth);
  auto& quality = dropdown.Add<QualityOptionsRenderer>();
  // OnChange binds the handler and gives the dropdown back, so one statement does both halves of
  // the wiring.
  quality.qualityDropdown = dropdown.OnChange(quality, &QualityOptionsRenderer::Event_QualityChanged);
}

void BuildScreenSettings(theme::Box column) {
  const auto dropdown =
      column.Setting("settings.pc.resolution").Dropdown().Named("Resolution").Width(kDropdownWidth);
  auto& resolution = dropdown.Add<ResolutionOptionsRenderer>();
  resolution.resolutionDropdown =
      dropdown.OnChange(resolution, &ResolutionOptionsRenderer::Event_ResolutionChanged);

  const auto toggle = column.Setting("settings.pc.windowed").Switch().Named("Windowed");
  auto& windowed = toggle.Add<WindowedToggleRenderer>();
  windowed.windowedToggle = toggle.OnChange(windowed, &WindowedToggleRenderer::Event_WindowToggled);
}

}  // namespace hub
