/*
 * Gives the list entries their JSON keys, their sort order and their display names. Each
 * `Describe` pairs a key with a member, and the key often differs from the member's name. The
 * comparisons return a negative number for what comes first and order names by collation, while
 * `ScreenName` cuts the friend code off the user name.
 */
#include "platform/messages/entries.h"

#include "foundation/util/string_util.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"

void hfi::core::platform::data::UserStatus::Describe(runtime::MemberList& members) {
  members.Add("client", client).Add("status", status);
}

namespace hfi::core::platform::websocket::incoming {
namespace {

namespace unicode = runtime::unicode;

// The length of "+0001", the plus sign included.
constexpr std::size_t kFriendCodeLength = 5;

// Counts in UTF-16 units: "Name+0001" has 9, so 9 - 5 = 4 are kept, giving "Name". It cuts by
// length alone and does not look for the plus sign.
std::string WithoutFriendCode(const std::string& username) {
  const std::size_t length = unicode::Utf16Length(username);
  // Without this check the unsigned subtraction below would wrap around for a short name.
  if (length < kFriendCodeLength) return username;
  return std::string(unicode::TruncateUtf16(username, length - kFriendCodeLength));
}

}  // namespace

std::string RosterEntry::ScreenName() const { return WithoutFriendCode(username); }

int RosterEntry::CompareTo(const RosterEntry& other) const {
  // An online friend against an offline one gives -1, whatever their names.
  if (online != other.online) return online ? -1 : 1;
  return unicode::Collate(username, other.username);
}

void RosterEntry::Update(const RosterEntry& other) {
  username = other.username;
  online = other.online;
  // Replaces the whole set of statuses; nothing is merged with the earlier ones.
  status = other.status;
  created = other.created;
}

std::string RosterEntry::ToString() const {
  return runtime::Format("[RosterEntry({0}, online:{1}, status:{2}, playsThisGame:{3})]", username, online,
                         Utils::StringUtil::JoinString(status, ", "), playsThisGame);
}

void RosterEntry::Describe(runtime::MemberList& members) {
  members.Add("accountId", accountID)
      .Add("username", username)
      .Add("created", created)
      .Add("online", online)
      .Add("statuses", status)
      .Add("clientActivity", playsThisGame);
}

std::string InvitationEntry::ScreenName() const { return WithoutFriendCode(fromUsername); }

// Looks only at the sender's name, so two invitations from the same sender compare as equal.
int InvitationEntry::CompareTo(const InvitationEntry& other) const {
  return unicode::Collate(fromUsername, other.fromUsername);
}

void InvitationEntry::Describe(runtime::MemberList& members) {
  members.Add("from", from)
      .Add("fromUsername", fromUsername)
      .Add("to", to)
      .Add("toUsername", toUsername)
      .Add("created", created);
}

int BlockedAccountEntry::CompareTo(const BlockedAccountEntry& other) const {
  return unicode::Collate(username, other.username);
}

void BlockedAccountEntry::Describe(runtime::MemberList& members) {
  members.Add("accountId", accountID).Add("username", username).Add("created", created);
}

}  // namespace hfi::core::platform::websocket::incoming
