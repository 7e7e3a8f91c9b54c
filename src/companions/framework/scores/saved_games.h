#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/clock.h"

namespace runtime {
class MemberList;
}

// The score list of the bomb-defusing game.
namespace companions::scores {

struct Game {
  /// Steps of 100 ns since the year 1 began.
  static std::int64_t TicksOf(runtime::DateTime moment);

  void Describe(runtime::MemberList& members);
  /// "12/31/2024"
  std::string DateText() const;
  std::string ToString() const;

  int players = 0;
  bool win = false;
  /// In ticks of local time.
  std::int64_t date = 0;
  int score = 0;
  std::string difficulty{};
};

namespace SaveLoad {

inline constexpr const char* SAVE_NAME = "/savedGames.gd";
inline constexpr int WIN_POINTS = 10;

/// In the order of saving. A file that cannot be read is logged, and gives none.
std::vector<Game> Load();
/// Adds a game to those in the file.
void Save(Game game);

}  // namespace SaveLoad
}  // namespace companions::scores
