/*
 * Decides whether the sign-in form has to open, and runs its fields, modes and buttons while it is
 * up. Show first waits for a sign-in that is already under way, then either opens the form or
 * moves on to the next dialog, unless the end of that sign-in has moved on already. Update checks
 * the fields again while the form is shown and sets icons, buttons and error text from them. Hide
 * empties the fields at once, but forgets the target and the one-shot actions a frame later.
 */
#include "online/account/login_form.h"

#include "engine/app/hfi_application.h"
#include "foundation/commands/interruption.h"
#include "foundation/commands/wait_commands.h"
#include "foundation/text/l.h"
#include "input/context/context_creators.h"
#include "online/account/input_rules.h"
#include "online/account/password_dialogs.h"
#include "online/session/lobby_session_provider.h"
#include "platform/vocabulary.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"
#include "shell/status/spinner.h"
#include "storage/account/account_provider.h"
#include "storage/settings/prefs.h"

// Both halves are needed: a token can be held before its account is set up. Without a token the
// account provider is not looked up.
bool AccountUtils::IsLoggedIn() {
  return IsValid(PlatformProvider::Token()) && hfi::core::account::AccountProvider::Find().Initialized();
}

namespace qiv::src::menus {

namespace {

namespace InputRules = online::InputRules;
using hfi::core::session::SessionProvider;

// The longest that Show holds the player behind the blocking spinner before it decides with what
// it knows.
constexpr double kWaitForLoginSeconds = 10;

bool IsSessionOpening() {
  const auto session = Finder::TryFind<boardgames::chat::LobbySessionProvider>();
  return session && session->Connecting();
}

bool IsUsable(const runtime::Button& button) {
  return button.IsActiveAndEnabled() && button.IsInteractable();
}

}  // namespace

Routine LoginForm::Show() {
  // Cleared before the first wait, because a silent sign-in that ends during the waits below sets
  // it again through RequestEULAIFNeeded.
  redirected = false;
  GetViewModel();
  // Callers choose where to continue after they have started this.
  co_yield NextFrame();

  // Covers the sign-in command and the lobby session that may still be connecting. The reference
  // is tested first, so the wait also ends when the form is gone.
  const auto isBusy = [self = Ref(this)] { return self && (self->isSigningIn() || IsSessionOpening()); };
  if (isBusy()) {
    using hfi::core::commands::InterruptAfter, hfi::core::commands::While;
    co_yield WithSpinner(InterruptAfter(Make<While>(isBusy), kWaitForLoginSeconds),
                         QivSpinner::Type::Blocking);
  }

  // Judged only after the wait, since a silent sign-in may just have succeeded, failed or moved
  // the dialogs on.
  if (mustAsk()) {
    co_yield DialogRenderer::Show();
    ToLoginForm();
  } else if (!redirected) {
    ContinueOrGoto<DefaultDialogRenderer>();
  }
}

// The order matters. Changing the user or not being signed in opens the form even when redirected
// is set, as it is after a failed silent sign-in too. Only for a signed-in player does redirected
// win over a missing session or network.
bool LoginForm::mustAsk() const {
  if (changingUser || !AccountUtils::IsLoggedIn()) return true;
  if (redirected) return false;
  return !SessionProvider::Find().Initialized() ||
         !hfi::core::Engine::HFI::HFIApplication::NetworkAvailable();
}

bool LoginForm::isSigningIn() const { return *currentLoginCommand && !(*currentLoginCommand)->Completed(); }

void LoginForm::Hide() {
  DialogRenderer::Hide();
  for (const auto& input : {emailInput, usernameInput, passwordInput, retypePasswordInput}) {
    input->SetText("");
  }
  // Not reset here, so that code which goes on in the same frame after Hide still finds
  // ContinueTo, changingUser and the one-shot actions.
  StartRoutine(resetAfterHide());
}

// Permanent actions survive this; only those registered with resetAfterClose go.
Routine LoginForm::resetAfterHide() {
  co_yield NextFrame();
  SetContinueTo(nullptr);
  changingUser = false;
  postLoginActions.DropOneShots();
  loginFailedActions.DropOneShots();
  loginCanceledActions.DropOneShots();
}

LoginForm& LoginForm::ToChangeUser() {
  changingUser = true;
  return *this;
}

void LoginForm::ToLoginForm() {
  // Both fields belong to the other mode. A leftover in the second password field would be
  // reported by Update as a mismatch.
  usernameInput->SetText("");
  retypePasswordInput->SetText("");
  emailInput->SetText(changingUser ? "" : Prefs().RememberedUser.Get());
  passwordInput->SetText(changingUser ? "" : Prefs().RememberedPassword.Get());
  // With the address remembered, the password is what is left to type.
  typeInto(emailInput->Text().empty() ? emailInput : passwordInput);
  // A successful registration leaves this set, which keeps the register button off until the form
  // returns to signing in.
  registering = false;
  setMode(Mode::Login, changingUser ? "login.title.change.user" : "login.title.log.in");
}

void LoginForm::ToNewAccountForm() {
  emailInput->SetText("");
  passwordInput->SetText("");
  typeInto(emailInput);
  setMode(Mode::NewAccount, "login.title.create.account");
}

void LoginForm::typeInto(const Ref<runtime::InputField>& field) {
  hfi::core::input::StartKeysAt(field->sceneObject(), field);
  // A click on the other mode's button leaves no field selected; the keys go on where the new mode starts.
  if (Visible()) field->ActivateInputField();
}

// Switches the animation, the submit component and the optional labels together. The fields are
// left alone; the callers fill or empty them.
void LoginForm::setMode(Mode mode, const char* titleKey) {
  const bool isNewAccount = mode == Mode::NewAccount;
  animator->SetBool("NewAccount", isNewAccount);
  loginFormSubmit->SetEnabled(!isNewAccount);
  registrationFormSubmit->SetEnabled(isNewAccount);
  if (titleLabel) {
    titleLabel->SetText(L::LT(titleKey));
  }
  if (passwordRules) {
    passwordRules->sceneObject().SetActive(isNewAccount);
  }
}

void LoginForm::ForgotPassword() { Push<ResetPasswordDialog>().SetEmail(emailInput->Text()); }

// Acts as a press on whichever button can be pressed now, the login button first. It does nothing
// when neither is active and interactable, so it cannot get round the checks in Update.
void LoginForm::Event_LoginOrRegister() {
  if (IsUsable(*loginButton)) {
    loginButton->onClick.Invoke();
  } else if (IsUsable(*registerButton)) {
    registerButton->onClick.Invoke();
  }
}

void LoginForm::RegisterPostLoginAction(LoginAction action, bool resetAfterClose) {
  postLoginActions.Add(std::move(action), resetAfterClose);
}

void LoginForm::RegisterLoginFailedAction(LoginAction action, bool resetAfterClose) {
  loginFailedActions.Add(std::move(action), resetAfterClose);
}

void LoginForm::RegisterLoginCanceledAction(LoginAction action, bool resetAfterClose) {
  loginCanceledActions.Add(std::move(action), resetAfterClose);
}

void LoginForm::Update() {
  // Hiding empties the fields, which would be found wrong in their turn while the form fades out.
  if (!IsShown()) return;
  const std::string& password = passwordInput->Text();
  const std::string& retyped = retypePasswordInput->Text();
  // An empty address is not marked, though it still keeps both buttons off.
  const bool isEmailWrong = !emailInput->Text().empty() && !isEmailValid();
  // Waits for something in the second field, so typing the first password does not yet count as a
  // mismatch.
  const bool isMismatch = !retyped.empty() && retyped != password;
  const bool isPasswordWrong = isMismatch || !isPasswordValid(password);

  invalidEmailIcon->SetActive(isEmailWrong);
  mismatchedPasswordIcon->SetActive(isMismatch);
  invalidPasswordIcon->SetActive(isPasswordWrong);
  // Signing in asks only for two filled fields. The address and password rules bind the register
  // button alone.
  loginButton->SetInteractable(isLoginValid());
  registerButton->SetInteractable(isRegisterValid());

  // Several icons can show at once, but there is one line of text: the address comes first, then
  // the mismatch, then the password rules.
  if (isEmailWrong) {
    showError(invalidEmailError);
  } else if (isMismatch) {
    showError(invalidPasswordMatch);
  } else {
    showError(isPasswordWrong ? invalidPasswordError : nullptr);
  }
}

void LoginForm::showError(const char* key) {
  const L::Revision revision = L::CurrentRevision();
  // Comparing pointers is enough, as the callers pass null or one of the class's constants. The
  // revision starts empty, so the first call writes the field even for null.
  if (key == shownError && shownErrorRevision == revision) return;
  errorField->SetText(key ? L::LT(key) : "");
  shownError = key;
  shownErrorRevision = revision;
}

bool LoginForm::isEmailValid() const { return InputRules::IsEmail(emailInput->Text()); }

bool LoginForm::isLoginValid() const { return !emailInput->Text().empty() && !passwordInput->Text().empty(); }

// The registering flag keeps a second request from being sent while the first is under way.
bool LoginForm::isRegisterValid() const {
  const std::string& password = passwordInput->Text();
  return !registering && isEmailValid() && !usernameInput->Text().empty() && !password.empty() &&
         password == retypePasswordInput->Text() && isPasswordValid(password);
}

bool LoginForm::isPasswordValid(const std::string& password) { return InputRules::IsPassword(password); }

void LogOutConfirmation::LogOut() {
  SessionProvider::Find().Logout();
  // A session that is not open does not take the account with it.
  hfi::core::account::AccountProvider::Find().Clear();
  Finder::FindOrThrow<PlatformProvider>().Leave();
  // Without these two the next start of a LoginForm would sign the same player in again through
  // SilentLogin.
  Prefs().RememberedPassword.Set("");
  Prefs().RememberAutoLogin.Set(false);
  ContinueOrHide();
}

}  // namespace qiv::src::menus
