#pragma once

#include "foundation/vocabulary.h"
#include "serialization/messages/leaderboards.h"

namespace hfi::core::session {
class SessionProvider;
}

namespace qiv::leaderboards {

using Rankings = std::vector<LeaderBoardEntry>;

/// Asks for the places of some accounts; the answer is `LeaderBoardRankings`.
struct GetFriendRanks : JsonMessage {
  std::string BoardName;
  std::vector<std::string> Friends;

  void Describe(MemberList& members) override { members.Add("boardName", BoardName).Add("friends", Friends); }
};

/// One question to the session about the ranked board. It fails with -1 when the server refuses or the
/// session is not connected, and with -2 after ten seconds of silence. Answers do not say which question they
/// belong to, so run one at a time.
class LeaderboardQuery : public FailableCommand {
 public:
  /// Set exactly when the command has succeeded.
  std::optional<Rankings> Entries;

 protected:
  /// Listens for the answer, and gives the question.
  virtual std::shared_ptr<WireObject> prepare(hfi::core::session::SessionProvider& session) = 0;
  void take(const std::optional<OrderedMap<std::string, Rankings>>& boards);

 private:
  Routine execute() override;
};

class TopLeaderboardsCommand : public LeaderboardQuery {
 public:
  explicit TopLeaderboardsCommand(int count) : userCount(count) {}

 private:
  std::shared_ptr<WireObject> prepare(hfi::core::session::SessionProvider& session) override;

  int userCount;
};

/// The player's own place, with so many rows above and below.
class UserLeaderboardsCommand : public LeaderboardQuery {
 public:
  UserLeaderboardsCommand(int top, int bottom) : top(top), bottom(bottom) {}

 private:
  std::shared_ptr<WireObject> prepare(hfi::core::session::SessionProvider& session) override;

  int top;
  int bottom;
};

/// The player and the friends, best first.
class FriendLeaderboardsCommand : public LeaderboardQuery {
 public:
  explicit FriendLeaderboardsCommand(AccountID userAccountID) : userAccountID(userAccountID) {}

 private:
  std::shared_ptr<WireObject> prepare(hfi::core::session::SessionProvider& session) override;

  AccountID userAccountID;
};

/// Gathers what the leaderboard shows: the top twenty, or the rows around a player who is not among them, and
/// the friends. A list whose query failed is empty.
class ShowAndUpdateLeaderboards : public Command {
 public:
  Rankings rankings;
  Rankings friendRankings;
  /// The row of `rankings` to bring into view.
  int rankingIndex = -1;
  AccountID accountID;

 private:
  Routine execute() override;
};

}  // namespace qiv::leaderboards
