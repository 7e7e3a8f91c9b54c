/*
 * Keeps the log of scored chapter games, one list for each campaign name, in a single JSON file
 * that all campaigns share. A name has to be entered with AddPlayer before AddGame can file
 * anything under it, and AddScore only packs its values and passes them to AddGame. The number of
 * logged games also supplies the ID for a new campaign.
 */
#include "companions/barrowcrypts/campaign/score_data_controller.h"

#include <algorithm>

#include "engine/files/paths.h"
#include "runtime/json/json.h"
#include "runtime/json/members.h"

namespace crypts {

void CryptsGameModel::Describe(runtime::MemberList& members) {
  members.Add("gameID", gameID)
      .Add("chapter", chapter)
      .Add("playerScore", playerScore)
      .Add("victorious", victorious)
      .Add("died", died)
      .Add("gems", gems)
      .Add("tomes", tomes)
      .Add("health", health)
      .Add("artifacts", artifacts)
      .Add("status", status)
      .Add("meepleColor", meepleColor);
}

void CryptsPlayerModel::Describe(runtime::MemberList& members) {
  members.Add("playerName", playerName).Add("games", games);
}

void CryptsScoreModel::Describe(runtime::MemberList& members) { members.Add("players", players); }

void CryptsScoreDataController::Start() {
  modelPath = Paths::AppDataPath("scores/crypts/scores.json");
  companions::MakeSaveFolder(Paths::AppDataPath("scores/crypts/"), this);
  // The base class starts last, when the path and the folder are already in place.
  DataController::Start();
}

std::string CryptsScoreDataController::modelToJson() {
  return runtime::WriteJson(model, runtime::JsonDialect::Fields, runtime::JsonLayout::Pretty);
}

void CryptsScoreDataController::jsonToModel(const std::optional<std::string>& json) {
  // Cleared before reading, so that a missing or unreadable file leaves an empty log and not the
  // former one.
  model = {};
  if (!json) return;
  try {
    if (auto read = runtime::ReadJson<CryptsScoreModel>(*json, runtime::JsonDialect::Fields)) {
      model = std::move(*read);
    }
  } catch (const std::exception&) {
    // The next save would replace every game that it holds.
    companions::KeepUnreadableCopy(modelPath);
    // Thrown on after the copy is made, so that the caller still learns that the read failed.
    throw;
  }
}

void CryptsScoreDataController::prepareResumeGameInProgress() {
  throw NotSupportedException("The score log has no game to resume.");
}

// Adding a name twice has no effect. The lookups below take the first match and rely on each name
// being there once.
void CryptsScoreDataController::AddPlayer(const std::string& saveName) {
  if (std::ranges::find(model.players, saveName, &CryptsPlayerModel::playerName) != model.players.end())
    return;
  model.players.push_back({.playerName = saveName, .games = {}});
}

void CryptsScoreDataController::AddScore(int gameId, int chapter, const std::string& player, int score,
                                         bool victorious, bool died, int gems, int tomes, int health,
                                         const std::string& status, const std::vector<int>& artifacts,
                                         int meepleColor) {
  AddGame(player, {.gameID = gameId,
                   .chapter = chapter,
                   .playerScore = score,
                   .victorious = victorious,
                   .died = died,
                   .gems = gems,
                   .tomes = tomes,
                   .health = health,
                   .artifacts = artifacts,
                   .status = status,
                   .meepleColor = meepleColor});
}

void CryptsScoreDataController::AddGame(const std::string& player, CryptsGameModel game) {
  const auto found = std::ranges::find(model.players, player, &CryptsPlayerModel::playerName);
  // A game for an unknown name is dropped without an error; no player is created for it.
  if (found == model.players.end()) return;
  found->games.push_back(std::move(game));
}

// Compares every field of the game, down to the artifact flags and the meeple colour. An unknown
// player or one without games gives false.
bool CryptsScoreDataController::EndsWith(const std::string& player, const CryptsGameModel& game) const {
  const auto found = std::ranges::find(model.players, player, &CryptsPlayerModel::playerName);
  return found != model.players.end() && !found->games.empty() && found->games.back() == game;
}

// Counts the games of all players together: with 3 games under one name and 2 under another the
// answer is 5, and an empty log gives 0. Adding a player does not raise it; logging a game does.
int CryptsScoreDataController::GetNextGameID() const {
  std::size_t count = 0;
  for (const CryptsPlayerModel& player : model.players)
    count += player.games.size();
  return static_cast<int>(count);
}

}  // namespace crypts
