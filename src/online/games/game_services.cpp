/*
 * Attaches the play queue, the challenges and the level table to one scene object, and fills in
 * the table's rows here.
 */
#include "online/games/game_services.h"

#include "online/challenges/challenges.h"
#include "online/challenges/level_util.h"
#include "online/matchmaking/play_queue.h"

namespace online {

void AddGameServices(SceneObject& services) {
  services.AddComponent<amber::matchMaking::PlayQueue>();
  services.AddComponent<qiv::challenges::Challenges>();
  // Levels and required challenges rise together from row to row: 0 for level 1, 3 for level 2, up
  // to 25 for level 5. The last row gives no initial fill, so it keeps the member's default.
  services.AddComponent<qiv::challenges::LevelUtil>().Levels = {
      {.Level = 1, .ChallengesRequired = 0, .Title = "level.title.guest", .InitialFillPercentage = 0.1F},
      {.Level = 2, .ChallengesRequired = 3, .Title = "level.title.regular", .InitialFillPercentage = 0.1F},
      {.Level = 3, .ChallengesRequired = 8, .Title = "level.title.tactician", .InitialFillPercentage = 0.1F},
      {.Level = 4, .ChallengesRequired = 15, .Title = "level.title.host", .InitialFillPercentage = 0.1F},
      {.Level = 5, .ChallengesRequired = 25, .Title = "level.title.keeper"},
  };
}

}  // namespace online
