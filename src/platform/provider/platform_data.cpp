/*
 * Keeps the player's friends, invitations and blocked accounts in plain vectors, searched from
 * front to back. Incoming messages either replace a whole list or add, update and remove single
 * entries. A change is finished, sorting included, before `OnUpdated` is raised, so listeners read
 * the new state. Removals that find nothing stay silent. Returned pointers lead into the vectors,
 * so no caller may hold one across a change.
 */
#include "platform/provider/platform_data.h"

#include <algorithm>

namespace hfi::core::platform::providers {

using namespace websocket::incoming;

namespace {

template <class Entry>
void Sort(std::vector<Entry>& entries) {
  std::ranges::stable_sort(entries,
                           [](const Entry& left, const Entry& right) { return left.CompareTo(right) < 0; });
}

template <class Entry, class Test>
const Entry* FindFirst(const std::vector<Entry>& entries, Test matches) {
  const auto found = std::ranges::find_if(entries, matches);
  return found == entries.end() ? nullptr : &*found;
}

// Holds a copy of the ID: the string passed in may belong to an entry that `erase_if` moves or
// overwrites while the test is still in use.
auto OfAccount(const std::string& accountID) {
  return [accountID](const auto& entry) { return entry.accountID == accountID; };
}

// Direction counts: an invitation from A to B is not matched by one from B to A.
auto Between(const std::string& from, const std::string& to) {
  return [from, to](const InvitationEntry& entry) { return entry.from == from && entry.to == to; };
}

bool IsSent(const InvitationEntry& entry) { return Profile::IsSelf(entry.from); }

}  // namespace

int PlatformFriends::OnlineFriends() const {
  return static_cast<int>(std::ranges::count_if(friends, &RosterEntry::online));
}

const RosterEntry* PlatformFriends::GetEntryByID(const std::string& accountID) const {
  return FindFirst(friends, OfAccount(accountID));
}

void PlatformFriends::UpdateRoster(const Roster& roster) {
  // A roster without a list of friends counts as an empty one, and still sets `received`.
  UpdateFriends(roster.friends.value_or(std::vector<RosterEntry>()));
}

void PlatformFriends::UpdateFriends(std::vector<RosterEntry> entries) { replace(std::move(entries), true); }

void PlatformFriends::Clear() { replace({}, false); }

void PlatformFriends::replace(std::vector<RosterEntry> entries, bool told) {
  friends = std::move(entries);
  received = told;
  Sort(friends);
  OnUpdated.Invoke();
}

// Leaves `received` alone: an entry that comes before the first full list does not make the list
// count as told.
void PlatformFriends::AddFriend(const RosterEntry& entry) {
  if (const auto known = std::ranges::find_if(friends, OfAccount(entry.accountID)); known != friends.end()) {
    known->Update(entry);
  } else {
    friends.push_back(entry);
  }
  // Sorts after an update too, since an entry's new state can change its place.
  Sort(friends);
  OnUpdated.Invoke();
}

void PlatformFriends::RemoveFriend(const RosterRemoval& removal) {
  if (std::erase_if(friends, OfAccount(removal.accountID)) > 0) {
    OnUpdated.Invoke();
  }
}

std::vector<InvitationEntry> PlatformInvitations::ReceivedInvitations() const {
  std::vector<InvitationEntry> received = invitations;
  std::erase_if(received, IsSent);
  return received;
}

std::vector<InvitationEntry> PlatformInvitations::SentInvitations() const {
  std::vector<InvitationEntry> sent = invitations;
  std::erase_if(sent, std::not_fn(IsSent));
  return sent;
}

const InvitationEntry* PlatformInvitations::GetInvitationByID(const std::string& from,
                                                              const std::string& to) const {
  return FindFirst(invitations, Between(from, to));
}

const InvitationEntry* PlatformInvitations::GetInvitationTo(const std::string& to) const {
  return FindFirst(invitations, [&](const InvitationEntry& entry) { return entry.to == to; });
}

void PlatformInvitations::UpdateInvitations(const Invitations& message) {
  invitations = message.receivedInvites;
  // Received ones go in first, and the stable sort keeps them ahead of sent ones that compare
  // equal.
  invitations.insert(invitations.end(), message.sentInvites.begin(), message.sentInvites.end());
  Sort(invitations);
  OnUpdated.Invoke();
}

void PlatformInvitations::AddInvitation(const InvitationEntry& entry) {
  // An entry for the same pair is kept as it is, not overwritten.
  if (GetInvitationByID(entry.from, entry.to) == nullptr) {
    invitations.push_back(entry);
    Sort(invitations);
  }
  OnUpdated.Invoke();
}

void PlatformInvitations::RemoveInvitation(const InvitationRemoval& removal) {
  if (remove(removal.from, removal.to)) {
    OnUpdated.Invoke();
  }
}

// Also runs for a roster entry that merely updates an old friend; if no invitation matches, no
// event is raised.
void PlatformInvitations::RemoveInvitation(const RosterEntry& newFriend) {
  if (!Profile::Self()) return;
  const std::string player = Profile::Self()->AccountID();
  if (remove(player, newFriend.accountID) || remove(newFriend.accountID, player)) {
    OnUpdated.Invoke();
  }
}

bool PlatformInvitations::remove(const std::string& from, const std::string& to) {
  return std::erase_if(invitations, Between(from, to)) > 0;
}

const BlockedAccountEntry* PlatformBlockedAccounts::GetBlockedByID(const std::string& accountID) const {
  return FindFirst(blocked, OfAccount(accountID));
}

void PlatformBlockedAccounts::UpdateBlocked(std::vector<BlockedAccountEntry> entries) {
  blocked = std::move(entries);
  OnUpdated.Invoke();
}

void PlatformBlockedAccounts::AddBlocked(const BlockedAccountEntry& entry) {
  // A second entry for an account is dropped without an event, unlike a repeated invitation.
  if (GetBlockedByID(entry.accountID) != nullptr) return;
  blocked.push_back(entry);
  OnUpdated.Invoke();
}

void PlatformBlockedAccounts::RemoveBlocked(const BlockedRemoval& removal) {
  if (std::erase_if(blocked, OfAccount(removal.accountID)) > 0) {
    OnUpdated.Invoke();
  }
}

}  // namespace hfi::core::platform::providers
