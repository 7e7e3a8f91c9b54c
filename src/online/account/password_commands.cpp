/*
 * Runs a password request as a command. `execute` hands `send` a callback, the subclass chooses
 * the provider call and its address, and the routine waits until the callback has stored the
 * outcome.
 */
#include "online/account/password_commands.h"

#include "runtime/net/url.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {

Routine PasswordCommand::execute() {
  // The callback checks its reference first, so an answer for a command that is gone is dropped.
  send(Finder::FindOrThrow<PlatformProvider>(), [self = Ref(this)](bool succeeded, const std::string& text) {
    if (!self) return;
    self->status = succeeded ? CoreErrors::NONE : CoreErrors::UNEXPECTED_EXCEPTION;
    self->errorMessage = text;
    self->isAnswered = true;
  });
  co_yield WaitUntil([this] { return Complete(); });
}

void ChangePasswordCommand::send(PlatformProvider& provider,
                                 PlatformProvider::PasswordCallback callback) const {
  provider.ChangePassword(Prefs().PlatformAuthURL.Get() + "/account/v2/changepassword", OldPassword, Password,
                          std::move(callback));
}

void ResetPasswordCommand::send(PlatformProvider& provider,
                                PlatformProvider::PasswordCallback callback) const {
  // The name is escaped because it goes into a query, where a character such as & would end the
  // value.
  provider.ForgotPassword(
      Prefs().PlatformAuthURL.Get() + "/account/v2/recoverpassword?username=" + runtime::EscapeUrl(Username),
      std::move(callback));
}

}  // namespace qiv::src::menus
