// The part of LoginForm that talks to the services.

#include "content/notifications/notifications.h"
#include "content/web/web_request_command.h"
#include "foundation/commands/decorators.h"
#include "foundation/commands/interruption.h"
#include "foundation/logging/debug.h"
#include "foundation/text/l.h"
#include "online/account/eula_renderer.h"
#include "online/account/login_form.h"
#include "online/account/login_messages.h"
#include "online/account/qiv_login.h"
#include "online/account/remembered_player.h"
#include "runtime/net/url.h"
#include "runtime/ui/widgets/input_field.h"
#include "serialization/session/session_provider.h"
#include "shell/dialogs/app_dialogs.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/startup/load_async_data_with_logging.h"
#include "shell/status/spinner.h"
#include "storage/account/account_provider.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {

namespace {

namespace LoginMessages = online::LoginMessages;
namespace RememberedPlayer = online::RememberedPlayer;
using hfi::core::commands::InterruptAfter, hfi::core::commands::ThenMaybe;

// Limits a whole attempt, the loading of the notifications included, and not each step of it.
constexpr double kTimeLimitSeconds = 30;
constexpr float kLoadingLogSeconds = 5;

Routine LoadNotifications() {
  auto& notifications = Finder::FindOrThrow<hfi::core::notifications::Notifications>();
  return Make<LoadAsyncDataWithLogging>(kLoadingLogSeconds,
                                        hfi::core::data::LoadAsyncData::Holders{notifications});
}

// Forgets the player on this device, the account data and the token. IsLoggedIn depends on the
// last two. A scene without a PlatformProvider is accepted here, unlike in LogOutConfirmation.
void ClearAccountState() {
  RememberedPlayer::Clear();
  hfi::core::account::AccountProvider::Find().Clear();
  if (const auto provider = Finder::TryFind<PlatformProvider>()) {
    provider->Disconnect(/*clearToken=*/true);
  }
}

// Sent without waiting for an answer, and not at all without a token, which supplies the account
// ID. The path speaks of opting out, yet the value is not inverted: true goes out as
// receiveMarketingEmails=True.
void SendMarketingChoice(bool wantsNews) {
  const auto& token = PlatformProvider::Token();
  if (!token) return;
  CommandUtil::Execute(Make<hfi::core::networking::commands::HfiWebRequestCommand>(runtime::Format(
      "{0}/account/v2/setmarketingoptout?accountID={1}&receiveMarketingEmails={2}",
      Prefs().PlatformAuthURL.Get(), runtime::EscapeUrl(token->AccountID()), wantsNews ? "True" : "False")));
}

}  // namespace

// Does nothing if automatic sign-in is off, an attempt is still running or a session is already
// open, so a second LoginForm that starts later does not sign in again.
void LoginForm::SilentLogin() {
  if (!Prefs().RememberAutoLogin.Get() || isSigningIn()) return;
  if (!hfi::core::session::SessionProvider::Find().Initialized()) {
    CommandUtil::Execute(logInSilently());
  }
}

Routine LoginForm::logInSilently() {
  // Reads the preferences and not the fields, and so has nothing to save afterwards.
  const auto login = Make<QivLogin>(Prefs().RememberedUser.Get(), Prefs().RememberedPassword.Get(), client);
  *currentLoginCommand = WithSpinner(InterruptAfter(ThenMaybe(login, LoadNotifications), kTimeLimitSeconds),
                                     QivSpinner::Type::NonBlocking);
  // Stored before it is awaited, so that isSigningIn reports it at once and Show can wait for it.
  co_yield *currentLoginCommand;
  co_yield RequestEULAIFNeeded(Manner::Silent);
}

Routine LoginForm::logIn() {
  // Copied now, because the fields can change or be emptied by Hide before the attempt ends.
  const std::string email = emailInput->Text();
  const std::string password = passwordInput->Text();
  const auto login = Make<QivLogin>(email, password, client);
  // Holds the command itself, since the screen name and its ID are read only when this runs, after
  // the sign-in.
  const auto remember = [email, password, login] {
    RememberedPlayer::Save({email, password, login->Screenname(), login->ScreennameID()});
  };
  // Sign-in, saving, then notifications, all under one limit. A sign-in of 5 seconds followed by a
  // load of 26 is cut off at 30 and counts as failed, although the player is signed in.
  const Failable steps = ThenMaybe(ThenMaybe(login, remember), LoadNotifications);
  const Failable attempt = WithSpinner(InterruptAfter(steps, kTimeLimitSeconds), QivSpinner::Type::Blocking);
  *currentLoginCommand = attempt;
  co_yield attempt;

  // The failure is handled first, because a refusal clears the saved player. Saving before that
  // would be undone, and saving afterwards happens only if the player is still signed in.
  if (attempt->Status().Failed()) {
    onLoginFailed(attempt->Status());
    // When only a later step has stalled, the menus need the player's name all the same.
    if (AccountUtils::IsLoggedIn()) {
      remember();
    }
  }
  if (hideDialogOnLoginSuccess && AccountUtils::IsLoggedIn()) {
    Hide();
  }
  // Also reached after a failure, where it only sets redirected unless the player is signed in.
  co_yield RequestEULAIFNeeded(Manner::Shown);
}

// Sorts a failure into four cases: a client that is too old, refused credentials, a failure with a
// known message, and an unknown one. The first ends here, without the failure actions or the
// return to the default dialog.
void LoginForm::onLoginFailed(const ErrorInfo& failure) {
  Logging::Debug::LogFormat("LoginForm.orElse: {0}", failure.Code);
  if (failure.Code == LoginMessages::kClientTooOld) {
    Push<UpgradeDialog>();
    return;
  }
  // An outage such as 503 skips this, so the remembered credentials outlast it and can be tried
  // again.
  if (LoginMessages::IsRefusal(failure)) {
    ClearAccountState();
    // The password typed again replaces the refused one, where it was added to its end unseen.
    passwordInput->SetText("");
  }

  // For example, 503 has a text of its own. 500 has none: a signed-in player hears nothing of it,
  // anybody else gets the general message and the cause is logged.
  const std::optional<std::string> key = LoginMessages::KeyOfLoginFailure(failure);
  if (!key) {
    // Only a later step has failed; the player is signed in all the same.
    if (AccountUtils::IsLoggedIn()) return;
    const std::string cause = failure.Exception ? ", " + runtime::MessageOf(failure.Exception) : "";
    Logging::Debug::LogErrorFormat("Got unexpected login failure: {0}{1}", failure.Code, cause);
  }
  loginFailedActions.RunAndDropOneShots();
  Push<ErrorDialog>().WithMessage(L::LT(key.value_or(LoginMessages::kUnexpectedFailure)),
                                  L::LT("dialogmessages.login.failed.title"));
  if (returnToDefaultPostError) {
    // Runs on its own, so that the sign-in routine does not wait for the player to close the
    // error.
    StartRoutine(returnToDefault());
  }
}

Routine LoginForm::returnToDefault() {
  const Ref<ErrorDialog> error = Finder::FindOrThrow<ErrorDialog>();
  // The dialog may not be up yet, and a wait for it to hide could then end at once.
  co_yield WaitUntil([error] { return error->Visible(); });
  co_yield error->WaitUntilHidden();
  Goto<DefaultDialogRenderer>();
}

bool LoginForm::WaitingForEULA() const {
  return loginRequiresEULA && AccountUtils::IsLoggedIn() && !Prefs().AcceptedEULA.Get();
}

// The common end of both kinds of sign-in. If the terms are still open, a silent sign-in is given
// up, as it may show nothing, while a shown one asks. Otherwise a signed-in player goes on to the
// target, and then the actions run.
Routine LoginForm::RequestEULAIFNeeded(Manner manner) {
  // Set before anything else, so that a Show still waiting for this sign-in does not move the
  // dialogs a second time.
  redirected = true;
  if (WaitingForEULA()) {
    co_yield manner == Manner::Silent ? abandonLogin() : askForTerms();
  } else if (AccountUtils::IsLoggedIn()) {
    if (ContinueTo()) {
      Goto(*ContinueTo());
    }
    postLoginActions.RunAndDropOneShots();
  }
}

// Replaces the form with the terms and finishes the sign-in according to the answer. Accepting
// runs the success actions and then goes to the target; declining runs the cancel actions, then
// the failure actions, and signs the player out.
Routine LoginForm::askForTerms() {
  // Hiding the form forgets all of these.
  const Ref<DialogRenderer> next = ContinueTo();
  // Whole copies, one-shots included. Plain Run is enough on them, as the hidden form drops its
  // own one-shots.
  const LoginActions whenAccepted = postLoginActions;
  const LoginActions whenCanceled = loginCanceledActions;
  const LoginActions whenFailed = loginFailedActions;

  const Ref<EulaRenderer> terms = Finder::FindOrThrow<EulaRenderer>();
  Hide();
  // Whoever accepted them before on this device must not count for this player.
  terms->TermsAccepted = false;
  const RoutineHandle shown = CommandUtil::Execute(terms->ShowWithLoginRequirements(/*forceTop=*/true));
  // The acceptance is kept as it is given: a window closed while the terms fade out must not lose it, or the
  // next start would sign the player out to ask again.
  co_yield WaitUntil([&] { return terms->TermsAccepted || !shown.IsRunning(); });
  if (terms->TermsAccepted) {
    Prefs().AcceptedEULA.Set(true);
  }
  // The dialog must have closed before anything moves on, or the next one would open while the
  // terms are still fading out.
  co_yield WaitUntil([&] { return !shown.IsRunning(); });
  if (!terms->TermsAccepted) {
    whenCanceled.Run();
    whenFailed.Run();
    co_yield abandonLogin();
    co_return;
  }

  whenAccepted.Run();
  SendMarketingChoice(terms->UpdatesRequested);
  if (next) {
    Goto(*next);
  }
}

// Undoes a sign-in whose terms were not accepted. The remembered player goes first, so that the
// next start has no credentials to try.
Routine LoginForm::abandonLogin() {
  RememberedPlayer::Clear();
  // It is refused, but first drops the token and the player's lists.
  co_yield Make<QivLogin>("", "", client);
}

void LoginForm::offerSignIn() {
  // ToLoginForm overwrites both fields with the remembered values or with nothing, so what was
  // typed is taken before and put back after.
  const std::string email = emailInput->Text();
  const std::string password = passwordInput->Text();
  ToLoginForm();
  emailInput->SetText(email);
  passwordInput->SetText(password);
  // ToLoginForm chose the field before the address was put back, and may have chosen the address.
  typeInto(passwordInput);
  Push<ErrorDialog>().WithMessage(L::LT("dialogmessages.registration.unanswered"),
                                  L::LT("dialogmessages.registration.unanswered.title"));
}

// Registers with what was typed, waits until the player has closed the thanks, and then signs in
// through the ordinary path. The address serves as the account's user name, and the username field
// as the screen name.
Routine LoginForm::registerAccount() {
  using namespace hfi::core::account;
  registering = true;
  const RegistrationRequest request{.PlatformUrl = Prefs().PlatformAuthURL.Get(),
                                    .Client = client,
                                    .Username = emailInput->Text(),
                                    .Fullname = "",
                                    .Password = passwordInput->Text(),
                                    .ScreenName = usernameInput->Text()};
  const auto registration =
      Make<RegisterNewPlatformAccount>(request, TextLocalization::Locale::en_US, /*getErrorDetails=*/true);
  const Failable attempt =
      WithSpinner(InterruptAfter(registration, kTimeLimitSeconds), QivSpinner::Type::Blocking);
  co_yield attempt;

  // Three outcomes: the service explained its refusal, the request never left, or nobody knows.
  // Only in the last may the account exist, so only there does the form turn to signing in.
  if (attempt->Status().Failed()) {
    registering = false;
    if (const auto& details = registration->ErrorDetails()) {
      Push<ErrorDialog>().WithMessage(LoginMessages::TextOfRegistrationFailure(*details),
                                      L::LT("dialogmessages.registration.failed.title"));
    } else if (hfi::core::networking::commands::NeverSent(attempt->Status())) {
      Push<ErrorDialog>().WithMessage(L::LT("dialogmessages.registration.authunavailable"),
                                      L::LT("dialogmessages.registration.failed.title"));
    } else {
      offerSignIn();
    }
    co_return;
  }
  auto& thanks = Finder::FindOrThrow<OkDialog>();
  thanks.WithMessage(L::LT("dialogmessages.registration.thanksnewaccount"), L::LT("success"));
  co_yield thanks.Show();
  co_yield thanks.WaitUntilHidden();
  // Reads the address and password from the fields again, so the form must still hold them at this
  // point.
  Login();
}

}  // namespace qiv::src::menus
