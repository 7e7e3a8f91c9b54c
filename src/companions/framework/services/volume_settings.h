#pragma once

#include "companions/framework/views/ui_view.h"

namespace runtime {
class Slider;
}

namespace companions {

namespace EaseUtil {
/// A slider's position as decibels: 0 at 1, falling as a square to minus `floor` at 0.
float EaseVolume(float current, float floor);
}  // namespace EaseUtil

/// The volumes of a companion that is built on views. Each change is heard and saved at once.
class SettingsDialog : public barrow::ConfirmDialog {
 public:
  void setMasterVolume(float newVal);
  void setMusicVolume(float newVal);

  Ref<runtime::Slider> masterSlider;
  Ref<runtime::Slider> musicSlider;
  Ref<runtime::Label> versionLabel;

 private:
  void Start() override;
};

/// Applies the volumes that a `SettingsDialog` saved.
class SetVolumeOnStartup : public Component {
  void Start() override;
};

}  // namespace companions
