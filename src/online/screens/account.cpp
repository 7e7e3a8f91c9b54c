/*
 * Builds the dialogs of the player's account: signing in or registering, the terms, the two
 * password dialogs, logging out and the thanks after registering. Each builder lays out widgets,
 * hands those that matter to the dialog's component and binds buttons and fields to its methods;
 * what happens after a press is up to that component. Login and registration are one form, whose
 * animator holds the mode as a bool that shows and hides the parts. Fields are linked so that
 * Enter leads through them to the end of the form.
 */
#include "online/screens/account.h"

#include "input/navigation/advanced_selectable_navigation.h"
#include "input/widgets/text_field_helpers.h"
#include "online/account/password_dialogs.h"
#include "shell/screens/kit.h"

namespace online {
namespace {

using namespace qiv::src::menus;
using namespace theme;
using FieldWidget = Widget<runtime::PlainInputField>;

// Shared by the two dialogs that put two fields side by side, the login form and the password
// change.
constexpr float kFormWidth = 620;
// Higher than the warning icon of 16, so a caption keeps its height when the icon appears.
constexpr float kCaptionHeight = 20;
constexpr int kLongestEmail = 254;
constexpr int kLongestScreenName = 32;
// A bool of the login form's animator: set for registration, clear for login. Widgets refer to it
// by name, and the handlers of Enter read it.
constexpr const char* kNewAccount = "NewAccount";

/// A column for one field, whose caption has room for a warning sign.
struct Entry {
  // The caption is made inside the column, so `column` has to stay declared before `caption`:
  // members are initialised in the order of their declaration. An Entry only holds handles. It may
  // go as soon as its field is made, as in BuildResetPassword, while the widgets stay in the
  // scene.
  Entry(Box parent, const Words& name, std::string objectName)
      : column(parent.Column(4).Named(std::move(objectName))), caption(column.Row(6).Height(kCaptionHeight)) {
    caption.Caption(name);
  }

  FieldWidget Field(const Words& hint = {}) const { return column.Field(hint).Named("Field"); }
  FieldWidget Password() const { return column.PasswordField().Named("Field"); }
  FieldWidget Email() const {
    const FieldWidget field = Field("login.email.hint");
    field->characterLimit = kLongestEmail;
    return field;
  }

  Box column;
  Box caption;
};

// Starts hidden. The component that gets the icon has to show it, since nothing here does.
TextWidget AddWarning(Box caption) {
  return caption.Icon("error_outline", 16).Named("Warning").Tinted(Tone::Bad).Hidden();
}

void EnterLeadsTo(FieldWidget from, FieldWidget to) {
  from.OnSubmit(*to, &runtime::InputField::ActivateInputField);
}

void EnterPresses(FieldWidget field, ButtonWidget button) {
  field.OnSubmit(*button, &runtime::Button::Press);
}

Ref<Component> AddSubmitOnEnter(FieldWidget field, LoginForm& form) {
  // The password stays in its field after Enter, so that it is still there for another try if the
  // attempt fails.
  auto& submit = field.Add<hfi::core::input::SubmitOnEnter>();
  submit.clearText = false;
  submit.SubmitAction.Bind(form, &LoginForm::Event_LoginOrRegister);
  return submit;
}

// Each row pairs a field that both modes use with one that only registration shows: email with
// screen name, password with its repetition. All four columns grow, so in registration the two of
// a row share its width.
void AddLoginFields(LoginForm& form, const shell::ScreenBody& body) {
  const Box who = body.Row(kGap);
  const Entry email(who, "login.email", "Email");
  const Entry name(who, "login.screenName", "ScreenName");
  const Box secret = body.Row(kGap);
  const Entry password(secret, "login.password", "Password");
  const Entry retype(secret, "login.retypePassword", "Retype");
  email.column.Grow();
  password.column.Grow();
  name.column.Grow().ShownWhen(kNewAccount);
  retype.column.Grow().ShownWhen(kNewAccount);

  const FieldWidget emailField = email.Email();
  const FieldWidget nameField = name.Field("login.screenName.hint");
  const FieldWidget passwordField = password.Password();
  const FieldWidget retypeField = retype.Password();
  form.emailInput = emailField;
  nameField->characterLimit = kLongestScreenName;
  form.usernameInput = nameField;
  form.passwordInput = passwordField;
  form.retypePasswordInput = retypeField;

  // The password's icon, unlike the other two, gets a row of its own within its caption. That row
  // follows the mode while the icon has its own hidden state, so the warning is seen only when
  // both allow it.
  form.invalidEmailIcon = AddWarning(email.caption);
  // The rules are for new passwords only.
  form.invalidPasswordIcon = AddWarning(password.caption.Row().ShownWhen(kNewAccount));
  form.mismatchedPasswordIcon = AddWarning(retype.caption);

  // The mode is read when Enter is pressed, not when the form is built, because the player can
  // switch it in between. Registration goes on to the screen name, login straight to the password.
  emailField.OnSubmit(form, [](LoginForm& self) {
    (self.animator->GetBool(kNewAccount) ? self.usernameInput : self.passwordInput)->ActivateInputField();
  });
  EnterLeadsTo(nameField, passwordField);
  // In login this does nothing: the password is the last field there, and the SubmitOnEnter added
  // below sends the form.
  passwordField.OnSubmit(form, [](LoginForm& self) {
    if (self.animator->GetBool(kNewAccount)) self.retypePasswordInput->ActivateInputField();
  });
  form.loginFormSubmit = AddSubmitOnEnter(passwordField, form);
  form.registrationFormSubmit = AddSubmitOnEnter(retypeField, form);
  body.StartAt(emailField);
}

// The buttons of both modes stand in the same strip, and each is tied to the mode, so that one set
// shows at a time. Left of the spacer are the ways to something else, right of it the button that
// submits.
void AddLoginButtons(LoginForm& form, Box buttons) {
  const auto forLogin = [](ButtonWidget button) { return button.HiddenWhen(kNewAccount); };
  const auto forNewAccount = [](ButtonWidget button) { return button.ShownWhen(kNewAccount); };

  forLogin(buttons.Secondary("login.toNewAccount")).OnClick(form, &LoginForm::ToNewAccountForm);
  forLogin(buttons.Quiet("login.forgotPassword")).OnClick(form, &LoginForm::ForgotPassword);
  forNewAccount(buttons.Secondary("login.toLogin")).OnClick(form, &LoginForm::ToLoginForm);
  buttons.Spacer();
  form.loginButton =
      forLogin(buttons.Primary("login.submit")).Named("Login").OnClick(form, &LoginForm::Login);
  form.registerButton =
      forNewAccount(buttons.Primary("login.register")).Named("Register").OnClick(form, &LoginForm::Register);
}

void CancelLogin(LoginForm& form) {
  form.Event_CancelLogin();
  // Going back alone would leave the password in its field.
  form.Hide();
  form.Back();
}

}  // namespace

LoginForm& BuildLoginForm(SceneObject& canvas, std::string client) {
  auto [form, body] = shell::Dialog<LoginForm>(canvas, Popup({}, kFormWidth));
  form.client = std::move(client);
  form.isInterstitial = true;
  form.loginRequiresEULA = true;
  // With these two the form stays open for another try after a failure, and closes by itself after
  // a sign-in.
  form.returnToDefaultPostError = false;
  form.hideDialogOnLoginSuccess = true;
  // The popup above is given no title. The form gets the label instead, as one fixed title would
  // not suit both modes.
  form.titleLabel = body.TitleLabel();
  body.BackButton().OnClick(form, CancelLogin);

  body.Text("login.intro").Tinted(Tone::Muted).HiddenWhen(kNewAccount);
  AddLoginFields(form, body);
  // The error line stands in this column too, so it is tied to registration like the rules above
  // it. Its least height keeps room for one line, so the buttons below do not jump when a short
  // error appears.
  const Box notes = body.Column(4).ShownWhen(kNewAccount);
  form.passwordRules = notes.Caption("dialogmessages.passwordpolicy");
  form.errorField = notes.Caption().Named("Error").Tinted(Tone::Bad).MinHeight(kCaptionHeight);
  AddLoginButtons(form, body.Buttons());
  return form;
}

EulaRenderer& BuildTerms(SceneObject& canvas) {
  auto [terms, body] = shell::Dialog<EulaRenderer>(canvas, Popup("terms.title", kWidePopup));
  body.BackButton().OnClick(terms, &EulaRenderer::GoBack);
  // Each name gives two text keys: "data" gives terms.data.title and terms.data.body. A new
  // section needs both texts. The loop variable is a std::string because two literals cannot be
  // joined with +.
  for (const std::string section : {"account", "conduct", "data", "ending"}) {
    const Box paragraph = body.Column(4).Pad({.right = 12});
    paragraph.Heading(Key("terms." + section + ".title"));
    paragraph.Text(Key("terms." + section + ".body")).Tinted(Tone::Muted);
  }

  const Box choices = body.Buttons().Column(0).Grow();
  const ToggleWidget accept = choices.Checkbox("terms.accept");
  terms.acceptTerms = accept;
  terms.requestUpdates = choices.Checkbox("terms.news");
  const ButtonWidget proceed = body.Buttons().Primary("terms.proceed");
  terms.proceedWithRequirementsButton = proceed.OnClick(terms, &EulaRenderer::Event_AcceptTerms);
  // The box hands its new value straight to the button: ticking calls SetInteractable(true),
  // unticking SetInteractable(false). The box for news has no part in this.
  accept.OnChange(*proceed, &runtime::Button::SetInteractable);
  body.StartAt(accept);
  return terms;
}

void BuildResetPassword(SceneObject& canvas) {
  auto [dialog, body] = shell::Dialog<ResetPasswordDialog>(canvas, Popup("resetpassword.title"));
  dialog.successTitleLocKey = "resetpassword.sent";
  body.Text("resetpassword.body").Tinted(Tone::Muted);
  const FieldWidget email = Entry(body, "login.email", "Address").Email();
  dialog.email = email.OnSubmit(dialog, &ResetPasswordDialog::ResetPassword);
  body.CancelButton().OnClick(dialog, &ResetPasswordDialog::Hide);
  dialog.resetPassword =
      body.Buttons().Primary("resetpassword.send").OnClick(dialog, &ResetPasswordDialog::ResetPassword);
  body.StartAt(email);
}

void BuildChangePassword(SceneObject& canvas) {
  auto [dialog, body] =
      shell::Dialog<ChangePasswordDialog>(canvas, Popup("changepassword.title", kFormWidth));
  const FieldWidget oldField = Entry(body, "changepassword.old", "Old").Password();
  const Box row = body.Row(kGap);
  const Entry fresh(row, "changepassword.new", "New");
  const Entry again(row, "changepassword.retype", "Again");
  fresh.column.Grow();
  again.column.Grow();
  const FieldWidget freshField = fresh.Password();
  const FieldWidget againField = again.Password();
  body.Caption("dialogmessages.passwordpolicy");

  body.CancelButton().OnClick(dialog, &ChangePasswordDialog::GoBack);
  const ButtonWidget change = body.Buttons().Primary("changepassword.submit");
  dialog.button = change.OnClick(dialog, &ChangePasswordDialog::ChangePassword);
  dialog.oldPassword = oldField;
  dialog.password1 = freshField;
  dialog.password2 = againField;
  // These icons go straight into the captions, without the extra row of the login form, since this
  // dialog has only one mode.
  dialog.invalidPasswordIcon = AddWarning(fresh.caption);
  dialog.retypeInvalidPasswordIcon = AddWarning(again.caption);

  EnterLeadsTo(oldField, freshField);
  EnterLeadsTo(freshField, againField);
  // The new password's fields leave a gap straight below the middle of the old one, through which a search
  // down would pass them by for the buttons.
  oldField.Add<hfi::core::input::AdvancedSelectableNavigation>().NavigateDown.TargetSelectables = {
      freshField};
  // Enter in the last field presses the button instead of calling ChangePassword itself, so that
  // it takes the same way as a click.
  EnterPresses(againField, change);
  body.StartAt(oldField);
}

void BuildLogOutConfirmation(SceneObject& canvas) {
  auto [dialog, body] = shell::Dialog<LogOutConfirmation>(canvas, Popup("logout.title"));
  dialog.isInterstitial = true;
  body.Text("logout.body");
  body.CancelButton().OnClick(dialog, &LogOutConfirmation::GoBack);
  body.Buttons().Primary("logout.confirm").Named("LogOut").OnClick(dialog, &LogOutConfirmation::LogOut);
}

void BuildThanksForRegistering(SceneObject& canvas) {
  using Thanks = ThanksForRegisteringDialogRenderer;
  auto [dialog, body] = shell::Dialog<Thanks>(canvas, Popup("registration.thanks.title"));
  body.Text("registration.thanks.body");
  // This dialog has no back or cancel button, so the back key presses this one, and leaving by key
  // runs Ok as well.
  body.PressedByBackKey(body.Buttons().Primary("generic.ok")).OnClick(dialog, &Thanks::Ok);
}

}  // namespace online
