/*
 * Keeps the score log: the players with their finished games, and the one game being scored. The
 * live game is an id with its rows, held outside the model; an empty id means that there is none.
 * Starting a game sets both, filing copies the game to each known player in it and clears them,
 * and writing the log copies a live game into the model so that it can be resumed. The rest fills
 * the rows of the score screens from `PlayerScore` values.
 */
#include "companions/tamarind/scores/score_data_controller.h"

#include <algorithm>

#include "companions/framework/prompts/companion_behaviours.h"
#include "engine/files/hfi_file_io.h"
#include "engine/files/paths.h"
#include "foundation/util/list_util.h"
#include "runtime/json/enum_table.h"
#include "runtime/json/json.h"
#include "runtime/ui/label.h"

namespace tamarind {

namespace Directory = hfi::core::fileio::HFIFileIO::Directory;
namespace File = hfi::core::fileio::HFIFileIO::File;
using companions::ShowLiteral;
using runtime::JsonDialect, runtime::JsonLayout, runtime::MemberList;
using Utils::ListUtil::Contains;

// The category must be in the enum's table, as the result of the lookup is dereferenced untested.
std::string CategoryName(TMDScoringCategories category) {
  return *runtime::EnumTableOf<TMDScoringCategories>().NameOf(static_cast<std::int64_t>(category));
}

// These names are the keys in the saved file, so changing one cuts off the values already saved
// under it. Note that `acesTotal` is saved as "aces".
void PlayerScore::Describe(MemberList& members) {
  members.Add("playerName", playerName)
      .Add("endOfYear4Score", endOfYear4Score)
      .Add("horseshoes", horseshoes)
      .Add("buildings", buildings)
      .Add("tombstones", tombstones)
      .Add("aceCounts", aceCounts)
      .Add("aces", acesTotal)
      .Add("mining", mining)
      .Add("firstPartner", firstPartner)
      .Add("secondPartner", secondPartner)
      .Add("partnerTotal", partnerTotal)
      .Add("totalScore", totalScore)
      .Add("winner", winner);
}

int PlayerScore::ValueOf(TMDScoringCategories category) const {
  switch (category) {
    case TMDScoringCategories::EndOfYear4:
      return endOfYear4Score;
    case TMDScoringCategories::Horseshoes:
      return horseshoes;
    case TMDScoringCategories::Buildings:
      return buildings;
    case TMDScoringCategories::Tombstones:
      return tombstones;
    case TMDScoringCategories::Aces:
      return acesTotal;
    case TMDScoringCategories::Mining:
      return mining;
    case TMDScoringCategories::Partners:
      return partnerTotal;
  }
  // Reached only by a number cast to the enum that names no category; it adds nothing to a sum.
  return 0;
}

// Adds in 64 bits and clamps once at the end, so the order of the points does not matter.
// 2147483647 and 1 give 2147483647 rather than wrapping to a negative score.
int ClampedSum(const std::vector<int>& points) {
  std::int64_t sum = 0;
  for (const int value : points)
    sum += value;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

int PlayerScore::SumOfCategories() const {
  std::vector<int> points;
  // Counts on the categories being numbered from 0 without gaps.
  for (int category = 0; category < kCategoryCount; ++category)
    points.push_back(ValueOf(TMDScoringCategories(category)));
  return ClampedSum(points);
}

void TMDGameModel::Describe(MemberList& members) {
  members.Add("gameID", gameID)
      .Add("campaignID", campaignID)
      .Add("chapter", chapter)
      .Add("playerScores", playerScores);
}

void TMDPlayerModel::Describe(MemberList& members) {
  members.Add("playerName", playerName).Add("games", games);
}

// Finds at most one row in each game, in the order of the games. The pointers lead into `games`,
// so they are good only until that list or its rows change.
std::vector<const PlayerScore*> TMDPlayerModel::OwnRows() const {
  std::vector<const PlayerScore*> rows;
  for (const TMDGameModel& game : games) {
    const auto row = std::ranges::find(game.playerScores, playerName, &PlayerScore::playerName);
    if (row != game.playerScores.end()) rows.push_back(&*row);
  }
  return rows;
}

void TMDScoreModel::Describe(MemberList& members) {
  members.Add("players", players).Add("gameInProgress", gameInProgress);
}

void TMDScoreDataController::Start() {
  // A path set before the start is kept; only an empty one gets the default.
  if (scoreFilePath.empty()) scoreFilePath = Paths::AppDataPath("scores/tamarind/scores.json");
  modelPath = scoreFilePath;
  companions::MakeSaveFolder(Directory::GetParent(scoreFilePath), this);
  // Called after the path and the folder are in place, since `jsonToModel` looks at `modelPath`.
  DataController::Start();
}

void TMDScoreDataController::AddPlayer(const std::string& saveName) {
  // A name that is already known is left alone with its games. The match is exact, so a difference
  // in case makes another player.
  if (std::ranges::find(model.players, saveName, &TMDPlayerModel::playerName) != model.players.end()) return;
  model.players.push_back({.playerName = saveName, .games = {}});
}

std::vector<TMDGameModel> TMDScoreDataController::GetAllGames() const {
  std::vector<TMDGameModel> games;
  for (const TMDPlayerModel& player : model.players) {
    for (const TMDGameModel& game : player.games) {
      // A game is filed under each of its known players, so one game of three players is met three
      // times and kept once, where it first appears.
      if (!Contains(games, game)) games.push_back(game);
    }
  }
  return games;
}

void TMDScoreDataController::StartNewGame(int numPlayers) {
  // The new id is what marks a game as live for `modelToJson`.
  gameID = runtime::Guid::NewGuid();
  playerScores.clear();
  // Counts from 1, because the number goes into the default name that players see.
  for (int player = 1; player <= numPlayers; ++player) {
    playerScores.push_back({.playerName = L::LT(defaultPlayerNameKey, player)});
  }
}

void TMDScoreDataController::StartNewCampaignGame(const std::string& playerName) {
  gameID = runtime::Guid::NewGuid();
  // A campaign game has a single row, which `EndsWithCampaignGame` relies on.
  playerScores = {PlayerScore{.playerName = playerName}};
}

// Clears the live state only; a game in progress that is stored in the model stays there.
void TMDScoreDataController::ResetCurrentProgress() {
  gameID = {};
  playerScores.clear();
}

TMDGameModel TMDScoreDataController::liveGame(const runtime::Guid& campaignID, int chapter) const {
  return {.gameID = gameID, .campaignID = campaignID, .chapter = chapter, .playerScores = playerScores};
}

void TMDScoreDataController::fileLiveGame(const runtime::Guid& campaignID, int chapter) {
  // Taken before anything is cleared, and the same copy goes to every player, which lets
  // `GetAllGames` recognise it as one game.
  const TMDGameModel game = liveGame(campaignID, chapter);
  for (const PlayerScore& row : playerScores) {
    const auto player = std::ranges::find(model.players, row.playerName, &TMDPlayerModel::playerName);
    // Rows whose name is not in the log are passed over. With rows for two players of whom one is
    // known, the game is filed once.
    if (player != model.players.end()) player->games.push_back(game);
  }
  ResetCurrentProgress();
}

void TMDScoreDataController::AddStandaloneGame() {
  fileLiveGame({}, 0);
  // Needed because writing the log never removes a stored game: without this the finished game
  // could be resumed.
  model.gameInProgress.reset();
}

void TMDScoreDataController::AddCampaignGame(const runtime::Guid& campaignID, int chapter) {
  fileLiveGame(campaignID, chapter);
}

bool TMDScoreDataController::EndsWithCampaignGame(const runtime::Guid& campaignID, int chapter,
                                                  const PlayerScore& row) const {
  // Looks only at the newest game filed under the row's player. An unknown player, or one without
  // games, gives false.
  const auto player = std::ranges::find(model.players, row.playerName, &TMDPlayerModel::playerName);
  if (player == model.players.end() || player->games.empty()) return false;
  const TMDGameModel& last = player->games.back();
  // The game's own id is not compared, and the whole list of rows must equal this one row, so a
  // game with more players does not match.
  return last.campaignID == campaignID && last.chapter == chapter && last.playerScores == std::vector{row};
}

void TMDScoreDataController::prepareResumeGameInProgress() {
  // With nothing stored, the live state is left as it is.
  if (!model.gameInProgress) return;
  // Takes over the stored id too, so the resumed game goes on as the same game and is live again
  // for the next write.
  gameID = model.gameInProgress->gameID;
  playerScores = model.gameInProgress->playerScores;
}

std::string TMDScoreDataController::modelToJson() {
  // Refreshes the stored copy at each write. With no live game the stored one stays, so a game not
  // yet resumed survives a save.
  if (!gameID.IsEmpty()) model.gameInProgress = liveGame({}, 0);
  return runtime::WriteJson(model, JsonDialect::Wire, JsonLayout::Pretty);
}

void TMDScoreDataController::jsonToModel(const std::optional<std::string>& json) {
  // Emptied first, so that nothing of an earlier log remains when there is no text to read.
  model = {};
  if (!json) {
    // A file that is there and could not be read is kept aside before the empty log replaces it.
    if (File::Exists(modelPath)) {
      Log::Warning(
          "The score log could not be read, and was kept as " + companions::KeepUnreadableCopy(modelPath),
          this);
    }
    return;
  }
  model = runtime::ReadJson<TMDScoreModel>(*json, JsonDialect::Wire).value_or(TMDScoreModel());
}

namespace {

// Switches the object around the label, so that whatever else sits in that cell goes with it. A
// label that is unset or has no parent is ignored.
void ShowParent(const Ref<runtime::Label>& label, bool shown) {
  if (label && label->sceneObject().Parent()) label->sceneObject().Parent()->SetActive(shown);
}

}  // namespace

// The order is fixed: the name first, then the categories, then the total.
// `TMDCompletedGameScoreEntry::Init` counts on it.
std::array<Ref<runtime::Label>, 9> TMDScoreRowTexts::texts() const {
  return {nameText, endOfYear4Text, horseshoesText, buildingsText, tombstonesText,
          acesText, miningText,     partnersText,   totalScoreText};
}

Ref<runtime::Label> TMDScoreRowTexts::TextOf(TMDScoringCategories category) const {
  // Follows the numbering of `TMDScoringCategories`, which serves as the index. A number outside
  // the list makes `at` throw.
  const std::array texts{endOfYear4Text, horseshoesText, buildingsText, tombstonesText,
                         acesText,       miningText,     partnersText};
  return texts.at(static_cast<std::size_t>(category));
}

void TMDPlayerScoreEntry::Init(const PlayerScore& playerScore, bool isCampaign,
                               const std::vector<TMDScoringCategories>& completedCategories) {
  sceneObject().SetActive(true);
  ShowLiteral(nameText, playerScore.playerName);
  for (int index = 0; index < kCategoryCount; ++index) {
    const auto category = TMDScoringCategories(index);
    const bool completed = Contains(completedCategories, category);
    // A category not yet scored stays blank, which sets it apart from one that was scored as 0.
    ShowLiteral(TextOf(category), completed ? std::to_string(playerScore.ValueOf(category)) : std::string());
  }
  ShowLiteral(totalScoreText, std::to_string(playerScore.totalScore));
  // The name's object is hidden in a campaign, where there is only one player.
  if (playerName) playerName->SetActive(!isCampaign);
}

void TMDPlayerScoreEntry::Disable() {
  for (const auto& text : texts()) {
    if (text) text->sceneObject().SetActive(false);
  }
  if (playerName) playerName->SetActive(false);
  sceneObject().SetActive(false);
}

void TMDCompletedGameScoreEntry::Init(const TMDPlayerScoreModel& playerScore) {
  sceneObject().SetActive(true);
  ShowLiteral(nameText, playerScore.playerName);
  // Eight values in the order of `texts()` without the name, so value 0 goes to label 1 and the
  // total to label 8. A new category has to be added in both places.
  const std::array values{playerScore.endOfYear4Score, playerScore.horseshoes, playerScore.buildings,
                          playerScore.tombstones,      playerScore.acesTotal,  playerScore.mining,
                          playerScore.partnerTotal,    playerScore.totalScore};
  const auto labels = texts();
  for (std::size_t index = 0; index < values.size(); ++index)
    ShowLiteral(labels[index + 1], std::to_string(values[index]));
  // Undoes `Disable`, so an entry that was off for one game shows again when another page needs
  // it.
  for (const auto& label : labels)
    ShowParent(label, true);
}

void TMDCompletedGameScoreEntry::Disable() {
  for (const auto& label : texts())
    ShowParent(label, false);
  sceneObject().SetActive(false);
}

void TMDScoringCompleteEntry::Init(const PlayerScore& playerScore) {
  sceneObject().SetActive(true);
  ShowLiteral(nameText, playerScore.playerName);
  ShowLiteral(scoreText, std::to_string(playerScore.totalScore));
}

}  // namespace tamarind
