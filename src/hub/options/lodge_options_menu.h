#pragma once

#include "hub/options/feedback_data.h"
#include "hub/options/options_menu.h"

namespace amber {
class AmberAudioController;
class AudioPreferencesModel;
}  // namespace amber
namespace hfi::core::networking::commands {
class SubmitWWWPostingJSON;
}  // namespace hfi::core::networking::commands
namespace runtime {
class Button;
class Dropdown;
class InputField;
class Slider;
class Toggle;
}  // namespace runtime

namespace ldg::menus {

/// The hub's options: sound, feedback and the account. Every change of a sound setting is saved at once.
class LodgeOptionsMenuRenderer : public qiv::src::match::behaviours::renderers::dialogs::OptionsMenuRenderer {
 public:
  Routine Show() override;

  void MusicVolumeChanged(float volume);
  void SoundVolumeChanged(float volume);
  void MusicValueChanged(bool isOn);
  void SoundValueChanged(bool isOn);

  /// The dialog closes once the player has been told how it went.
  void SendFeedback();

  void LogIn() override;
  void ChangeUser() override;
  /// Asks first. Unless the service confirms it, the player stays signed in.
  void DeleteAccount();

  /// On means that it plays. The builder binds these four to the handlers above.
  Ref<runtime::Toggle> MusicMuted;
  Ref<runtime::Toggle> SoundsMuted;
  Ref<runtime::Slider> musicVolumeSlider;
  Ref<runtime::Slider> soundVolumeSlider;
  /// Found when the dialog is shown, unless it is set.
  Ref<amber::AmberAudioController> controller;

  Ref<runtime::InputField> input;
  /// Shown only while no user is remembered. May be missing.
  Ref<runtime::InputField> email;
  /// Its second option reports a player.
  Ref<runtime::Dropdown> feedbackTypeDropdown;
  /// What a report of a player should say, shown only while that is the kind chosen. May be missing.
  Ref<SceneObject> reportHint;
  Ref<SceneObject> invalidEmailIcon;
  Ref<runtime::Button> submit;

 private:
  using FeedbackData = qiv::src::match::behaviours::renderers::dialogs::FeedbackData;

  void Update() override;
  void OnDisable() override { saveSettings(); }

  amber::AudioPreferencesModel& audio() const;
  void showAudioSettings();
  void saveSettings() const;

  bool hasMessage() const;
  FeedbackData gatherFeedback() const;
  /// The request that carries the message, before the spinner and the time limit are put around it.
  static std::shared_ptr<hfi::core::networking::commands::SubmitWWWPostingJSON> PostHFIFeedback(
      const FeedbackData& data);
  Routine sendFeedback(FeedbackData data);
  Routine runDeleteAccountFlow();

  bool isLoggedIn = false;
};

}  // namespace ldg::menus
