#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "companions/framework/data_controller.h"
#include "companions/framework/vocabulary.h"
#include "companions/zephyr/game/leader_pools.h"
#include "companions/zephyr/game/zephyr_model.h"
#include "companions/zephyr/schedule/schedule_controller.h"

namespace zephyr {

class MorrowDeck;

/// The choices of the game being played, which the screens read and write, and its one save file. The pools
/// of leaders are among its members.
class ZephyrDataController : public companions::DataController, public LeaderPools {
 public:
  /// In the folder of saved games.
  static constexpr const char* modelFileName = "zephyr.json";

  ZephyrDataController() : LeaderPools(LeaderPools::Get()) {}

  /// The one for `ExpansionLevel`.
  ScheduleController& Schedule();
  /// The flavour that every prompt is given: "Base, Gearworks".
  std::string LevelText() const { return ToString(ExpansionLevel); }
  /// "Scout", "Blitz", or empty for one or two players. Throws until a mode has been chosen.
  std::string GameModePromptFlavor() const;
  bool Includes(ZephyrExpansionLevel flags) const { return HasFlag(ExpansionLevel, flags); }
  /// Whether the rivals play by Tidefall's variant rules.
  bool PlaysVariants() const;
  /// Whether there is a saved game with the expansions that are chosen now.
  bool CanResume() const;
  /// Whether a game is saved that the expansions chosen now cannot resume, and that a new game would replace.
  bool HoldsOtherGame() const;
  /// Deletes the game, finished or given up, and forgets it even when the disk keeps its file: a game that
  /// has ended is offered again only by a later start, which reads the file anew. Logs a file that stays.
  void EndGameInProgress();

  ZephyrGameMode GameMode{};
  ZephyrExpansionLevel ExpansionLevel{};
  bool COFFEREnabled = false;
  /// Humans only.
  int playerCount = 0;
  int minLeaderCount = 0;
  std::vector<ZephyrLeaders> leaders;
  std::vector<ZephyrLeaders> rivals;
  /// From 0 to 3.
  int difficulty = 0;

  /// The next draw shuffles the discard back in first.
  bool needReshuffle = false;
  /// How many cards on top of the deck the players have seen, because they undid their draws.
  int topCardsKnown = 0;

  /// 0 before the first.
  int currentRound = 0;
  /// A text key, or empty.
  std::string activeReminder;
  ZephyrBlitzController blitz;

  /// What was last read or written.
  std::optional<ZephyrModel> model;

 private:
  void Start() override;
  void deleteGameInProgressFromDisk() override;
  void prepareResumeGameInProgress() override;
  std::string modelToJson() override;
  void jsonToModel(const std::optional<std::string>& json) override;

  void saveDeck(ZephyrModel& saved) const;
  void resumeDeck(const ZephyrModel& saved);

  std::map<ZephyrExpansionLevel, ScheduleController> schedules;
  Ref<MorrowDeck> morrowDeck;
};

/// The scene's data controller.
inline ZephyrDataController& Data() { return Finder::FindOrThrow<ZephyrDataController>(); }

}  // namespace zephyr
