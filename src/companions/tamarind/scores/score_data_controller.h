#pragma once

#include <boost/describe/enum.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "companions/framework/vocabulary.h"
#include "runtime/core/guid.h"

namespace runtime {
class MemberList;
class Label;
}  // namespace runtime

namespace tamarind {

/// The categories of a score sheet, in its order. Their names are the tags of their screens.
enum class TMDScoringCategories {
  EndOfYear4 = 0,
  Horseshoes = 1,
  Buildings = 2,
  Tombstones = 3,
  Aces = 4,
  Mining = 5,
  Partners = 6
};
BOOST_DESCRIBE_ENUM(TMDScoringCategories, EndOfYear4, Horseshoes, Buildings, Tombstones, Aces, Mining,
                    Partners)

inline constexpr int kCategoryCount = 7;
std::string CategoryName(TMDScoringCategories category);

/// Summed in 64 bits, so that typed-in extremes cannot overflow, and clamped to what a row holds.
int ClampedSum(const std::vector<int>& points);

/// One player's row of the game being scored, and of a stored game. Horseshoes cost points, so they are
/// held negative.
struct PlayerScore {
  void Describe(runtime::MemberList& members);
  /// A damaged file may hold another number of ace counts.
  void OnAfterRead() { aceCounts.resize(4, 0); }

  int ValueOf(TMDScoringCategories category) const;
  /// The sum of the seven categories.
  int SumOfCategories() const;

  std::string playerName;
  int endOfYear4Score = 0;
  int horseshoes = 0;
  int buildings = 0;
  int tombstones = 0;
  /// Always four: the aces calculator's rows.
  std::vector<int> aceCounts = std::vector<int>(4, 0);
  int acesTotal = 0;
  int mining = 0;
  int firstPartner = 0;
  int secondPartner = 0;
  int partnerTotal = 0;
  int totalScore = 0;
  bool winner = false;

  bool operator==(const PlayerScore&) const = default;
};

/// A stored row is written with the same members.
using TMDPlayerScoreModel = PlayerScore;

struct TMDGameModel {
  void Describe(runtime::MemberList& members);
  /// The same game, whoever it is filed under.
  bool operator==(const TMDGameModel& other) const { return gameID == other.gameID; }

  runtime::Guid gameID;
  /// All zero for a standalone game.
  runtime::Guid campaignID;
  int chapter = 0;
  std::vector<TMDPlayerScoreModel> playerScores;
};

struct TMDPlayerModel {
  void Describe(runtime::MemberList& members);
  /// The player's own row of each of their games, in order; a game without one under their name is passed
  /// over. The rows belong to the model.
  std::vector<const PlayerScore*> OwnRows() const;

  std::string playerName;
  std::vector<TMDGameModel> games;
};

struct TMDScoreModel {
  void Describe(runtime::MemberList& members);

  std::vector<TMDPlayerModel> players;
  std::optional<TMDGameModel> gameInProgress;
};

/// The log of every scored game, and the rows of the standalone game being scored.
class TMDScoreDataController : public DataController {
 public:
  static constexpr const char* defaultPlayerNameKey = "TMD.playername.default";

  std::vector<PlayerScore>& PlayerScores() { return playerScores; }
  const runtime::Guid& GameID() const { return gameID; }
  const TMDScoreModel& Model() const { return model; }

  std::vector<TMDPlayerModel>& GetAllPlayers() { return model.players; }
  void AddPlayer(const std::string& saveName);
  /// Each game once, in the order of the players and their games.
  std::vector<TMDGameModel> GetAllGames() const;
  void StartNewGame(int numPlayers);
  void StartNewCampaignGame(const std::string& playerName);
  bool GameInProgressExists() const { return model.gameInProgress.has_value(); }
  void ResetCurrentProgress();
  void AddStandaloneGame();
  void AddCampaignGame(const runtime::Guid& campaignID, int chapter);
  /// Whether the last game that the log holds for the row's player is that chapter's, with that row alone.
  bool EndsWithCampaignGame(const runtime::Guid& campaignID, int chapter, const PlayerScore& row) const;

  /// Leave it empty for the file below the data folder.
  std::string scoreFilePath;

 protected:
  void Start() override;
  void prepareResumeGameInProgress() override;
  std::string modelToJson() override;
  void jsonToModel(const std::optional<std::string>& json) override;

 private:
  TMDGameModel liveGame(const runtime::Guid& campaignID, int chapter) const;
  void fileLiveGame(const runtime::Guid& campaignID, int chapter);

  std::vector<PlayerScore> playerScores;
  runtime::Guid gameID;
  TMDScoreModel model;
};

/// The nine texts of a row of scores: the player's name, one for each category, and the total.
class TMDScoreRowTexts : public Component {
 public:
  /// The text of one category.
  Ref<runtime::Label> TextOf(TMDScoringCategories category) const;

  Ref<runtime::Label> nameText;
  Ref<runtime::Label> endOfYear4Text;
  Ref<runtime::Label> horseshoesText;
  Ref<runtime::Label> buildingsText;
  Ref<runtime::Label> tombstonesText;
  Ref<runtime::Label> acesText;
  Ref<runtime::Label> miningText;
  Ref<runtime::Label> partnersText;
  Ref<runtime::Label> totalScoreText;

 protected:
  /// All nine in the row's order, from the name to the total.
  std::array<Ref<runtime::Label>, 9> texts() const;
};

/// A row of the score sheet.
class TMDPlayerScoreEntry : public TMDScoreRowTexts {
 public:
  void Init(const PlayerScore& playerScore, bool isCampaign,
            const std::vector<TMDScoringCategories>& completedCategories);
  void Disable();

  /// Opens the choice of a player.
  Ref<SceneObject> playerName;
};

/// A row of a finished game.
class TMDCompletedGameScoreEntry : public TMDScoreRowTexts {
 public:
  void Init(const TMDPlayerScoreModel& playerScore);
  void Disable();
};

/// A line of the result list.
class TMDScoringCompleteEntry : public Component {
 public:
  void Init(const PlayerScore& playerScore);

  Ref<runtime::Label> nameText;
  Ref<runtime::Label> scoreText;
};

}  // namespace tamarind
