#pragma once

#include "companions/barrow/views/game_view.h"

namespace barrow {

/// A step that ends the game once the players say that it is over.
class EndGameView : public GameView {
 public:
  void confirmEndGame();
};

}  // namespace barrow
