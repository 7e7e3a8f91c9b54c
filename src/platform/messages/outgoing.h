/*
 * Declares one struct for each kind of frame the app sends. None adds a field: the constructor
 * puts everything into the `type` and `body` of the base, so a message is complete once made.
 * `RequiresAuthentication` is true by default, and only `Authenticate` and `Ping` lift it.
 */
#pragma once

#include "foundation/ids/platform_token.h"
#include "platform/messages/typed_message.h"

/// What the app sends on the platform socket. The service names the account id differently from message to
/// message.
namespace hfi::core::platform::websocket::outgoing {

/// The first frame of every connection.
struct Authenticate : OutgoingWebSocketMessage {
  Authenticate(const std::string& client, const std::optional<authentication::PlatformToken>& token);
  // This frame carries the token itself, so it cannot wait for authentication.
  bool RequiresAuthentication() const override { return false; }
};

/// Carries the present time, which `Pong` brings back.
struct Ping : OutgoingWebSocketMessage {
  Ping();
  bool RequiresAuthentication() const override { return false; }
};

struct AcceptInvitation : OutgoingWebSocketMessage {
  explicit AcceptInvitation(const std::string& accountID);
};

// Blocking takes a user name, whereas `RemoveBlocked` takes an account id; `BlockedAccountEntry`
// has both.
struct Block : OutgoingWebSocketMessage {
  explicit Block(const std::string& username);
};

struct Chat : OutgoingWebSocketMessage {
  // The account is the recipient's. Both parameters are strings, so swapping them would still
  // compile.
  Chat(const std::string& accountID, const std::string& text);
};

// Takes a user name; for an account id use `CreateInvitationByAccountID`, which is a different
// type on the wire.
struct CreateInvitation : OutgoingWebSocketMessage {
  explicit CreateInvitation(const std::string& username);
};

struct CreateInvitationByAccountID : OutgoingWebSocketMessage {
  explicit CreateInvitationByAccountID(const std::string& accountID);
};

struct DeclineInvitation : OutgoingWebSocketMessage {
  explicit DeclineInvitation(const std::string& accountID);
};

struct GetBlockedAccounts : OutgoingWebSocketMessage {
  GetBlockedAccounts();
};

struct GetInvitations : OutgoingWebSocketMessage {
  GetInvitations();
};

struct GetProfile : OutgoingWebSocketMessage {
  GetProfile();
};

struct GetRoster : OutgoingWebSocketMessage {
  GetRoster();
};

struct RemoveBlocked : OutgoingWebSocketMessage {
  explicit RemoveBlocked(const std::string& accountID);
};

struct RemoveInvitation : OutgoingWebSocketMessage {
  // The user name comes first, then the id, and the compiler cannot notice a swap.
  RemoveInvitation(const std::string& username, const std::string& accountID);
};

struct RemoveRelationship : OutgoingWebSocketMessage {
  explicit RemoveRelationship(const std::string& accountID);
};

struct SetStatus : OutgoingWebSocketMessage {
  // Sends only the status text; the client's name, which `UserStatus` also holds, is not part of
  // this frame.
  explicit SetStatus(const std::string& status);
};

}  // namespace hfi::core::platform::websocket::outgoing
