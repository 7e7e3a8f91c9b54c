#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ids/user_entry.h"
#include "platform/messages/typed_message.h"

namespace hfi::core::platform::data {

/// What a player says they are doing in one of the publisher's apps.
struct UserStatus {
  std::string client;
  std::string status;

  std::string ToString() const { return client + ": " + status; }
  void Describe(runtime::MemberList& members);
};

}  // namespace hfi::core::platform::data

// The entries of the player's three lists. Each also arrives as a message of its own, when it is added or
// changes. User names are "Name+0001".
namespace hfi::core::platform::websocket::incoming {

/// A friend.
struct RosterEntry : TypedMessage, providers::IUserEntry {
  std::string accountID;
  std::string username;
  std::int64_t created = 0;
  bool online = false;
  std::vector<data::UserStatus> status;
  bool playsThisGame = false;

  std::string AccountID() const override { return accountID; }
  std::string Username() const override { return username; }
  std::string ScreenName() const override;
  bool Online() const override { return online; }

  /// Those who are online come first, then by name.
  int CompareTo(const RosterEntry& other) const;
  /// Takes over all but `accountID` and `playsThisGame`.
  void Update(const RosterEntry& other);

  std::string ToString() const;
  void Describe(runtime::MemberList& members);
};

/// An offer of friendship. As a user entry it stands for its sender.
struct InvitationEntry : TypedMessage, providers::IUserEntry {
  std::string from;
  std::string fromUsername;
  std::string to;
  std::string toUsername;
  std::int64_t created = 0;

  std::string AccountID() const override { return from; }
  std::string Username() const override { return fromUsername; }
  std::string ScreenName() const override;
  bool Online() const override { return false; }

  int CompareTo(const InvitationEntry& other) const;
  void Describe(runtime::MemberList& members);
};

/// Somebody whose invitations and messages the player does not want.
struct BlockedAccountEntry : TypedMessage {
  std::string accountID;
  std::string username;
  std::int64_t created = 0;

  int CompareTo(const BlockedAccountEntry& other) const;
  void Describe(runtime::MemberList& members);
};

}  // namespace hfi::core::platform::websocket::incoming
