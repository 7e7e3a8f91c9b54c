/*
 * Carries two volumes between sliders, stored preferences and the audio mixer. Preferences hold
 * the slider position from 0 to 1, and the conversion to decibels happens only on the way to the
 * mixer. Moving a slider applies and saves, while startup only applies.
 */
#include "companions/framework/services/volume_settings.h"

#include "engine/app/client_version.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/device/preferences.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/slider.h"

namespace companions {
namespace {

namespace Preferences = runtime::Preferences;

/// Each names both a preference and a parameter of the mixer.
constexpr std::string_view kMaster = "MasterVolume";
constexpr std::string_view kMusic = "MusicVolume";
constexpr float kSilentDecibels = 80;

// A volume that was never saved counts as 1, which is full volume.
float Saved(std::string_view volume) { return Preferences::GetFloat(volume, 1); }

void Apply(std::string_view volume, float value) {
  // Without a current controller nothing is applied, though `ApplyAndSave` still stores the value.
  if (auto* mixer = runtime::AudioController::Current()) {
    mixer->SetMixerParameter(volume, EaseUtil::EaseVolume(value, kSilentDecibels));
  }
}

void ApplyAndSave(std::string_view volume, float value) {
  Apply(volume, value);
  Preferences::SetFloat(volume, value);
  Preferences::Save();
}

}  // namespace

float EaseUtil::EaseVolume(float current, float floor) {
  // At 0.5 with a floor of 80 the rest is 0.5, giving -20 decibels. Positions outside 0 to 1 are
  // clamped first.
  const float rest = 1 - runtime::Clamp01(current);
  return -rest * rest * floor;
}

void SettingsDialog::Start() {
  // Set without notifying, so that opening the dialog does not save the volumes again.
  masterSlider->SetValueWithoutNotify(Saved(kMaster));
  musicSlider->SetValueWithoutNotify(Saved(kMusic));
  versionLabel->SetLiteralText("v" + ClientVersion::Version());
}

void SettingsDialog::setMasterVolume(float newVal) { ApplyAndSave(kMaster, newVal); }

void SettingsDialog::setMusicVolume(float newVal) { ApplyAndSave(kMusic, newVal); }

void SetVolumeOnStartup::Start() {
  Apply(kMaster, Saved(kMaster));
  Apply(kMusic, Saved(kMusic));
}

}  // namespace companions
