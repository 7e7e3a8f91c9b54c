#pragma once

#include <list>

#include "services/endpoints/lobby/members.h"
#include "services/store/inbox.h"
#include "services/store/started_games.h"

namespace services::lobby {

/// The matches that wait for players. They are kept in memory only.
class OpenMatches {
 public:
  /// Takes on the members' messages about matches.
  OpenMatches(Members& members, StartedGames& startedGames, Inbox& inbox);

  /// Nobody waits for an absent player in a live match; a casual one keeps the seat.
  void LeaveLiveMatches(const Account& account);
  void LeaveAllMatches(const Account& account);

 private:
  struct Match {
    /// As one player sees it.
    Json ToJson(const std::string& receiverId) const;
    bool IsFull() const { return std::ssize(game.seats) >= humanSeats; }

    /// With the human players who have joined so far.
    StartedGame game;
    int humanSeats;
    int computerSeats;
    std::string password;
  };

  Json listFor(const Member& member, bool allTitles) const;
  void create(const Member& member, const Json& request);
  void join(const Member& member, const Json& request);
  void leave(const Member& member, const Json& request);
  void startEarly(const Member& member, const Json& request);
  void updateMetadata(const Member& member, const Json& request);

  Match* find(const Json& request);
  void unseat(Match& match, const Account& account);
  void unseatWhere(const Account& account, const std::function<bool(const Match&)>& applies);
  void start(Match& match);
  void remove(const Match& match);
  void announceSeat(const std::string& name, const Match& match, const Seat& seat) const;
  void announce(const Match& match, const std::string& name, const Json& value) const;

  Members& members;
  StartedGames& startedGames;
  Inbox& inbox;
  std::list<Match> matches;
};

}  // namespace services::lobby
