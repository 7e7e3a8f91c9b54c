/*
 * Declares the two prompts that close a game, the score sheet and the tiebreaker, together with
 * the helper that writes one category's answer into a player's row. The sheet takes presses
 * through its Event_ methods. Its longer work is declared as routines, with handles kept for
 * adding players, scoring a category and breaking a tie. The categories already scored are
 * remembered in the sheet itself.
 */
#pragma once

#include <string>
#include <vector>

#include "companions/framework/vocabulary.h"
#include "companions/tamarind/prompts/prompts.h"
#include "companions/tamarind/scores/score_data_controller.h"

namespace runtime {
// Forward declarations are enough because this header names these types only inside Ref; code that
// uses a button's or label's members needs the full headers.
class Button;
class Label;
}  // namespace runtime

namespace tamarind {

class TMDScreenController;

/// Stores a category prompt's answer in the row, and recomputes the total.
void ApplyCategory(PlayerScore& row, TMDScoringCategories category, const std::vector<int>& result);

/// The end-of-game sheet: a row per player, seven categories, the winner.
class TMDScoreEntryPromptBehaviour : public PromptBehaviour<TMDScoreEntryPrompt> {
 public:
  // Each entry carries its own category, so a pair of buttons can be found by category rather than
  // by its position in the vector.
  struct CategoryButtons {
    TMDScoringCategories category;
    Ref<SceneObject> enterButton;
    Ref<SceneObject> editButton;
  };

  void Event_ScoreCategory(TMDScoringCategories category, bool isEditMode);
  void Event_AddPlayer(int playerIndex);
  void Event_Forward();
  void Event_Back();

  std::vector<Ref<TMDPlayerScoreEntry>> playerScoreEntries;
  std::vector<CategoryButtons> scoringCategoryButtons;
  Ref<runtime::Button> forwardButton;
  Ref<SceneObject> backButton;

 private:
  void initialize() override;
  void Update() override;

  // The category list is taken by value, so the routine holds its own copy and does not depend on
  // the caller's vector while it runs.
  Routine scoreCategoryForAllPlayers(TMDScoringCategories category, bool isEditMode, int firstRow,
                                     int lastRow, std::vector<TMDScoringCategories> categories);
  Routine ShowScoringCategoryPrompt(TMDScoringCategories category, int row, bool isEditMode);
  Routine addPlayers(int playerIndex);
  Routine showTiebreaker();
  void markCompleted(TMDScoringCategories category);
  void keepGameInProgress();
  void updateForwardButton();
  std::string displayedName(int row) const;

  Ref<TMDScoreDataController> scoreController;
  Ref<TMDScreenController> screenController;
  std::vector<TMDScoringCategories> completedScoringCategories;
  RoutineHandle addPlayersCommand;
  RoutineHandle scoreCategoryForAllPlayersCommand;
  RoutineHandle showTiebreakerPromptCommand;
};

/// Who wins among the rows that share the highest total.
class TMDTiebreakerPromptBehaviour : public PromptBehaviour<TMDTiebreakerPrompt> {
 public:
  void Event_Resolve(int value);

  std::vector<Ref<runtime::Label>> playerControls;
  Ref<runtime::Label> bodyText;

 private:
  void initialize() override;
};

}  // namespace tamarind
