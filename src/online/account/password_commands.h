#pragma once

#include <string>

#include "platform/vocabulary.h"

namespace qiv::src::menus {

/// Asks the account service about a password. A failure's status is -1, and `ErrorMessage` is then the
/// answer's body, which is empty when none came in time.
class PasswordCommand : public FailableCommand {
 public:
  const std::string& ErrorMessage() const { return errorMessage; }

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
      : oldPassword(std::move(oldPassword)), newPassword(std::move(newPassword)) {}

 private:
  void send(PlatformProvider& provider, PlatformProvider::PasswordCallback callback) const override;

  std::string oldPassword;
  std::string newPassword;
};

/// Has a recovery e-mail sent.
class ResetPasswordCommand : public PasswordCommand {
 public:
  explicit ResetPasswordCommand(std::string username) : username(std::move(username)) {}

 private:
  void send(PlatformProvider& provider, PlatformProvider::PasswordCallback callback) const override;

  std::string username;
};

}  // namespace qiv::src::menus
