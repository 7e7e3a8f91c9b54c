#pragma once

#include <string>
#include <vector>

#include "platform/messages/incoming.h"
#include "runtime/core/event.h"

namespace hfi::core::platform::providers {

/// One of the player's lists, as the platform service last told it. Pointers to entries last until it
/// changes.
class PlatformData : public runtime::Object {
 public:
  /// Raised right after each change.
  runtime::Event<> OnUpdated;
};

/// The friends: those who are online first, and then by name.
class PlatformFriends : public PlatformData {
 public:
  using RosterEntry = websocket::incoming::RosterEntry;

  const std::vector<RosterEntry>& All() const { return friends; }
  /// Whether the list has been told since it was last cleared. Until then an empty one says nothing of the
  /// player's friends.
  bool Received() const { return received; }
  int OnlineFriends() const;
  const RosterEntry* GetEntryByID(const std::string& accountID) const;

  void UpdateRoster(const websocket::incoming::Roster& roster);
  void UpdateFriends(std::vector<RosterEntry> entries);
  /// Updates the friend's entry if there is one.
  void AddFriend(const RosterEntry& entry);
  void RemoveFriend(const websocket::incoming::RosterRemoval& removal);
  void Clear();

 private:
  void replace(std::vector<RosterEntry> entries, bool told);

  std::vector<RosterEntry> friends;
  bool received = false;
};

/// The open invitations, received and sent, by their sender's name.
class PlatformInvitations : public PlatformData {
 public:
  using InvitationEntry = websocket::incoming::InvitationEntry;

  const std::vector<InvitationEntry>& All() const { return invitations; }
  std::vector<InvitationEntry> ReceivedInvitations() const;
  std::vector<InvitationEntry> SentInvitations() const;
  const InvitationEntry* GetInvitationByID(const std::string& from, const std::string& to) const;
  /// The first invitation to that account, whoever sent it.
  const InvitationEntry* GetInvitationTo(const std::string& to) const;

  void UpdateInvitations(const websocket::incoming::Invitations& message);
  /// Raises `OnUpdated` also for one that is listed already: that is the answer to inviting somebody again.
  void AddInvitation(const InvitationEntry& entry);
  void RemoveInvitation(const websocket::incoming::InvitationRemoval& removal);
  /// Removes the invitation between the player and a new friend, whichever of them sent it.
  void RemoveInvitation(const websocket::incoming::RosterEntry& newFriend);
  void Clear() { UpdateInvitations({}); }

 private:
  bool remove(const std::string& from, const std::string& to);

  std::vector<InvitationEntry> invitations;
};

/// The blocked accounts, in the order of arrival.
class PlatformBlockedAccounts : public PlatformData {
 public:
  using BlockedAccountEntry = websocket::incoming::BlockedAccountEntry;

  const std::vector<BlockedAccountEntry>& All() const { return blocked; }
  const BlockedAccountEntry* GetBlockedByID(const std::string& accountID) const;

  void UpdateBlocked(const websocket::incoming::BlockedAccounts& message) { UpdateBlocked(message.blocked); }
  void UpdateBlocked(std::vector<BlockedAccountEntry> entries);
  void AddBlocked(const BlockedAccountEntry& entry);
  void RemoveBlocked(const websocket::incoming::BlockedRemoval& removal);
  void Clear() { UpdateBlocked(std::vector<BlockedAccountEntry>()); }

 private:
  std::vector<BlockedAccountEntry> blocked;
};

}  // namespace hfi::core::platform::providers
