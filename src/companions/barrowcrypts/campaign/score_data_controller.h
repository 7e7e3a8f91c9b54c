#pragma once

#include <string>
#include <vector>

#include "companions/framework/data_controller.h"

namespace runtime {
class MemberList;
}

namespace crypts {

struct CryptsGameModel {
  void Describe(runtime::MemberList& members);

  int gameID = 0;
  int chapter = 0;
  int playerScore = 0;
  bool victorious = false;
  bool died = false;
  int gems = 0;
  int tomes = 0;
  int health = 0;
  /// A flag for each of the seven scoring artifacts, in their order.
  std::vector<int> artifacts;
  std::string status;
  int meepleColor = 0;

  bool operator==(const CryptsGameModel&) const = default;
};

struct CryptsPlayerModel {
  void Describe(runtime::MemberList& members);

  std::string playerName;
  std::vector<CryptsGameModel> games;
};

struct CryptsScoreModel {
  void Describe(runtime::MemberList& members);

  std::vector<CryptsPlayerModel> players;
};

/// Every chapter game ever scored, by campaign name. A log that cannot be read is kept beside it as
/// "scores.json.bad", and play goes on with an empty one.
class CryptsScoreDataController : public companions::DataController {
 public:
  std::vector<CryptsPlayerModel>& GetAllPlayers() { return model.players; }
  void AddPlayer(const std::string& saveName);
  void AddScore(int gameId, int chapter, const std::string& player, int score, bool victorious, bool died,
                int gems, int tomes, int health, const std::string& status, const std::vector<int>& artifacts,
                int meepleColor);
  /// Nothing for a player that the log does not hold.
  void AddGame(const std::string& player, CryptsGameModel game);
  /// Whether the game is the last that the log holds for the player.
  bool EndsWith(const std::string& player, const CryptsGameModel& game) const;
  int GetNextGameID() const;

  CryptsScoreModel model;

 protected:
  void Start() override;
  std::string modelToJson() override;
  void jsonToModel(const std::optional<std::string>& json) override;
  void prepareResumeGameInProgress() override;
};

}  // namespace crypts
