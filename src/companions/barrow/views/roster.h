#pragma once

#include <vector>

#include "companions/barrow/model/game_data.h"
#include "companions/framework/views/ui_view.h"

namespace runtime {
class Button;
class Label;
}  // namespace runtime

namespace barrow {

class ScoreEntryView;

struct RosterPlayerData {
  PlayerPtr player;
  /// Its place in the sorted roster.
  int index = 0;
};

/// A row of the roster.
class RosterPlayerListView : public Component {
 public:
  Ref<runtime::Label> nameLabel;
  Ref<runtime::Label> topScoreLabel;
  Ref<runtime::Label> victoriesLabel;
};

/// One player's statistics.
class RosterPlayerView : public RosterView {
 public:
  void refresh(const RosterPlayerData& entry);
  void nextPlayer(int delta);
  void viewGames();

  Ref<runtime::Label> title;
  Ref<runtime::Label> victories;
  Ref<runtime::Label> totalGold;
  Ref<runtime::Label> highestScore;
  Ref<runtime::Label> artifactsCollected;
  Ref<runtime::Label> gamesPlayed;
  Ref<runtime::Label> averageScore;
  Ref<runtime::Label> deaths;
  /// One for each authored artifact, in order.
  Ref<SceneObject> artifactCounts;
  Ref<SceneObject> artifactCountTemplate;
  Ref<SceneObject> viewGamesButton;
  int index = 0;
};

/// Pages through recorded games, read only.
class RosterScoreView : public RosterView {
 public:
  void SetData(std::vector<GamePtr> games);
  void showNext(int delta);
  void refresh();

  Ref<SceneObject> sheetContainer;
  Ref<ScoreEntryView> scoreSheetTemplate;
  Ref<ScoreEntryView> scoreSheet;
  Ref<runtime::Label> breadcrumbs;
  std::vector<GamePtr> data;
  int index = 0;
};

/// The roster and its statistics.
class RosterScreen : public companions::UIView {
 public:
  enum class Page { List, Player, Games, NoPlayers };

  void showPlayer(int index);
  void viewGames();
  void viewGamesForPlayer(const PlayerPtr& player);
  void goBack() override;
  void show(Page page);
  /// Asks for a name, and lists the roster again with the new player on it.
  void addPlayer();

  Ref<SceneObject> playerList;
  Ref<SceneObject> rowContainer;
  Ref<RosterPlayerListView> rowTemplate;
  Ref<RosterPlayerView> playerPage;
  Ref<RosterScoreView> scoreView;
  Ref<SceneObject> noPlayersView;
  Ref<SceneObject> allGamesButton;
  std::vector<RosterPlayerData> players;
  Page currentView = Page::List;
  std::optional<Page> previousView;

 private:
  void Start() override;
};

}  // namespace barrow
