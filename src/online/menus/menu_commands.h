#pragma once

#include "online/games/match_hooks.h"
#include "storage/saves/save_meta_data.h"

namespace qiv::src::menus {

/// Asks whether to continue a saved game or to delete it and start over, and does so.
class PromptContinueOrRestart : public Command {
 public:
  enum Result { NewGame = 0, Continue = 1 };

  PromptContinueOrRestart(std::optional<saves::SaveMetaData> metaData, std::function<void()> startNewGame)
      : metaData(std::move(metaData)), startNewGame(std::move(startNewGame)) {}

  /// False when the question was cancelled.
  bool WasAnswered() const { return wasAnswered; }

 private:
  Routine execute() override;

  std::optional<saves::SaveMetaData> metaData;
  std::function<void()> startNewGame;
  bool wasAnswered = false;
};

/// Leaves a finished match for the menus. Unless it is to `returnToMenu`, the screen stays dark.
class MatchExitTransitionHelper : public Command {
 public:
  MatchExitTransitionHelper(Ref<online::IMatchModel> matchModel, bool returnToMenu)
      : matchModel(std::move(matchModel)), returnToMenu(returnToMenu) {}

 private:
  Routine execute() override;

  Ref<online::IMatchModel> matchModel;
  bool returnToMenu;
};

}  // namespace qiv::src::menus
