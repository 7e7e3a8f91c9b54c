#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/text/l.h"
#include "online/account/login_actions.h"
#include "shell/vocabulary.h"

namespace runtime {
class Button;
class InputField;
class Label;
}  // namespace runtime

namespace qiv::src::menus {

/// Signs in, registers, and has the terms accepted. A screen that needs a player shows this form and makes
/// itself the form's `ContinueTo`: somebody who is signed in passes straight through.
class LoginForm : public DialogRenderer {
 public:
  Routine Show() override;
  void Hide() override;
  /// Until it next hides, the form also opens for somebody who is signed in, and opens empty.
  LoginForm& ToChangeUser();

  void Login() { CommandUtil::Execute(logIn()); }
  void PlayOffline() { Login(); }
  /// With the remembered credentials, if there are any and no sign-in is under way. It shows nothing.
  void SilentLogin();
  void Register() { CommandUtil::Execute(registerAccount()); }

  void ToLoginForm();
  void ToNewAccountForm();
  void ForgotPassword();
  void Back() { GoBack(); }
  void Event_LoginOrRegister();
  /// Does not hide the form.
  void Event_CancelLogin() { loginCanceledActions.RunAndDropOneShots(); }

  /// With `resetAfterClose` the action runs once at most, and is dropped when the form hides.
  void RegisterPostLoginAction(LoginAction action, bool resetAfterClose);
  void RegisterLoginFailedAction(LoginAction action, bool resetAfterClose);
  void RegisterLoginCanceledAction(LoginAction action, bool resetAfterClose);

  bool WaitingForEULA() const;
  /// The latest sign-in, or null.
  const std::shared_ptr<Command>& CurrentLoginCommand() const { return *currentLoginCommand; }

  Ref<runtime::InputField> emailInput;
  Ref<runtime::InputField> usernameInput;
  Ref<runtime::InputField> passwordInput;
  Ref<runtime::InputField> retypePasswordInput;
  Ref<SceneObject> invalidEmailIcon;
  Ref<SceneObject> invalidPasswordIcon;
  Ref<SceneObject> mismatchedPasswordIcon;
  Ref<runtime::Label> errorField;
  Ref<runtime::Button> loginButton;
  Ref<runtime::Button> registerButton;
  /// Only the one of the current mode is enabled.
  Ref<Component> loginFormSubmit;
  Ref<Component> registrationFormSubmit;
  /// These two may be missing.
  Ref<runtime::Label> titleLabel;
  Ref<runtime::Label> passwordRules;

  std::string client;
  bool loginRequiresEULA = false;
  bool returnToDefaultPostError = true;
  bool hideDialogOnLoginSuccess = false;

 private:
  enum class Mode { Login, NewAccount };
  enum class Manner { Shown, Silent };

  static constexpr const char* invalidEmailError = "login.error.invalidEmail";
  static constexpr const char* invalidPasswordError = "login.error.invalidPassword";
  static constexpr const char* invalidPasswordMatch = "login.error.passwordMismatch";

  /// What the error field shows: the key, null for nothing, and the texts' revision that it was read in.
  const char* shownError = nullptr;
  std::optional<L::Revision> shownErrorRevision;

  void Start() override { SilentLogin(); }
  /// Marks what is wrong with the fields, and lets the buttons be pressed once they may.
  void Update() override;
  /// Looks the text up only when the error or the language has changed since it was last shown.
  void showError(const char* key);
  bool isEmailValid() const;
  bool isLoginValid() const;
  bool isRegisterValid() const;
  static bool isPasswordValid(const std::string& password);

  void typeInto(const Ref<runtime::InputField>& field);
  void setMode(Mode mode, const char* titleKey);
  bool isSigningIn() const;
  bool mustAsk() const;
  Routine resetAfterHide();

  Routine logIn();
  Routine logInSilently();
  Routine registerAccount();
  /// Without an answer the account may have been made all the same, and making it again would be refused:
  /// the player is told so, and the form turns to signing in with what they typed.
  void offerSignIn();
  void onLoginFailed(const ErrorInfo& failure);
  Routine returnToDefault();
  Routine RequestEULAIFNeeded(Manner manner);
  Routine askForTerms();
  Routine abandonLogin();

  Transient<std::shared_ptr<Command>> currentLoginCommand;
  LoginActions postLoginActions;
  LoginActions loginFailedActions;
  LoginActions loginCanceledActions;
  bool changingUser = false;
  /// The step after the sign-in has moved the dialogs on, so `Show` must not.
  bool redirected = false;
  bool registering = false;
};

/// Asks before signing the player out. The e-mail address stays remembered, for the next sign-in.
class LogOutConfirmation : public DialogRenderer {
 public:
  void LogOut();
};

}  // namespace qiv::src::menus

namespace AccountUtils {

/// Whether a token is held and its account has been set up. Throws when there is no `AccountProvider`.
bool IsLoggedIn();

}  // namespace AccountUtils
