/*
 * Asks in a dialog whether the game is over, and completes the step only on answer 0 and while its
 * reference to the step still holds.
 */
#include "companions/barrow/views/end_game_view.h"

#include "companions/barrow/views/screen_controller.h"

namespace barrow {

void EndGameView::confirmEndGame() {
  Screen().confirmDialog(
      [view = Ref(*this)](companions::UIView& /*dialog*/, int answer) {
        if (answer == 0 && view) view->confirmButtonClicked();
        return true;
      },
      "confirm.game.over.title", "confirm.game.over.body", "confirm.game.over.confirm",
      "confirm.game.over.cancel");
}

}  // namespace barrow
