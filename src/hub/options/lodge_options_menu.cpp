/*
 * Runs the options menu: audio settings, feedback, and logging in, changing user or deleting the
 * account. Show prepares the widgets and notes whether a user is remembered, and Update then
 * decides on each call whether the message can be sent. Audio changes go straight to the audio
 * model and are saved at once. Feedback and deletion are routines that wait for a web request
 * under a blocking spinner, then tell the player how it ended.
 */
#include "hub/options/lodge_options_menu.h"

#include "content/web/post_requests.h"
#include "engine/app/client_version.h"
#include "foundation/commands/decorators.h"
#include "foundation/commands/interruption.h"
#include "foundation/text/l.h"
#include "hub/menu/main_menu.h"
#include "online/account/input_rules.h"
#include "online/account/login_form.h"
#include "online/account/remembered_player.h"
#include "online/session/lobby_session_provider.h"
#include "platform/vocabulary.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/dropdown.h"
#include "runtime/ui/widgets/input_field.h"
#include "runtime/ui/widgets/slider.h"
#include "shell/audio/amber_audio_controller.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/status/spinner.h"
#include "storage/settings/prefs.h"

namespace ldg::menus {

namespace {

using namespace hfi::core::networking::commands;
using namespace qiv::src::menus;

constexpr double kPatienceSeconds = 10;
// The position of the user report in the feedback dropdown. The hint and the type that is sent
// both depend on it, so it must follow the order of the options.
constexpr int kUserReportOption = 1;

/// Fails when the request fails, throws or keeps the player waiting too long.
Failable WhileThePlayerWaits(Routine request) {
  using hfi::core::commands::InterruptAfter, hfi::core::commands::WithExceptionHandling;
  // Reads from the inside out: exceptions become failures, the time limit runs around that, and
  // the spinner covers the whole wait.
  return WithSpinner(InterruptAfter(WithExceptionHandling(std::move(request)), kPatienceSeconds),
                     QivSpinner::Type::Blocking);
}

void ForgetAccount() {
  online::RememberedPlayer::Clear();
  hfi::core::account::AccountProvider::Find().Clear();
  // A deleted account must not stay online to its friends, nor its lists to whoever signs in next.
  Finder::FindOrThrow<PlatformProvider>().Leave();
  Finder::FindOrThrow<chat::LodgeLobbySessionProvider>().Logout();
}

}  // namespace

Routine LodgeOptionsMenuRenderer::Show() {
  input->SetText("");
  // Noted once for each showing. Update and gatherFeedback go by this value and not by the
  // preference.
  isLoggedIn = !Prefs().RememberedUser.Get().empty();
  if (email) {
    email->SetText("");
    email->sceneObject().SetActive(!isLoggedIn);
  }
  // Looked up on the first showing and then kept. It must come before showAudioSettings, which
  // reads the controller's model.
  if (!controller) {
    controller = Finder::FindOrThrow<amber::AmberAudioController>();
  }
  showAudioSettings();
  co_yield OptionsMenuRenderer::Show();
}

void LodgeOptionsMenuRenderer::Update() {
  const bool hasText = hasMessage();
  const bool lacksEmail = email && !isLoggedIn && !online::InputRules::IsEmail(email->Text());
  submit->SetInteractable(hasText && !lacksEmail);
  // The icon stays off while both fields are empty, so an untouched form shows no error. With "hi"
  // as the message and no address, a guest sees the icon and cannot submit. `lacksEmail` is true
  // only if the email field exists, which makes reading it here valid.
  invalidEmailIcon->SetActive(lacksEmail && (hasText || !email->Text().empty()));
  if (reportHint) {
    reportHint->SetActive(feedbackTypeDropdown->Value() == kUserReportOption);
  }
}

void LodgeOptionsMenuRenderer::MusicVolumeChanged(float volume) {
  audio().SetMusicVolume(volume);
  saveSettings();
}

void LodgeOptionsMenuRenderer::SoundVolumeChanged(float volume) {
  audio().SetSFXVolume(volume);
  saveSettings();
}

void LodgeOptionsMenuRenderer::MusicValueChanged(bool isOn) {
  musicVolumeSlider->SetInteractable(isOn);
  // The toggle says whether music is on and the model whether it is muted, hence the negation here
  // and in showAudioSettings.
  audio().SetMusicMuted(!isOn);
  saveSettings();
}

void LodgeOptionsMenuRenderer::SoundValueChanged(bool isOn) {
  soundVolumeSlider->SetInteractable(isOn);
  audio().SetSFXMuted(!isOn);
  saveSettings();
}

// Needs the controller that Show finds.
amber::AudioPreferencesModel& LodgeOptionsMenuRenderer::audio() const { return *controller->Model(); }

void LodgeOptionsMenuRenderer::showAudioSettings() {
  // Set without notifying, since showing the stored values is not a change by the player and
  // should not come back through the handlers to be saved.
  MusicMuted->SetIsOnWithoutNotify(!audio().MusicMuted());
  musicVolumeSlider->SetInteractable(!audio().MusicMuted());
  musicVolumeSlider->SetValueWithoutNotify(audio().MusicVolume());
  SoundsMuted->SetIsOnWithoutNotify(!audio().SFXMuted());
  soundVolumeSlider->SetInteractable(!audio().SFXMuted());
  soundVolumeSlider->SetValueWithoutNotify(audio().SFXVolume());
}

void LodgeOptionsMenuRenderer::saveSettings() const {
  if (controller) {
    audio().Save();
  }
}

// A message of nothing but spaces says nothing, and would only fill the service's records.
bool LodgeOptionsMenuRenderer::hasMessage() const { return !runtime::unicode::Trim(input->Text()).empty(); }

void LodgeOptionsMenuRenderer::SendFeedback() {
  if (!hasMessage()) return;
  // The data is gathered before the request starts, so typing during the wait does not alter what
  // is sent.
  CommandUtil::Execute(sendFeedback(gatherFeedback()));
}

LodgeOptionsMenuRenderer::FeedbackData LodgeOptionsMenuRenderer::gatherFeedback() const {
  FeedbackData data = FeedbackData::FromThisDevice();
  data.text = input->Text();
  // Any option other than the user report counts as plain feedback.
  data.feedbackType = feedbackTypeDropdown->Value() == kUserReportOption ? "UserReport" : "Feedback";
  if (isLoggedIn) {
    data.AddRememberedUser();
  } else {
    // "Guest" stands in when the email field is empty or the menu has none.
    data.email = email && !email->Text().empty() ? email->Text() : "Guest";
  }
  return data;
}

std::shared_ptr<SubmitWWWPostingJSON> LodgeOptionsMenuRenderer::PostHFIFeedback(const FeedbackData& data) {
  // Nothing puts a slash between the setting and the path, so the setting has to end in one. The
  // deletion request below brings its own.
  const std::string url = Prefs().NotificationURL.Get() + "submitfeedback?client=" + ClientVersion::Client();
  const WebRequestOptions options{.headers = {{"X-API-Key", Prefs().FeedbackNotificationAPIKey.Get()}}};
  return Make<SubmitWWWPostingJSON>(url, data, options);
}

// Takes the data by value because the routine outlives the call that started it, and a reference
// to the caller's temporary would dangle.
Routine LodgeOptionsMenuRenderer::sendFeedback(FeedbackData data) {
  const Failable post = WhileThePlayerWaits(PostHFIFeedback(data));
  co_yield post;

  // The status counts only once the wait above is over. Every kind of failure gets the same
  // timeout message, and the menu closes either way.
  if (post->Status().Failed()) {
    Push<ErrorDialog>().WithMessage(L::LT("dialogmessages.feedback.timeout"));
  } else {
    Push<OkDialog>().WithMessage(L::LT("dialogmessages.feedback.success"), L::LT("success"));
  }
  Hide();
}

void LodgeOptionsMenuRenderer::LogIn() {
  Finder::FindOrThrow<LodgeMainMenu>().HandleLogin();
  Hide();
}

void LodgeOptionsMenuRenderer::ChangeUser() {
  // The form is switched to changing the user before LogIn brings it up.
  Finder::FindOrThrow<LoginForm>().ToChangeUser();
  LogIn();
}

void LodgeOptionsMenuRenderer::DeleteAccount() { CommandUtil::Execute(runDeleteAccountFlow()); }

Routine LodgeOptionsMenuRenderer::runDeleteAccountFlow() {
  const Ref<ConfirmOrCancelDialog> question = Finder::FindOrThrow<ConfirmOrCancelDialog>();
  co_yield question->WithMessage("deleteaccount.confirm.message", "deleteaccount.confirm.button")
      .CannotBeUndone("deleteaccount.title")
      .ShowUntilResolved();
  // Anything but a clear yes ends the flow before a request is made.
  if (question->Result != true) co_return;

  const std::string url = Prefs().PlatformAuthURL.Get() + "/account/v2/requestaccountdelete";
  const WebRequestOptions options{.headers = PlatformProvider::TokenHeaders()};
  const Failable deletion = WhileThePlayerWaits(Make<HfiWebRequestCommand>(url, options));
  co_yield deletion;

  // On failure nothing local is forgotten and the menu stays open, so the player is still signed
  // in and can try again.
  if (deletion->Status().Failed()) {
    Push<ErrorDialog>().WithMessage(L::LT("deleteaccount.failed.message"),
                                    L::LT("deleteaccount.failed.title"));
    co_return;
  }
  // Comes only after the request has succeeded, because it drops the account whose token headers
  // the request carried.
  ForgetAccount();
  // The lobby and the chat are of no use without an account.
  Finder::FindOrThrow<LodgeMainMenu>().Event_HideOpenSections();
  Hide();
  Push<OkDialog>().WithMessage(L::LT("deleteaccount.complete.message"));
}

}  // namespace ldg::menus
