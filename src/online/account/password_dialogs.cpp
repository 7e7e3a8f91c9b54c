/*
 * Drives the dialogs for changing a password and for asking for a recovery mail. Changing checks
 * the fields on each edit, sends the command behind a blocking spinner, and stores the new
 * password once the service has accepted it. Recovery sends its command without waiting and moves
 * straight on to a notice.
 */
#include "online/account/password_dialogs.h"

#include <utility>

#include "foundation/text/l.h"
#include "input/module/event_system_extensions.h"
#include "online/account/input_rules.h"
#include "online/account/login_messages.h"
#include "online/account/password_commands.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/status/spinner.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {

namespace {

using online::InputRules::IsEmail, online::InputRules::IsPassword;

constexpr const char* kNotChangedTitle = "dialogmessages.changepassword.failed.title";

/// The message and the title that tell why the password was not changed. Without an answer from the
/// service, the change may still have reached it, and the player is told that the new password may hold.
std::pair<const char*, const char*> KeysOfFailure(const std::string& body) {
  // No "message" member counts as no answer, so an empty body ends up here too.
  const std::optional<std::string> message = online::LoginMessages::MemberOfBody(body, "message");
  if (!message) {
    return {"dialogmessages.changepassword.unanswered", "dialogmessages.changepassword.unanswered.title"};
  }
  // The match is on the service's exact wording. "Invalid username/password" blames the old
  // password, and any other message is shown as a breach of the password policy; both share one
  // title.
  return {*message == "Invalid username/password" ? "dialogmessages.login.errors.invalidlogin"
                                                  : ChangePasswordDialog::passwordPolicy,
          kNotChangedTitle};
}

}  // namespace

void ChangePasswordDialog::Start() {
  for (const auto& input : {oldPassword, password1, password2}) {
    input->onValueChanged.AddListener(this, &ChangePasswordDialog::validate);
  }
}

Routine ChangePasswordDialog::Show() {
  for (const auto& input : {oldPassword, password1, password2}) {
    input->SetText("");
  }
  // Hidden after the fields are cleared, so that neither marks from an earlier visit nor those of
  // a `validate` run by the clearing remain.
  invalidPasswordIcon->SetActive(false);
  retypeInvalidPasswordIcon->SetActive(false);
  co_yield DialogRenderer::Show();
  button->SetInteractable(canChange());
}

void ChangePasswordDialog::validate() {
  invalidPasswordIcon->SetActive(!IsPassword(password1->Text()));
  retypeInvalidPasswordIcon->SetActive(!isRetyped());
  button->SetInteractable(canChange());
}

bool ChangePasswordDialog::isRetyped() const {
  // Two equal texts are not enough: a pair that breaks the password rule still counts as not
  // retyped, so both icons show.
  return password1->Text() == password2->Text() && IsPassword(password2->Text());
}

bool ChangePasswordDialog::canChange() const { return !oldPassword->Text().empty() && isRetyped(); }

Routine ChangePasswordDialog::changePassword() {
  // Copied before the wait, so that the password remembered at the end is the one that was sent,
  // whatever the field holds by then.
  const std::string password = password1->Text();
  // `ChangePassword` can be called whatever state the button is in, so the rule is checked again
  // before anything is sent.
  if (!IsPassword(password)) {
    Push<ErrorDialog>().WithMessage(L::LT("dialogmessages.changepassword.failure", L::LT(passwordPolicy)),
                                    L::LT(kNotChangedTitle));
    co_return;
  }

  const auto change = Make<ChangePasswordCommand>(oldPassword->Text(), password);
  const Failable attempt = WithSpinner(change, QivSpinner::Type::Blocking);
  co_yield attempt;
  if (attempt->Status().Failed()) {
    // The body is read from the command itself, as `attempt` is the spinner's wrapper around it
    // and is asked just for the status.
    const auto [message, title] = KeysOfFailure(change->ErrorMessage());
    Push<ErrorDialog>().WithMessage(L::LT(message), L::LT(title));
    co_return;
  }
  // Reached after a success alone; a refused change leaves the remembered password as it was.
  Prefs().RememberedPassword.Set(password);
  Goto<OkDialog>()
      .WithMessage(L::LT("dialogmessages.changepassword.success"), L::LT("success"))
      .ThenContinueTo<DefaultDialogRenderer>();
}

void ResetPasswordDialog::SetEmail(std::string text) { email->SetText(std::move(text)); }

Routine ResetPasswordDialog::Show() {
  co_yield DialogRenderer::Show();
  isModal = true;
}

void ResetPasswordDialog::Hide() {
  email->SetText("");
  DialogRenderer::Hide();
}

void ResetPasswordDialog::ResetPassword() {
  if (!IsEmail(email->Text())) return;
  // Not awaited: the notice below comes up while the request may still be running.
  CommandUtil::Execute(Make<ResetPasswordCommand>(email->Text()));
  const auto title = successTitleLocKey.empty() ? ConfirmDialog::Text() : L::LT(successTitleLocKey);
  Goto<OkDialog>().WithMessage(L::LT("dialogmessages.resetpassword.info"), title);
}

void ResetPasswordDialog::Update() {
  // While a gamepad is in use the button keeps its state, and the check in `ResetPassword` is what
  // stops a malformed address.
  if (Visible() && !hfi::core::input::IsGamepadInUse()) {
    resetPassword->SetInteractable(IsEmail(email->Text()));
  }
}

}  // namespace qiv::src::menus
