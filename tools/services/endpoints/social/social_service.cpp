/*
 * Answers the messages of signed-in sessions and tells the accounts concerned what changed.
 * `Handle` picks the work by message type; the methods behind it change the stored links first and
 * then push an entry or a removal through `presence`. A link has a direction and a relation, so
 * the inviter or blocker is its `from` side and the other account its `to` side. The push methods
 * reach an account's sessions through `presence`, while `session.Send` answers just the session
 * that asked.
 */
#include "services/endpoints/social/social_service.h"

#include "services/store/stamps.h"

namespace services::social {
namespace {

// Told to clients as `maxRosterLimit` and enforced in `accept`.
constexpr std::size_t kMaxFriends = 200;
constexpr std::size_t kLongestTextBytes = 4000;
constexpr int kNormalClose = 1000;

/// What a player types is passed on to others, whose sockets take only so much.
std::string ShortText(const Json& value) {
  // A value that is not a JSON string throws here. The limit counts bytes, not letters: 4000 bytes
  // pass and 4001 are refused with a 400.
  std::string text = value;
  if (text.size() > kLongestTextBytes) throw HttpError(400, "The text is too long.");
  return text;
}

}  // namespace

void SocialService::Join(const std::shared_ptr<Session>& session) {
  // The session is added before the announcement, because the entries sent to friends are built
  // from what `presence` holds at that moment.
  presence.Add(session);
  announce(session->account.id);
}

void SocialService::Leave(const Session& session) {
  // Removed first, so that the entries sent to friends no longer count this session or its status.
  presence.Remove(session);
  announce(session.account.id);
}

// Clients wait for a list to change after each request, so one that changes nothing is answered with the
// list.
void SocialService::Handle(Session& session, const std::string& type, const Json& body) {
  const std::string& self = session.account.id;
  if (type == "GetProfile") {
    session.Send("Profile", {{"roster", rosterOf(self)},
                             {"invitations", invitationsOf(self)},
                             {"blocks", blocksOf(self)},
                             {"maxRosterLimit", kMaxFriends}});
  } else if (type == "GetRoster") {
    session.Send("Roster", {{"entries", rosterOf(self)}});
  } else if (type == "GetInvitations") {
    session.Send("Invitations", invitationsOf(self));
  } else if (type == "GetBlockedAccounts") {
    session.Send("BlockedAccounts", {{"blocks", blocksOf(self)}});
  } else if (type == "CreateInvitation") {
    // The name goes along as typed, since the lookup may find nobody and the refusal then has to
    // repeat what was asked for.
    invite(session, accounts.FindByName(body.at("username")), body.at("username"));
  } else if (type == "CreateInvitationByAccountID") {
    // The id stands in for the name here, so a refusal carries the id in its `username` member.
    invite(session, accounts.Find(body.at("acctID")), body.at("acctID"));
  } else if (type == "AcceptInvitation") {
    accept(session, body.at("accountId"));
  } else if (type == "DeclineInvitation" || type == "RemoveInvitation") {
    // Both types remove the same kind of link from opposite ends: the invitee declines what came
    // from `accountId`, the inviter takes back what went to `account_id`. The two keys are spelled
    // differently, and `at` throws for the wrong one.
    const bool withdrawn = type == "DeclineInvitation" ? withdraw(body.at("accountId"), self)
                                                       : withdraw(self, body.at("account_id"));
    if (!withdrawn) {
      session.Send("Invitations", invitationsOf(self));
    }
  } else if (type == "RemoveRelationship") {
    if (!unfriend(self, body.at("accountId"))) {
      session.Send("Roster", {{"entries", rosterOf(self)}});
    }
  } else if (type == "Block") {
    block(session, body.at("username"));
  } else if (type == "RemoveBlocked") {
    unblock(self, body.at("accountId"));
  } else if (type == "SetStatus") {
    // The status belongs to this session, so an account with two sessions can show two.
    // `ShortText` throws before the assignment, which leaves the old status in place when the new
    // one is refused.
    session.status = ShortText(body.at("status"));
    announce(self);
  } else if (type == "Chat") {
    chat(session, body.at("to"), ShortText(body.at("msg")));
  } else {
    throw HttpError(400, "Unknown message.");
  }
}

// Goes through the same methods as the players' own requests, so the other party of each link is
// told of the removal. The sessions are closed last, after the lists are done.
void SocialService::Forget(const Account& account) {
  for (const Link& link : friends.From(account.id, Relation::Friend)) {
    unfriend(link.from, link.to);
  }
  // Both lists are read before the first invitation is withdrawn.
  for (const auto& links :
       {friends.From(account.id, Relation::Invited), friends.To(account.id, Relation::Invited)}) {
    for (const Link& link : links) {
      withdraw(link.from, link.to);
    }
  }
  for (const Link& link : friends.To(account.id, Relation::Blocked)) {
    unblock(link.from, link.to);
  }
  for (const auto& session : presence.SessionsOf(account.id)) {
    session->socket->Close(kNormalClose);
  }
}

// The order of the cases matters. An unknown name, one's own name and a player who has blocked the
// sender all get the same answer, and that test comes before any that would reveal more.
void SocialService::invite(const Session& session, const std::optional<Account>& invitee,
                           const std::string& asNamed) {
  const std::string& self = session.account.id;
  // Nobody learns that they are blocked.
  if (!invitee || invitee->id == self || friends.Has(invitee->id, Relation::Blocked, self)) {
    session.Send("AccountNotFound", {{"username", asNamed}});
  } else if (friends.AreFriends(self, invitee->id)) {
    session.Send("Invitations", invitationsOf(self));
  } else if (friends.Has(invitee->id, Relation::Invited, self)) {
    // When B has already invited A and A now invites B, both want the friendship, so it is made at
    // once instead of storing a second invitation that crosses the first.
    accept(session, invitee->id);
  } else {
    // Inviting a player lifts one's own block on them, so nobody has the same player both blocked
    // and invited.
    unblock(self, invitee->id);
    const Json entry = invitationEntry(friends.Add(self, Relation::Invited, invitee->id));
    presence.Send(self, "InvitationEntry", entry);
    presence.Send(invitee->id, "InvitationEntry", entry);
  }
}

// Needs an invitation that runs from `inviter` to this account; without one nothing changes and
// the current list is sent. `invite` relies on this method too.
void SocialService::accept(const Session& session, const std::string& inviter) {
  const std::string& self = session.account.id;
  if (!friends.Has(inviter, Relation::Invited, self)) {
    session.Send("Invitations", invitationsOf(self));
    return;
  }
  // Both lists need room, and this is checked before anything is stored, so a refusal leaves the
  // invitation as it was. A party with 199 friends passes and ends with 200; one with 200 is
  // refused.
  for (const std::string& party : {self, inviter}) {
    if (friends.From(party, Relation::Friend).size() >= kMaxFriends) {
      throw HttpError(409, "The list of friends is full.");
    }
  }
  const std::int64_t since = friends.Befriend(self, inviter);
  // An entry describes the link's `to` side, so each party gets a link that points to the other,
  // with the same time.
  presence.Send(self, "RosterEntry", rosterEntry({self, inviter, since}));
  presence.Send(inviter, "RosterEntry", rosterEntry({inviter, self, since}));
}

// The direction counts: `from` is the inviter. False means that there was no such invitation and
// that nothing was sent.
bool SocialService::withdraw(const std::string& from, const std::string& to) {
  if (!friends.Remove(from, Relation::Invited, to)) return false;
  const Json removal{{"to", to}, {"from", from}};
  presence.Send(from, "InvitationRemoval", removal);
  presence.Send(to, "InvitationRemoval", removal);
  return true;
}

bool SocialService::unfriend(const std::string& one, const std::string& other) {
  if (!friends.Unfriend(one, other)) return false;
  // Each party is told the id of the other, so the two messages differ.
  presence.Send(one, "RosterRemoval", {{"accountId", other}});
  presence.Send(other, "RosterRemoval", {{"accountId", one}});
  return true;
}

void SocialService::block(const Session& session, const std::string& username) {
  const std::string& self = session.account.id;
  const auto blocked = accounts.FindByName(username);
  if (!blocked || blocked->id == self) {
    session.Send("AccountNotFound", {{"username", username}});
    return;
  }
  // Every tie is cut before the block is stored, with invitations tried in both directions. Calls
  // that find nothing send nothing. The block entry itself goes to the blocker alone.
  unfriend(self, blocked->id);
  withdraw(self, blocked->id);
  withdraw(blocked->id, self);
  presence.Send(self, "BlockedAccountEntry", blockEntry(friends.Add(self, Relation::Blocked, blocked->id)));
}

// Lifts one direction only; a block that the other player has set stays. It is silent when there
// was none, so `invite` can call it without asking first.
void SocialService::unblock(const std::string& blocker, const std::string& blocked) {
  if (friends.Remove(blocker, Relation::Blocked, blocked)) {
    presence.Send(blocker, "BlockedRemoval", {{"blockId", blocked}});
  }
}

void SocialService::chat(const Session& session, const std::string& to, const std::string& text) const {
  const Account& sender = session.account;
  // Being blocked looks the same to the sender as the other player being offline.
  if (!presence.IsOnline(to) || friends.Has(to, Relation::Blocked, sender.id)) {
    session.Send("AccountOffline", {{"id", to}});
    return;
  }
  const Json line{{"from", sender.id}, {"fromUsername", sender.Username()},
                  {"to", to},          {"toUsername", nameOf(to)},
                  {"msg", text},       {"ts", Now()}};
  // The sender's sessions get the line as well; a message to oneself is therefore sent just once.
  presence.Send(sender.id, "ChatReceived", line);
  if (to != sender.id) {
    presence.Send(to, "ChatReceived", line);
  }
}

// Takes the links that point to the account: for a friend F of A the link is F to A, so F is told
// and the entry describes A.
void SocialService::announce(const std::string& accountId) const {
  for (const Link& link : friends.To(accountId, Relation::Friend)) {
    presence.Send(link.from, "RosterEntry", rosterEntry(link));
  }
}

Json SocialService::rosterOf(const std::string& accountId) const {
  return listOf(friends.From(accountId, Relation::Friend), &SocialService::rosterEntry);
}

Json SocialService::invitationsOf(const std::string& accountId) const {
  // Seen from the account: "from" lists the invitations it received, "to" those it sent.
  return {{"from", listOf(friends.To(accountId, Relation::Invited), &SocialService::invitationEntry)},
          {"to", listOf(friends.From(accountId, Relation::Invited), &SocialService::invitationEntry)}};
}

Json SocialService::blocksOf(const std::string& accountId) const {
  return listOf(friends.From(accountId, Relation::Blocked), &SocialService::blockEntry);
}

Json SocialService::listOf(const std::vector<Link>& links, EntryWriter entry) const {
  // Starts as an array, so that no links give `[]` and not `null`.
  Json list = Json::array();
  for (const Link& link : links) {
    list.push_back((this->*entry)(link));
  }
  return list;
}

Json SocialService::rosterEntry(const Link& link) const {
  Json statuses = Json::array();
  for (const auto& session : presence.SessionsOf(link.to)) {
    // Sessions without a status are left out, so an account can be online with an empty list of
    // statuses.
    if (session->status) {
      statuses.push_back({{"client", session->client}, {"status", *session->status}});
    }
  }
  return {{"accountId", link.to},    {"username", nameOf(link.to)},
          {"created", link.created}, {"online", presence.IsOnline(link.to)},
          {"statuses", statuses},    {"clientActivity", true}};
}

Json SocialService::invitationEntry(const Link& link) const {
  return {{"from", link.from},
          {"fromUsername", nameOf(link.from)},
          {"to", link.to},
          {"toUsername", nameOf(link.to)},
          {"created", link.created}};
}

Json SocialService::blockEntry(const Link& link) const {
  return {{"accountId", link.to}, {"username", nameOf(link.to)}, {"created", link.created}};
}

std::string SocialService::nameOf(const std::string& accountId) const {
  const auto account = accounts.Find(accountId);
  // An account that is not found has an empty name, so entries can still be written.
  return account ? account->Username() : "";
}

}  // namespace services::social
