/*
 * Scores a game, checks its entries and files it in the history. `saveGameInProgress` strips the
 * game down, puts it at the front of the model's games, has `initializeGameData` count it into the
 * statistics, and then writes the model. `loadModel` calls the same `initializeGameData` for every
 * filed game, so saved and loaded games are scored by the same rules.
 */
#include "companions/barrow/data_manager.h"
#include "foundation/text/l.h"

namespace barrow {
namespace {

void CountSurvival(PlayerData& player, const PlayerGameData& entry) {
  ++player.numGamesSurvived;
  player.totalPointsScored += entry.totalScore;
  // An average over survived games only: totals of 60 and 40 give 50, however many games were
  // lost. The increment above rules out a division by zero.
  player.averageScore = player.totalPointsScored / player.numGamesSurvived;
  player.goldCollected += entry.goldPoints;
  player.highestScore = std::max(player.highestScore, entry.totalScore);
  player.artifactsCollected.insert(entry.artifactsRecovered.begin(), entry.artifactsRecovered.end());
}

// Pairs compare the total first and the best artifact second, so 52 with a 15 beats 52 with a 10.
// On a full tie neither beats the other, and the earlier entry keeps the lead.
bool Beats(const PlayerGameData& entry, const PlayerGameData& leader) {
  return std::pair(entry.totalScore, entry.highestArtifactScore) >
         std::pair(leader.totalScore, leader.highestArtifactScore);
}

}  // namespace

// Starts afresh each time, so it can be repeated. Tokens 5, gold 8 and cards 12 make 25; escaping
// makes it 45, and artifacts of 5 and 10 bring it to 60, with 10 as the highest artifact.
void BarrowDataManager::calculateTotalScore(PlayerGameData& entry) const {
  entry.totalScore = entry.tokenPoints + entry.goldPoints + entry.cardPoints;
  if (entry.status == PlayerStatus::Escaped) {
    entry.totalScore += ESCAPED_BONUS;
  }
  entry.highestArtifactScore = 0;
  for (const std::string& key : entry.artifactsRecovered) {
    const ArtifactData* artifact = Content().FindArtifact(key);
    if (!artifact) {
      Log::Warning("[BarrowDataManager] Unable to find artifact:" + key);
      continue;
    }
    entry.totalScore += artifact->points;
    entry.highestArtifactScore = std::max(entry.highestArtifactScore, artifact->points);
  }
}

std::string BarrowDataManager::dataIsValid(const PlayerGameData& entry) const {
  // Tested first, because a lost player needs no artifact. Otherwise only the first thing lacking
  // is reported.
  if (entry.status == PlayerStatus::Lost) return {};
  if (entry.status == PlayerStatus::Unknown) return L::LT("error.choose.status", entry.piece->ColorName());
  if (entry.artifactsRecovered.empty()) return L::LT("error.choose.artifact", entry.piece->ColorName());
  return {};
}

void BarrowDataManager::sanitizeGameDataForSerialization(GameData& game) {
  for (const auto& entry : game.playerData) {
    if (entry->status == PlayerStatus::Lost) {
      entry->tokenPoints = entry->goldPoints = entry->cardPoints = 0;
      entry->artifactsRecovered.clear();
    }
    // `relinkEntry` looks players up by this ID, so it must match the player who sits there now.
    entry->playerID = entry->player->playerID;
  }
  game.encounter = nullptr;
  game.soloEncounter = nullptr;
  game.artifactsSetAside.clear();
}

void BarrowDataManager::saveGameInProgress() {
  // Must precede the scoring, which reads the cleared entries. Call this once per game, since each
  // call lists it and counts it again.
  sanitizeGameDataForSerialization(*gameInProgress);
  model.games.insert(model.games.begin(), gameInProgress);
  initializeGameData(gameInProgress);
  if (serialize()) {
    deleteGameInProgressFromDisk();
  } else {
    unfiledGame = gameInProgress;
  }
}

// Leaves piece and player set in either case, falling back on the first piece and the unnamed
// player. The result speaks only of the player, not of an unknown colour.
bool BarrowDataManager::relinkEntry(PlayerGameData& entry) const {
  const PlayerPieceData* piece = Content().FindPiece(entry.colorKey);
  const PlayerPtr player = FindPlayer(entry.playerID);
  entry.piece = piece ? piece : &Content().pieces.front();
  entry.player = player ? player : unnamedPlayer;
  entry.status = KnownStatus(entry.status);
  return player != nullptr;
}

void BarrowDataManager::initializeGameData(const GamePtr& game) const {
  for (const auto& entry : game->playerData) {
    if (!relinkEntry(*entry)) {
      Log::Warning("[BarrowDataManager] player not found!!!");
      continue;
    }
    calculateTotalScore(*entry);
    PlayerData& player = *entry->player;
    ++player.numGamesPlayed;
    player.gamesPlayed.insert(player.gamesPlayed.begin(), game);
    // A lost entry counts as played but cannot win, so a game that everyone lost has no winner.
    if (entry->status == PlayerStatus::Lost) {
      ++player.deaths;
      continue;
    }
    CountSurvival(player, *entry);
    if (!game->winningPlayer || Beats(*entry, *game->winningPlayer)) {
      game->winningPlayer = entry;
    }
  }
  // Waits until the loop is over, because the leader can still change with each entry.
  if (game->winningPlayer) {
    ++game->winningPlayer->player->victories;
  }
}

}  // namespace barrow
