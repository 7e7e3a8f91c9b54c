#pragma once

#include "online/leaderboards/leaderboard_commands.h"
#include "shell/dialogs/dialog_renderer.h"

namespace runtime {
class Label;
class ScrollView;
}  // namespace runtime

namespace qiv::leaderboards {

/// One row of a leaderboard.
class LeaderboardEntry : public Component {
 public:
  void SetUpLeaderBoardEntry(int rank, const std::string& name, double elo, bool highlight);

  Ref<runtime::Label> Rank;
  Ref<runtime::Label> Name;
  Ref<runtime::Label> Elo;
  Color highlightColor = Color::White();

 private:
  /// Again, because labels take their palette's colour when they are first enabled.
  void Start() override { showHighlight(); }
  void showHighlight();

  bool isHighlighted = false;
};

/// The ranked board of the session's server, and the places of the player's friends on it.
class LeaderboardDialogRenderer : public src::menus::DialogRenderer {
 public:
  /// Fetches the lists first.
  Routine Show() override;
  /// Scrolls the rankings to the player's row.
  void ChangingTab();

  Ref<LeaderboardEntry> rowTemplate;
  Ref<SceneObject> friendsList;
  Ref<SceneObject> rankingsList;
  Ref<runtime::ScrollView> rankingsScrollRect;

 private:
  void fill(const Ref<SceneObject>& list, const Rankings& entries, const AccountID& player) const;

  /// As last fetched.
  Rankings rankings;
  Rankings friends;
  int rankingIndex = -1;
};

/// Leads to the challenges and, by way of the sign-in form, to the scoreboard.
class RankingsMenu : public src::menus::DialogRenderer {
 public:
  void GoToChallenges();
  void GoToLeaderboards() { GoToBramble(); }
  void GoToBramble();
};

}  // namespace qiv::leaderboards
