#pragma once

#include <optional>
#include <string>
#include <vector>

#include "companions/barrow/model/game_data.h"
#include "companions/framework/views/ui_view.h"

namespace runtime {
class Button;
class Label;
class ScrollView;
}  // namespace runtime

namespace barrow {

class ScoreEntryView;

struct RosterPlayerData {
  PlayerPtr player;
  /// Its place in the sorted roster.
  int index = 0;
};

class RosterScreen;

/// A row of the roster.
class RosterPlayerListView : public Component {
 public:
  void Init(const RosterPlayerData& entry, RosterScreen& screen);

  Ref<runtime::Label> nameLabel;
  Ref<runtime::Label> topScoreLabel;
  Ref<runtime::Label> victoriesLabel;
  Ref<runtime::Button> button;
};

/// The rows of the roster, best first.
class RosterPlayerList : public RosterView {
 public:
  /// One row for each entry, in order.
  void Init(RosterScreen& screen);
  void Show() override;

  Ref<SceneObject> rowContainer;
  Ref<RosterPlayerListView> rowTemplate;
  Ref<RosterScreen> screen;
};

/// Where one player's count of one artifact is shown.
class ArtifactLabel : public Component {
 public:
  std::string artifactKey;
  Ref<runtime::Label> label;
};

/// One player's statistics.
class RosterPlayerView : public RosterView {
 public:
  void refresh(const RosterPlayerData& entry);
  /// Starts at the top.
  void Show() override;
  void nextPlayer(int delta);
  void viewGames();

  Ref<runtime::Label> victories;
  Ref<runtime::Label> totalGold;
  Ref<runtime::Label> highestScore;
  Ref<runtime::Label> artifactsCollected;
  Ref<runtime::Label> gamesPlayed;
  Ref<runtime::Label> averageScore;
  Ref<runtime::Label> deaths;
  /// One for each artifact of the box, as the scene has them.
  std::vector<Ref<ArtifactLabel>> artifactsRecoveredLabels;
  Ref<SceneObject> viewGamesButton;
  /// Shown only while there is another player to go to.
  std::vector<Ref<SceneObject>> pagingButtons;
  Ref<runtime::ScrollView> scrollArea;
  Ref<RosterScreen> screen;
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

  Ref<RosterPlayerList> playerList;
  Ref<RosterPlayerView> playerPage;
  Ref<RosterScoreView> scoreView;
  Ref<RosterView> noPlayersView;
  Ref<SceneObject> allGamesButton;
  std::vector<RosterPlayerData> players;
  /// The list's, or the name of the player on the page.
  Ref<runtime::Label> title;
  Page currentView = Page::List;
  std::optional<Page> previousView;

 private:
  void Start() override;
};

}  // namespace barrow
