#pragma once

#include <string>

#include "platform/vocabulary.h"
#include "serialization/messages/authentication.h"

namespace qiv::src::menus {

namespace AccountExtensions {

/// Throws FormatException when the token's account id is none.
hfi::core::account::SerializableAccount ToSerializableAccount(const PlatformToken& token);

}  // namespace AccountExtensions

/// Signs a player in: fetches a token, sets the account up, connects the platform socket and looks for a live
/// match to rejoin. The last two do not change the result. Whatever happens, the token held before is gone.
/// It has no time limit.
class QivLogin : public FailableCommand {
 public:
  QivLogin(std::string username, std::string password, std::string client);

  /// Valid after a success.
  const std::string& Screenname() const { return screenname; }
  const std::string& ScreennameID() const { return screennameID; }

  static std::string UppercaseFirst(std::string_view text);

 private:
  Routine execute() override;
  Routine setUpAccount();
  void logLogin(const AccountID& account) const;

  std::string username;
  std::string password;
  std::string client;
  std::string screenname;
  std::string screennameID;
};

}  // namespace qiv::src::menus
