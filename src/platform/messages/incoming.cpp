/*
 * Ties the incoming messages to their JSON keys and holds the signed-in player for the whole
 * process. The keys must match the wire exactly, and they spell the account id in several ways:
 * "accountID", "accountId", "id" and "blockId". `ChatReceived` relies on `IsSelf` to tell which
 * side of a chat is the other party.
 */
#include "platform/messages/incoming.h"

#include "runtime/core/statics.h"

namespace hfi::core::platform::websocket::incoming {
namespace {

using runtime::MemberList;

// A type of its own, so that the static slot looked up by type belongs to this entry alone.
struct CurrentUser {
  std::shared_ptr<const providers::IUserEntry> entry;
};

}  // namespace

// Returns a reference to the shared slot, so assigning to the result changes the player for every
// caller.
std::shared_ptr<const providers::IUserEntry>& Profile::Self() { return runtime::Static<CurrentUser>().entry; }

// False while nobody is signed in. `GetOtherUserID` then returns the sender; with player "A", a
// line from "A" to "B" gives "B".
bool Profile::IsSelf(const std::string& accountID) { return Self() && Self()->AccountID() == accountID; }

void Authenticated::Describe(MemberList& members) {
  members.Add("accountID", accountID).Add("username", username);
}

void ServerError::Describe(MemberList& members) { members.Add("msg", message); }

void Pong::Describe(MemberList& members) { members.Add("time", time); }

void AccountNotFound::Describe(MemberList& members) { members.Add("username", username); }

void AccountOffline::Describe(MemberList& members) { members.Add("id", accountID); }

void Roster::Describe(MemberList& members) { members.Add("entries", friends); }

void RosterRemoval::Describe(MemberList& members) { members.Add("accountId", accountID); }

// "from" holds the invitations received and "to" those sent.
void Invitations::Describe(MemberList& members) {
  members.Add("from", receivedInvites).Add("to", sentInvites);
}

void InvitationRemoval::Describe(MemberList& members) { members.Add("to", to).Add("from", from); }

void BlockedAccounts::Describe(MemberList& members) { members.Add("blocks", blocked); }

void BlockedRemoval::Describe(MemberList& members) { members.Add("blockId", accountID); }

// "invitations" is a nested object with its own "from" and "to" lists, as `Invitations` describes
// them.
void Profile::Describe(MemberList& members) {
  members.Add("roster", friends)
      .Add("invitations", invitations)
      .Add("blocks", blockedUsers)
      .Add("maxRosterLimit", maxRosterLimit);
}

void ChatReceived::Describe(MemberList& members) {
  members.Add("from", from)
      .Add("fromUsername", fromUsername)
      .Add("to", to)
      .Add("toUsername", toUsername)
      .Add("msg", message)
      .Add("ts", timestamp);
}

}  // namespace hfi::core::platform::websocket::incoming
