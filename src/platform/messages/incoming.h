#pragma once

#include <memory>
#include <optional>

#include "platform/messages/entries.h"

/// What the platform service sends. A member that a frame lacks keeps its default.
namespace hfi::core::platform::websocket::incoming {

struct Authenticated : TypedMessage {
  std::string accountID;
  std::string username;

  void Describe(runtime::MemberList& members);
};

/// Before `Authenticated`, it means that the token was refused.
struct ServerError : TypedMessage {
  std::string message;

  void Describe(runtime::MemberList& members);
};

struct Pong : TypedMessage {
  std::int64_t time = 0;

  void Describe(runtime::MemberList& members);
};

struct AccountNotFound : TypedMessage {
  std::string username;

  void Describe(runtime::MemberList& members);
};

struct AccountOffline : TypedMessage {
  std::string accountID;

  void Describe(runtime::MemberList& members);
};

struct Roster : TypedMessage {
  std::optional<std::vector<RosterEntry>> friends;

  void Describe(runtime::MemberList& members);
};

struct RosterRemoval : TypedMessage {
  std::string accountID;

  void Describe(runtime::MemberList& members);
};

struct Invitations : TypedMessage {
  std::vector<InvitationEntry> receivedInvites;
  std::vector<InvitationEntry> sentInvites;

  void Describe(runtime::MemberList& members);
};

struct InvitationRemoval : TypedMessage {
  std::string to;
  std::string from;

  void Describe(runtime::MemberList& members);
};

struct BlockedAccounts : TypedMessage {
  std::vector<BlockedAccountEntry> blocked;

  void Describe(runtime::MemberList& members);
};

struct BlockedRemoval : TypedMessage {
  std::string accountID;

  void Describe(runtime::MemberList& members);
};

/// All three lists at once.
struct Profile : TypedMessage {
  /// The signed-in player, or null. The provider sets it together with the token.
  static std::shared_ptr<const providers::IUserEntry>& Self();
  static bool IsSelf(const std::string& accountID);

  std::vector<RosterEntry> friends;
  Invitations invitations;
  std::vector<BlockedAccountEntry> blockedUsers;
  int maxRosterLimit = 0;

  void Describe(runtime::MemberList& members);
};

/// A line of a one-to-one chat, the player's own included.
struct ChatReceived : TypedMessage {
  std::string from;
  std::string fromUsername;
  std::string to;
  std::string toUsername;
  std::string message;
  std::int64_t timestamp = 0;

  /// The party that is not the player.
  const std::string& GetOtherUserID() const { return Profile::IsSelf(from) ? to : from; }
  const std::string& GetOtherUsername() const { return Profile::IsSelf(from) ? toUsername : fromUsername; }

  void Describe(runtime::MemberList& members);
};

}  // namespace hfi::core::platform::websocket::incoming
