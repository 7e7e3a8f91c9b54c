#pragma once

#include <string>
#include <vector>

#include "runtime/ui/widgets/dropdown.h"
#include "runtime/ui/widgets/toggle.h"
#include "shell/screen/screen_settings.h"

// The controls for the display. Each shows the setting in force whenever it is enabled.
namespace ldg::menus {

class QualityOptionsRenderer : public Component {
 public:
  void Event_QualityChanged(int option);

  Ref<runtime::Dropdown> qualityDropdown;
  /// The endings of the levels' text keys, from the lowest level up.
  std::vector<std::string> qualityNames{"low", "medium", "high"};

 private:
  void OnEnable() override;

  bool initialized = false;
};

class WindowedToggleRenderer : public Component {
 public:
  void Event_WindowToggled(bool windowed);

  Ref<runtime::Toggle> windowedToggle;

 private:
  void OnEnable() override;
};

class ResolutionOptionsRenderer : public Component, public IScreenChangeSettingListener {
 public:
  void Event_ResolutionChanged(int option);
  /// Lists the sizes anew after a change to or from a window, or to a size that the list does not show.
  void Handle() override;

  Ref<runtime::Dropdown> resolutionDropdown;

 private:
  void OnEnable() override { fillDropdown(); }
  void fillDropdown();

  std::vector<ScreenResolution> resolutions;
  bool wasWindowed = false;
};

}  // namespace ldg::menus
