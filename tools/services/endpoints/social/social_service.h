#pragma once

#include "services/endpoints/social/presence.h"
#include "services/store/friends.h"

namespace services::social {

/// What signed-in players can do on the platform socket. Every change goes to all sessions of both parties.
class SocialService {
 public:
  SocialService(Accounts& accounts, Friends& friends) : accounts(accounts), friends(friends) {}

  void Join(const std::shared_ptr<Session>& session);
  void Leave(const Session& session);
  /// Throws `HttpError` for what cannot be done, and a JSON exception for a body that lacks a member.
  void Handle(Session& session, const std::string& type, const Json& body);
  /// Takes an account that is being deleted off everybody's lists, and closes its sessions.
  void Forget(const Account& account);

 private:
  using Link = Friends::Link;
  using EntryWriter = Json (SocialService::*)(const Link&) const;

  void invite(const Session& session, const std::optional<Account>& invitee, const std::string& asNamed);
  void accept(const Session& session, const std::string& inviter);
  bool withdraw(const std::string& from, const std::string& to);
  bool unfriend(const std::string& one, const std::string& other);
  void block(const Session& session, const std::string& username);
  void unblock(const std::string& blocker, const std::string& blocked);
  void chat(const Session& session, const std::string& to, const std::string& text) const;
  void announce(const std::string& accountId) const;

  Json rosterOf(const std::string& accountId) const;
  Json invitationsOf(const std::string& accountId) const;
  Json blocksOf(const std::string& accountId) const;
  Json listOf(const std::vector<Link>& links, EntryWriter entry) const;
  Json rosterEntry(const Link& link) const;
  Json invitationEntry(const Link& link) const;
  Json blockEntry(const Link& link) const;
  std::string nameOf(const std::string& accountId) const;

  Accounts& accounts;
  Friends& friends;
  Presence presence;
};

}  // namespace services::social
