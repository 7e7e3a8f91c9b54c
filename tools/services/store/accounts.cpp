#include "services/store/accounts.h"

#include <fmt/format.h>

#include "services/store/secrets.h"
#include "services/store/stamps.h"

namespace services {
namespace {

constexpr int kKeyBytes = 32;
constexpr int kSaltBytes = 16;
/// Stored with each hash, so that it can be raised. Hashing holds up every other request.
constexpr int kPasswordRounds = 100'000;
constexpr int kFriendCodes = 9999;

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    screen_name TEXT NOT NULL COLLATE NOCASE,
    friend_code TEXT NOT NULL,
    UNIQUE (screen_name, friend_code));
  CREATE TABLE IF NOT EXISTS passwords (
    account TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    salt TEXT NOT NULL,
    rounds INTEGER NOT NULL,
    hash TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS account_settings (name TEXT PRIMARY KEY, value NOT NULL);
  INSERT OR IGNORE INTO account_settings VALUES ('last friend code', 0);
)";

std::optional<Account> FirstAccount(const std::vector<Database::Row>& rows) {
  if (rows.empty()) return std::nullopt;
  const Database::Row& row = rows.front();
  return Account{row.Text(0), row.Text(1), row.Text(2), row.Text(3)};
}

}  // namespace

Accounts::Accounts(Database& database) : database(database) {
  database.Script(kSchema);
  database.Run("INSERT OR IGNORE INTO account_settings VALUES ('signing key', ?)", {RandomSecret(kKeyBytes)});
  signingKey = database.Query("SELECT value FROM account_settings WHERE name = 'signing key'").at(0).Text(0);
}

Account Accounts::Require(const Request& request) const {
  try {
    if (auto account = Verify(ParseJson(request.Header("hfi_platform_token").value_or("")))) return *account;
  } catch (const HttpError&) {
    // A header that is no JSON is refused like any other that is no token.
  }
  throw HttpError(403, "Sign in first.");
}

std::optional<Account> Accounts::Verify(const Json& token) const {
  try {
    if (!SecretsMatch(token.at("signature").get<std::string>(), signatureOf(token))) return std::nullopt;
    return Find(token.at("accountID"));
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

Json Accounts::IssueToken(const Account& account) const {
  const Json attributes{{"ScreenName", account.screenName}, {"ScreenNameID", account.friendCode}};
  Json token{{"accountID", account.id},
             {"username", account.email},
             {"timestamp", Now()},
             {"ipAddress", "127.0.0.1"},
             {"attributes", {{"client", attributes}}}};
  token["signature"] = signatureOf(token);
  return token;
}

std::optional<Account> Accounts::Find(const std::string& id) const {
  return FirstAccount(database.Query("SELECT * FROM accounts WHERE id = ?", {id}));
}

std::optional<Account> Accounts::FindByName(const std::string& name) const {
  if (auto account = FindByEmail(name)) return account;
  const std::size_t plus = name.rfind('+');
  if (plus == std::string::npos) return std::nullopt;
  return FirstAccount(database.Query("SELECT * FROM accounts WHERE screen_name = ? AND friend_code = ?",
                                     {name.substr(0, plus), name.substr(plus + 1)}));
}

std::optional<Account> Accounts::FindByEmail(const std::string& email) const {
  return FirstAccount(database.Query("SELECT * FROM accounts WHERE email = ?", {email}));
}

std::optional<Account> Accounts::Create(const std::string& email, const std::string& password,
                                        const std::string& screenName) {
  if (FindByEmail(email)) return std::nullopt;
  Account account{NewGuid(), email, screenName, {}};
  database.Transaction([&] {
    account.friendCode = nextFriendCode(screenName);
    database.Run("INSERT INTO accounts VALUES (?, ?, ?, ?)",
                 {account.id, email, screenName, account.friendCode});
    SetPassword(account, password);
  });
  return account;
}

bool Accounts::HasPassword(const Account& account, const std::string& password) const {
  const auto stored =
      database.Query("SELECT salt, rounds, hash FROM passwords WHERE account = ?", {account.id}).at(0);
  return SecretsMatch(HashPassword(password, stored.Text(0), static_cast<int>(stored.Number(1))),
                      stored.Text(2));
}

void Accounts::SetPassword(const Account& account, const std::string& password) {
  const std::string salt = RandomSecret(kSaltBytes);
  database.Run("REPLACE INTO passwords VALUES (?, ?, ?, ?)",
               {account.id, salt, kPasswordRounds, HashPassword(password, salt, kPasswordRounds)});
}

void Accounts::Delete(const Account& account) {
  for (const auto& listener : deletionListeners) {
    listener(account);
  }
  database.Run("DELETE FROM accounts WHERE id = ?", {account.id});
}

std::string Accounts::nextFriendCode(const std::string& screenName) const {
  for (int tries = 0; tries < kFriendCodes; ++tries) {
    const auto next = database.Query(
        "UPDATE account_settings SET value = value % ? + 1 WHERE name = 'last friend code' RETURNING value",
        {kFriendCodes});
    std::string code = fmt::format("{:04}", next.at(0).Number(0));
    if (!FindByName(screenName + "+" + code)) return code;
  }
  throw HttpError(503, "This screen name has no friend code left.");
}

// Clients write a token out anew, so the signature covers its values and not its text.
std::string Accounts::signatureOf(const Json& token) const {
  const Json& attributes = token.at("attributes").at("client");
  return Sign(signingKey, ToText(Json::array({token.at("accountID"), token.at("username"),
                                              token.at("timestamp"), token.at("ipAddress"),
                                              attributes.at("ScreenName"), attributes.at("ScreenNameID")})));
}

}  // namespace services
