#pragma once

#include <string>

#include "shell/vocabulary.h"

namespace runtime {
class Button;
class InputField;
}  // namespace runtime

namespace qiv::src::menus {

/// Changes the signed-in player's password, and the remembered one with it.
class ChangePasswordDialog : public DialogRenderer {
 public:
  Routine Show() override;
  void ChangePassword() { CommandUtil::Execute(changePassword()); }

  /// What a new password needs.
  static constexpr const char* passwordPolicy = "dialogmessages.passwordpolicy";

  Ref<runtime::InputField> oldPassword;
  Ref<runtime::InputField> password1;
  Ref<runtime::InputField> password2;
  Ref<SceneObject> invalidPasswordIcon;
  Ref<SceneObject> retypeInvalidPasswordIcon;
  Ref<runtime::Button> button;

 private:
  void Start() override;

  void validate();
  bool isRetyped() const;
  bool canChange() const;
  Routine changePassword();
};

/// Asks for a recovery e-mail. It says the same whatever the answer, so nobody learns who has an account.
class ResetPasswordDialog : public DialogRenderer {
 public:
  void SetEmail(std::string text);
  Routine Show() override;
  void Hide() override;
  void ResetPassword();

  Ref<runtime::InputField> email;
  Ref<runtime::Button> resetPassword;
  /// Empty for the notice's own title.
  std::string successTitleLocKey;

 private:
  void Update() override;
};

}  // namespace qiv::src::menus
