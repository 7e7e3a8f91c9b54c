/*
 * Handles registration, sign-in, password changes, recovery, invitations and deletion over the
 * shared account store. Sign-in reads form fields, several others parse a JSON body, and deletion
 * identifies the player through the request. Input is checked before the store is changed and mail
 * follows the change, so a refused request announces nothing. Mail is a line in the log.
 * Registration and sign-in both end by issuing a token.
 */
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "services/endpoints/endpoints.h"

namespace services {
namespace {

// Passwords and screen names are measured in UTF-16 units by Length, e-mail addresses in bytes.
constexpr std::size_t kShortestPassword = 8;
constexpr std::size_t kLongestPassword = 63;
constexpr std::size_t kLongestScreenName = 32;
constexpr std::size_t kLongestEmail = 254;

/// In UTF-16 units, as the app counts. The text is valid UTF-8, since it was read from JSON.
std::size_t Length(const std::string& text) {
  std::size_t units = 0;
  for (const unsigned char byte : text) {
    // A character counts at its first byte, and twice from 0xF0 on, where UTF-16 needs a surrogate
    // pair. So "é" (C3 A9) adds 1 + 0 = 1, and an emoji (F0 9F 98 80) adds 2 + 0 + 0 + 0 = 2.
    const bool continuesCharacter = (byte & 0xC0U) == 0x80U;
    const bool startsPair = byte >= 0xF0U;
    units += (continuesCharacter ? 0U : 1U) + (startsPair ? 1U : 0U);
  }
  return units;
}

bool HasAny(const std::string& text, int (*isOfClass)(int)) {
  // The bytes are passed as unsigned char because the cctype functions are undefined for most
  // negative values, which a plain char may hold beyond ASCII.
  return std::ranges::any_of(text, [&](unsigned char each) { return isOfClass(each) != 0; });
}

bool IsEmail(const std::string& text) {
  const std::size_t at = text.find('@');
  const std::size_t dot = text.rfind('.');
  const bool shaped =
      at != std::string::npos && dot != std::string::npos && at > 0 && dot > at + 1 && dot + 1 < text.size();
  return shaped && text.size() <= kLongestEmail && !HasAny(text, std::iscntrl);
}

bool IsPassword(const std::string& text) {
  return Length(text) >= kShortestPassword && Length(text) <= kLongestPassword &&
         HasAny(text, std::islower) && HasAny(text, std::isupper) && HasAny(text, std::isdigit);
}

/// Without an at sign, so that "Name+0001" is never somebody's e-mail address.
bool IsScreenName(const std::string& text) {
  return text.find_first_not_of(' ') != std::string::npos && Length(text) <= kLongestScreenName &&
         text.find('@') == std::string::npos && !HasAny(text, std::iscntrl);
}

void SendMail(const std::string& address, const std::string& subject) {
  spdlog::info("Mail to {}: {}", address, subject);
}

Response Refusal(int status, const std::string& message, const std::string& textKey) {
  return JsonResponse({{"error", status}, {"message", message}, {"loc", textKey}, {"url", ""}}, status);
}

Response WrongCredentials() {
  return Refusal(403, "Invalid username/password", "dialogmessages.login.errors.invalidlogin");
}

Response SignIn(const Host& host, const Request& request) {
  const auto account = host.accounts.FindByEmail(request.FormField("username").value_or(""));
  // A missing field counts as empty. An unknown address gets the same reply as a wrong password,
  // so the reply does not tell which was wrong.
  if (!account || !host.accounts.HasPassword(*account, request.FormField("password").value_or(""))) {
    return WrongCredentials();
  }
  return JsonResponse(host.accounts.IssueToken(*account));
}

Response CreateAccount(const Host& host, const Request& request) {
  const Json form = ParseJson(request.body);
  const std::string email = form.value("username", "");
  const std::string password = form.value("password", "");
  const std::string screenName = form.value("ScreenName", "");
  if (!IsEmail(email)) return TextResponse("account.error.email", 400);
  if (!IsPassword(password)) return TextResponse("account.error.password", 400);
  if (!IsScreenName(screenName)) return TextResponse("account.error.screenName", 400);

  const auto account = host.accounts.Create(email, password, screenName);
  if (!account) {
    return JsonResponse({{"error", 409},
                         {"txt", "The address has an account."},
                         {"loc", "account.error.emailTaken"},
                         {"url", ""}},
                        409);
  }
  SendMail(email, "Welcome, " + account->Username());
  return JsonResponse(host.accounts.IssueToken(*account));
}

Response ChangePassword(const Host& host, const Request& request) {
  const Json form = ParseJson(request.body);
  // The token comes in the body here, and the old password is asked for too, so that a token alone
  // does not change the password.
  const auto account = host.accounts.Verify(form.value("token", Json()));
  if (!account || !host.accounts.HasPassword(*account, form.value("old_password", ""))) {
    return WrongCredentials();
  }
  const std::string password = form.value("new_password", "");
  if (!IsPassword(password)) return Refusal(400, "The password is too weak", "account.error.password");

  host.accounts.SetPassword(*account, password);
  SendMail(account->email, "Your password was changed");
  return {};
}

/// The answer does not tell whether the address has an account.
Response RecoverPassword(const Host& host, const Request& request) {
  if (const auto account = host.accounts.FindByEmail(request.Query("username").value_or(""))) {
    SendMail(account->email, "How to choose a new password");
  }
  return {};
}

/// The recipient is an account id or an address.
Response SendInvitation(const Host& host, const Request& request) {
  const Json form = ParseJson(request.body);
  const auto sender = host.accounts.Verify(form.value("from", Json()));
  if (!sender) return JsonResponse({{"error", "account.error.notSignedIn"}}, 403);

  const std::string to = form.value("to", "");
  // Text shaped like an address is looked up only as one, other text only as an id. An unknown id
  // is refused, as it gives no address to write to, but an unknown address can still be invited.
  const auto recipient = IsEmail(to) ? host.accounts.FindByEmail(to) : host.accounts.Find(to);
  if (!recipient && !IsEmail(to)) return JsonResponse({{"error", "account.error.recipient"}}, 400);

  // A sender whom the recipient has blocked gets the usual answer, but no mail goes out.
  if (!recipient || !host.friends.Has(recipient->id, Relation::Blocked, sender->id)) {
    SendMail(recipient ? recipient->email : to, sender->Username() + " invites you to play");
  }
  return {};
}

Response DeleteAccount(const Host& host, const Request& request) {
  // A copy, so that the address is still at hand for the mail after the account is deleted.
  const Account account = host.accounts.Require(request);
  host.accounts.Delete(account);
  SendMail(account.email, "Your account was deleted");
  return {};
}

}  // namespace

void AddAccounts(const Host& host) {
  const std::string base = "/prod/account/v2/";
  host.routes.Post(base + "userpassauth", std::bind_front(SignIn, host));
  host.routes.Post(base + "createaccount", std::bind_front(CreateAccount, host));
  host.routes.Post(base + "changepassword", std::bind_front(ChangePassword, host));
  host.routes.Post(base + "sendinvitationemail", std::bind_front(SendInvitation, host));
  host.routes.Get(base + "recoverpassword", std::bind_front(RecoverPassword, host));
  // Added by method, since the route changes something and is not meant to answer HEAD.
  host.routes.Add("GET", base + "requestaccountdelete", std::bind_front(DeleteAccount, host));
  // No news is ever mailed from here, so there is no choice to keep.
  host.routes.Get(base + "setmarketingoptout", [](const Request&) { return Response(); });
}

}  // namespace services
