#pragma once

#include "data/propagation/managed_data.h"

namespace amber {

/// Tells the observers in a dialog whether it is shown at the end of a match.
class EndOfGameViewModel : public boardgames::wicker::data::ManagedDataComponent {
 public:
  bool IsEndOfGame() const { return isEndOfGame; }
  void SetIsEndOfGame(bool value) {
    if (std::exchange(isEndOfGame, value) != value) {
      MarkDirty();
    }
  }

 private:
  bool isEndOfGame = false;
};

}  // namespace amber
