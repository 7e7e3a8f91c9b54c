#pragma once

#include "online/challenges/challenge_views.h"
#include "online/challenges/end_of_game_view_model.h"
#include "shell/dialogs/dialog_renderer.h"

namespace qiv::challenges {

/// Shows the active challenges and the level bar. `ShowAndUpdateChallengeDialog` also counts new progress up.
class GameChallengeDialogRenderer : public src::menus::DialogRenderer {
 public:
  Routine Show() override;
  /// These two do nothing unless `Closable`.
  void GoBack() override;
  /// Once the dialog has gone, the board of a match behind it can be selected again.
  void Close();
  /// Also sets `Closable`.
  void DoneButtonActive(bool active);

  /// Marks their progress as seen, and rewards those that it completes.
  Routine CountUpChallenges(ChallengeList activeChallenges);
  /// Swaps the rows of the completed challenges for those that have become active.
  Routine ShowNewChallenges(ChallengeList previousChallengeList, ChallengeList currentChallengeList);

  amber::EndOfGameViewModel& EndOfGame();

  /// Shown when no challenge is left.
  Ref<SceneObject> congratulations;
  Ref<LevelUpBarRenderer> levelUpBar;
  /// As many as can be active.
  std::vector<Ref<ChallengeRenderer>> ChallengeRenderers;
  Ref<SceneObject> doneButtons;
  bool Closable = true;
  Event<> DialogClosed;

 protected:
  void addDataToModel(DataComposition& composition) override;

 private:
  /// A new challenge takes the row of a completed one, so rows are not in the order of the list.
  Ref<ChallengeRenderer> rowOf(const ChallengePtr& challenge) const;
  static Routine allowSelectionsOnceGone(Ref<SceneObject> shown);

  Transient<std::shared_ptr<amber::EndOfGameViewModel>> endOfGame;
};

/// Opens the challenge dialog, counts up all that the player has not seen, saves and synchronises, and ends
/// when the dialog has been closed.
class ShowAndUpdateChallengeDialog : public Command {
 public:
  explicit ShowAndUpdateChallengeDialog(bool endOfGame) : EndOfGame(endOfGame) {}

 private:
  Routine execute() override;
  void DialogClosed() { dialogClosed = true; }

  bool EndOfGame;
  bool dialogClosed = false;
};

}  // namespace qiv::challenges
