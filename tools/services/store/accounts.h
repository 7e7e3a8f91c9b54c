#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/server/message.h"
#include "services/store/database.h"

namespace services {

struct Account {
  /// "Name+0001": how other players know the account.
  std::string Username() const { return screenName + "+" + friendCode; }

  /// A GUID.
  std::string id;
  /// The login name. Other players are never told it.
  std::string email;
  std::string screenName;
  /// Four digits, counted up from account to account.
  std::string friendCode;
};

/// The registered players, and the tokens by which they prove who they are. A token is signed with a key that
/// is made at the first start, and holds for as long as its account exists.
class Accounts {
 public:
  explicit Accounts(Database& database);

  /// Who sent a request, by its header "hfi_platform_token". Throws a 403 `HttpError` when nobody did.
  Account Require(const Request& request) const;
  /// Whose token this is; nothing for any JSON that is not a genuine one.
  std::optional<Account> Verify(const Json& token) const;
  Json IssueToken(const Account& account) const;

  std::optional<Account> Find(const std::string& id) const;
  /// By e-mail address or "Name+0001", without regard to the case of English letters.
  std::optional<Account> FindByName(const std::string& name) const;
  std::optional<Account> FindByEmail(const std::string& email) const;

  /// Nothing when the address has an account already.
  std::optional<Account> Create(const std::string& email, const std::string& password,
                                const std::string& screenName);
  bool HasPassword(const Account& account, const std::string& password) const;
  void SetPassword(const Account& account, const std::string& password);

  void Delete(const Account& account);
  /// The listener is called while the account and the rows that refer to it still exist.
  void BeforeDelete(std::function<void(const Account&)> listener) {
    deletionListeners.push_back(std::move(listener));
  }

 private:
  std::string nextFriendCode(const std::string& screenName) const;
  std::string signatureOf(const Json& token) const;

  Database& database;
  std::string signingKey;
  std::vector<std::function<void(const Account&)>> deletionListeners;
};

}  // namespace services
