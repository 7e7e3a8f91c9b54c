/*
 * Declares the score screens and the two functions that work out a player's figures and the places
 * of ranked rows. The logs screen starts the chain: it shows details in a popup and answers with a
 * list of games, which is the kind of list that the completed games screen pages through. The
 * results screen stands apart and takes rows that are already ranked. Fields of type `Ref` are
 * parts of the scene that the `initialize` methods fill.
 */
#pragma once

// The players' logs, their figures and the results of a game.

#include "companions/tamarind/prompts/behaviours.h"

namespace tamarind {

class TMDPlayerLogsPromptBehaviour : public PromptBehaviour<TMDPlayerLogsPrompt> {
 public:
  void Event_PlayerDetails(const std::shared_ptr<DataComposition>& data);
  void Event_AllCompletedGames();
  void Event_Back();

  Ref<ChildTemplateInstantiator> providerInstantiator;
  /// Shown while nobody is in the log.
  Ref<SceneObject> emptyNotice;

 private:
  void initialize() override;
  void showNoGames();
  // A routine that spans the popup's whole life; its handle below tells whether one is still open.
  Routine playerDetails(std::string name);

  // Set by `initialize`, so the event handlers must not run before it.
  Ref<TMDScoreDataController> scoreDataController;
  RoutineHandle noGamesCommand;
  // Kept apart from the error's handle, so that a notice does not count as open details.
  RoutineHandle playerDetailsCommand;
};

/// A player's figures over the player's own rows.
struct PlayerStatistics {
  // Counts the games filed under the player, while the other figures come from rows that carry the
  // player's name.
  int gamesPlayed = 0;
  int victories = 0;
  int highestScore = 0;
  // Rounded to a whole number, and 0 for a player without games.
  int averageScore = 0;
  int highestEndOfYear4Score = 0;
  int perfectHorseshoeGames = 0;
  int highestBuildingScore = 0;
  int highestTombstoneScore = 0;
  int highestAceScore = 0;
  int highestMiningScore = 0;
  // The best result of one partner in one game; the next figure takes both partners together.
  int highestSinglePartnerScore = 0;
  int highestTotalPartnerScore = 0;
};
PlayerStatistics StatisticsOf(const TMDPlayerModel& player);

class TMDPlayerDetailsPromptBehaviour : public TMDChoiceBehaviour<TMDPlayerDetailsPrompt> {
 public:
  void Event_CompletedGames() { Event_Choose(PlayerDetailsResult::CompletedGames); }
  void Event_Back() { Event_Choose(PlayerDetailsResult::Back); }

  Ref<runtime::Label> nameText;
  Ref<runtime::Label> gamesPlayedText;
  Ref<runtime::Label> victoriesText;
  Ref<runtime::Label> highestScoreText;
  Ref<runtime::Label> averageScoreText;
  Ref<runtime::Label> highestEndOfYear4ScoreText;
  Ref<runtime::Label> perfectHorseshoeGamesText;
  Ref<runtime::Label> highestBuildingScoreText;
  Ref<runtime::Label> highestTombstoneScoreText;
  Ref<runtime::Label> highestAceScoreText;
  Ref<runtime::Label> highestMiningScoreText;
  Ref<runtime::Label> highestSinglePartnerScoreText;
  Ref<runtime::Label> highestTotalPartnerScoreText;

 private:
  void initialize() override;
};

// Pages through the prompt's games one at a time. It works on the prompt's list and answers
// nothing, so closing it is a plain dismissal.
class TMDCompletedGamesPromptBehaviour : public PromptBehaviour<TMDCompletedGamesPrompt> {
 public:
  void Event_PageForward();
  void Event_PageBack();
  void Event_Dismiss();

  static constexpr const char* pageCountLocKey = "roster.games.crumbs";

  Ref<runtime::Button> pageBackButton;
  Ref<runtime::Button> pageForwardButton;
  Ref<runtime::Label> pageCountText;
  Ref<runtime::Label> gameKindText;
  // One entry for each player that the screen has room for; those beyond the game's rows are
  // switched off.
  std::vector<Ref<TMDCompletedGameScoreEntry>> playerScoreEntries;
  // Counts from 0 and is shown plus one. `initialize` sets it back to the first game.
  int currentGame = 0;

 private:
  void initialize() override;
  void refresh();
};

/// The places of ranked rows: rows equal in total and winner flag share one.
std::vector<int> Placements(const std::vector<PlayerScore>& ranked);

class TMDScoringCompletePromptBehaviour : public PromptBehaviour<TMDScoringCompletePrompt> {
 public:
  // The parts of one row's badge, each of which may be unset. Without an image or an animator the
  // badge is left out of the animation.
  struct PlacementBadge {
    Ref<theme::PictureView> image;
    Ref<runtime::Label> text;
    Ref<SceneObject> star;
    Ref<runtime::Animator> animator;
  };

  // Starts the animation over the badges that are active now; `initialize` calls it once the
  // badges are set.
  void Event_ShowBadges();
  void Event_Dismiss();

  std::vector<PlacementBadge> placementBadges;
  // Indexed by place, as are the keys below, so element 0 belongs to the first place.
  std::vector<std::string> badgeSprites;
  std::vector<std::string> placeLocKeys;
  // Matched by index with `placementBadges`, which may be the shorter list.
  std::vector<Ref<TMDScoringCompleteEntry>> scoreEntries;

 private:
  void initialize() override;
  Routine showBadges();
};

}  // namespace tamarind
