#pragma once

#include "serialization/attributes/serializable_attributes.h"
#include "serialization/session/session_id.h"
#include "serialization/wire_vocabulary.h"

namespace hfi::core::account {

/// The wire form of an account.
struct SerializableAccount : JsonMessage {
  std::optional<std::string> username;
  std::optional<AccountID> accountID;
  std::optional<Tessel::attributes::SerializableAttributes> attributes;

  void Describe(MemberList& members) override {
    members.Add("username", username).Add("accountID", accountID).Add("attributes", attributes);
  }
};

}  // namespace hfi::core::account

/// The base of the three ways in which a sign-in to the legacy server ends.
struct AuthenticationResultMessage : NetworkMessageEvent {
 protected:
  AuthenticationResultMessage() = default;
};

/// The credentials were accepted.
struct AuthenticationSuccessful : AuthenticationResultMessage {
  std::shared_ptr<hfi::core::account::SerializableAccount> account;
  std::optional<hfi::core::session::SessionID> sessionID;
  JsonValue supplementaryInfo;

  void Describe(MemberList& members) override {
    members.Add("account", account).Add("sessionID", sessionID).Add("supplementaryInfo", supplementaryInfo);
  }
};

/// The credentials were refused.
struct AuthenticationFailed : AuthenticationResultMessage {
  std::optional<LocalizableText> reason;

  void Describe(MemberList& members) override { members.Add("reason", reason); }
};

/// The server could not check the credentials.
struct AuthenticationError : AuthenticationResultMessage {
  std::optional<LocalizableText> reason;

  void Describe(MemberList& members) override { members.Add("reason", reason); }
};

/// The per-user value for the digest sign-in.
struct DigestSalt : NetworkMessageEvent {
  std::optional<std::string> salt;

  void Describe(MemberList& members) override { members.Add("salt", salt); }
};

/// Opens a session on the legacy server.
struct GrantedSession : NetworkMessageEvent {
  std::optional<std::string> version;
  std::int64_t serverTime = 0;
  std::optional<StringMap> options;
  std::optional<std::string> session;

  void Describe(MemberList& members) override {
    members.Add("version", version)
        .Add("serverTime", serverTime)
        .Add("options", options)
        .Add("session", session);
  }
};

struct RequestedUsername : NetworkMessageEvent {};

namespace hfi::core::kestServer {

/// The outcome of a sign-in: exactly one of the three messages.
struct AuthenticationResult {
  std::shared_ptr<AuthenticationSuccessful> success;
  std::shared_ptr<AuthenticationFailed> failure;
  std::shared_ptr<AuthenticationError> error;

  /// Throws ArgumentException for any other message.
  static AuthenticationResult FromMessage(const std::shared_ptr<NetworkMessageEvent>& message);

  bool Succeeded() const { return success != nullptr; }
};

}  // namespace hfi::core::kestServer
