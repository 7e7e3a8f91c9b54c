/*
 * Declares the components of a prompt that lists the players of a score log and, in a pane beside
 * the list, shows either one player's totals or the logged games. A row carries its player and a
 * reference back to the roster, whose own handler takes such a player as its argument. The score
 * view holds a list of players yet is stepped through by game, so its index counts games across
 * players rather than players.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "companions/barrowcrypts/campaign/score_data_controller.h"
#include "companions/barrowcrypts/prompts/campaign_prompts.h"

namespace runtime {
class Button;
class Label;
}  // namespace runtime

namespace crypts {

// Row and roster refer to each other, so the roster is named here before the row's class needs it.
class CryptsRosterPromptBehaviour;

class CryptsRosterRow : public Component {
 public:
  void Init(const CryptsPlayerModel& player, CryptsRosterPromptBehaviour& roster);
  void Event_ShowPlayerView();

  Ref<runtime::Label> name;
  Ref<runtime::Label> score;
  Ref<runtime::Label> victories;
  Ref<CryptsRosterPromptBehaviour> parent;
  // Held by value, so the row's player does not depend on the lifetime of the model passed to
  // Init.
  CryptsPlayerModel data;
};

/// One player's totals.
class CryptsRosterPlayerView : public Component {
 public:
  void Init(const CryptsPlayerModel& player);

  Ref<runtime::Label> titleLabel;
  Ref<runtime::Label> victoriesLabel;
  Ref<runtime::Label> totalGemsLabel;
  Ref<runtime::Label> totalTomesLabel;
  Ref<runtime::Label> highestScoreLabel;
  Ref<runtime::Label> artifactsCollectedLabel;
  Ref<runtime::Label> gamesPlayedLabel;
  Ref<runtime::Label> averageScoreLabel;
  Ref<runtime::Label> deathsLabel;
  std::vector<Ref<runtime::Label>> artifactsIndividualLabels;
};

class CryptsRosterScoreEntryView : public Component {
 public:
  void Init(const CryptsGameModel& game, const std::string& playerName);

  Ref<runtime::Label> nameLabel;
  Ref<runtime::Label> chapterLabel;
  Ref<runtime::Label> totalGemsLabel;
  Ref<runtime::Label> totalTomesLabel;
  Ref<runtime::Label> healthLabel;
  Ref<runtime::Label> statusLabel;
  Ref<runtime::Label> scoreLabel;
  std::vector<Ref<SceneObject>> artifacts;
  std::vector<Ref<SceneObject>> meeples;
};

/// Every chapter game of the log, one at a time.
class CryptsScoreView : public Component {
 public:
  void Init(std::vector<CryptsPlayerModel> players);
  int ModelCount() const;
  void ShowGame(int index);
  // The optional lets an index without a game be answered with nullopt, so test the result before
  // reading it. The string beside the game has the type of the playerName that the entry view's
  // Init takes.
  std::optional<std::pair<CryptsGameModel, std::string>> GetModelByIndex(int index) const;
  void Event_ShowNext();
  void Event_ShowPrevious();

  std::vector<CryptsPlayerModel> players;
  Ref<SceneObject> entryTemplate;
  Ref<SceneObject> container;
  Ref<runtime::Label> counter;
  Ref<CryptsRosterScoreEntryView> current;
  int modelCount = 0;
  int currentIndex = 0;

 private:
  void showCounter();
};

class CryptsRosterPromptBehaviour : public CryptsContinuePromptBehaviour {
 public:
  void Event_ShowPlayerView(const CryptsPlayerModel& player);
  void Event_ShowAllGames();
  void Event_Back();

  Ref<SceneObject> rowTemplate;
  Ref<SceneObject> listContainer;
  Ref<SceneObject> noPlayersView;
  Ref<SceneObject> listView;
  Ref<CryptsRosterPlayerView> playerView;
  Ref<SceneObject> scoreView;
  Ref<CryptsScoreView> scoreViewChild;
  /// Stands in the pane beside the list while neither a player nor all games are open in it.
  Ref<SceneObject> chooseHint;
  Ref<runtime::Button> allGamesButton;
  /// The log's players, newest first.
  std::vector<CryptsPlayerModel> playerList;
  bool showingScreen = false;

 protected:
  void initialize() override;

 private:
  void showHintWhilePaneIsFree();
};

}  // namespace crypts
