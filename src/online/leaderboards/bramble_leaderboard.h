#pragma once

#include "online/leaderboards/leaderboard_dialog.h"
#include "platform/scoreboard/scoreboard.h"

namespace qiv::leaderboards {

/// The scoreboard service's boards, of one product and of all: each as a top list, followed by the rows
/// around a player who is not in it, and as a list of friends.
class BrambleLeaderboardDialogRenderer : public src::menus::DialogRenderer {
 public:
  /// Fetches the lists first, and leads to the error dialog when that fails.
  Routine Show() override;

  static std::string sanitizedUsername(const std::string& accountName);
  /// Whether the page came with scores.
  static bool scoresFetched(const platformCore::scoreboard::FetchScoreboard& fetchRequest);

  Ref<LeaderboardEntry> rowTemplate;
  Ref<SceneObject> friendsList;
  Ref<SceneObject> rankingsList;
  /// These two may be missing.
  Ref<SceneObject> overallfriendsList;
  Ref<SceneObject> overallrankingsList;
  /// The product's code.
  std::string client;
  /// Number of highest ranking players to show
  int topRankCount = 20;
  /// Number of ranks to show around current player, if they are not in the top ranks. Half this number will
  /// be shown above and below.
  /// An odd number is raised by one.
  int relativeRankCount = 10;

 private:
  using Page = std::shared_ptr<platformCore::scoreboard::FetchScoreboard>;
  using Scores = std::vector<platformCore::scoreboard::ScoreboardEntry>;

  struct Board {
    Page top;
    Page friends;
    Page aroundPlayer;
  };

  Board requestBoard(bool global) const;
  Scores rankingsOf(const Board& board) const;
  void fill(const Ref<SceneObject>& list, const Scores& scores) const;
};

/// A short notice of points that the player has earned.
class BramblePointsToastRenderer : public Component {
 public:
  void Toast(int earned, const std::string& description);

  /// Gets the bool "Description" and the trigger "Achievement".
  Ref<runtime::Animator> animator;
  Ref<runtime::Label> points;
  Ref<runtime::Label> message;
};

}  // namespace qiv::leaderboards
