#pragma once

#include <string>

#include "platform/vocabulary.h"

namespace qiv::src::menus {

/// Asks the account service about a password. A failure's status is -1, and `ErrorMessage` is then the
/// answer's body, which is empty when none came in time.
class PasswordCommand : public FailableCommand {
 public:
  const std::string& ErrorMessage() const { return errorMessage; }
  /// The service has answered, or given up.
  bool Complete() const { return isAnswered; }

 protected:
  virtual void send(PlatformProvider& provider, PlatformProvider::PasswordCallback callback) const = 0;

 private:
  Routine execute() override;

  std::string errorMessage;
  bool isAnswered = false;
};

/// For the signed-in player.
class ChangePasswordCommand : public PasswordCommand {
 public:
  ChangePasswordCommand(std::string oldPassword, std::string newPassword)
      : OldPassword(std::move(oldPassword)), Password(std::move(newPassword)) {}

  const std::string OldPassword;
  /// The new one.
  const std::string Password;

 private:
  void send(PlatformProvider& provider, PlatformProvider::PasswordCallback callback) const override;
};

/// Has a recovery e-mail sent.
class ResetPasswordCommand : public PasswordCommand {
 public:
  explicit ResetPasswordCommand(std::string username) : Username(std::move(username)) {}

  /// The address that the player signs in with.
  const std::string Username;

 private:
  void send(PlatformProvider& provider, PlatformProvider::PasswordCallback callback) const override;
};

}  // namespace qiv::src::menus
