#include "services/store/started_games.h"

#include <algorithm>

#include "services/store/stamps.h"

namespace services {
namespace {

StartedGame ReadGame(const Database::Row& row) {
  const Json summary = Json::parse(row.Text(1));
  StartedGame game{.id = summary.at("gameID"),
                   .title = summary.at("game"),
                   .name = summary.at("gameName"),
                   .creatorId = row.Text(0),
                   .matchType = summary.at("matchType"),
                   .options = summary.at("options"),
                   .turnNumber = summary.at("turnNumber"),
                   .createdAt = summary.at("createdAt"),
                   .lastMove = summary.at("lastMove")};
  for (const Json& seat : summary.at("names")) {
    game.seats.push_back({seat.at("accountID"), seat.at("username"), seat.at("metadata")});
  }
  if (const Json& active = summary.at("activePlayer"); !active.is_null()) {
    game.activePlayer = active;
  }
  return game;
}

}  // namespace

std::string TitleFor(const std::string& client) { return client == kHubClient ? "willow" : client; }

Json Seat::ToJson() const {
  return {{"accountID", accountId}, {"username", username}, {"metadata", metadata}};
}

bool StartedGame::HasPlayer(const std::string& accountId) const {
  return std::ranges::count(seats, accountId, &Seat::accountId) > 0;
}

void StartedGame::AddComputerPlayers(int count) {
  options["AIPlayers"] = std::to_string(count);
  seats.insert(seats.end(), count, Seat{kComputerPlayer, "lobby.aiplayer"});
}

void StartedGame::Begin() {
  activePlayer = seats.front().accountId;
  createdAt = lastMove = Now();
}

Json StartedGame::Notice() const {
  Json people = Json::array();
  for (const Seat& seat : seats) {
    if (seat.accountId != kComputerPlayer) {
      people.push_back(seat.ToJson());
    }
  }
  return {{"gameID", id}, {"playerSlots", people}, {"gameOptions", options}, {"gameName", name}};
}

Json StartedGame::TurnNotice() const {
  return {{"gameID", id},
          {"players", Notice().at("playerSlots")},
          {"gameOptions", options},
          {"turnNumber", turnNumber},
          {"gameName", name}};
}

Json StartedGame::Session() const {
  Json properties = Json::array();
  for (const auto& [key, value] : options.items()) {
    properties.push_back({{"Key", key}, {"Value", value}});
  }
  const auto humans = std::ssize(seats) - std::ranges::count(seats, kComputerPlayer, &Seat::accountId);
  return {{"GameProperties", properties},
          {"CreatorId", creatorId},
          {"GameSessionData", ToText(Players())},
          {"GameSessionId", "lodge/gamesession/" + id},
          {"MaximumPlayerSessionCount", humans},
          {"CurrentPlayerSessionCount", humans},
          {"Name", name},
          {"Port", 0},
          {"IpAddress", "127.0.0.1"},
          {"DnsName", "localhost"},
          {"Game", title}};
}

Json StartedGame::Summary() const {
  return {{"gameID", id},
          {"options", options},
          {"names", Players()},
          {"activePlayer", activePlayer ? Json(*activePlayer) : Json()},
          {"turnNumber", turnNumber},
          {"createdAt", createdAt},
          {"lastMove", lastMove},
          {"lastPlayed", lastMove},
          {"gameName", name},
          {"matchType", matchType},
          {"game", title}};
}

Json StartedGame::Players() const {
  Json players = Json::array();
  for (const Seat& seat : seats) {
    players.push_back(seat.ToJson());
  }
  return players;
}

StartedGames::StartedGames(Database& database) : database(database) {
  database.Script(R"(
    CREATE TABLE IF NOT EXISTS games (id TEXT PRIMARY KEY, creator TEXT NOT NULL, summary TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS game_players (
      account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      game TEXT NOT NULL REFERENCES games ON DELETE CASCADE,
      PRIMARY KEY (account, game));
  )");
}

void StartedGames::Save(const StartedGame& game) {
  database.Transaction([&] {
    database.Run("INSERT INTO games VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET summary = excluded.summary",
                 {game.id, game.creatorId, ToText(game.Summary())});
    database.Run("DELETE FROM game_players WHERE game = ?", {game.id});
    for (const Seat& seat : game.seats) {
      database.Run("INSERT OR IGNORE INTO game_players SELECT id, ? FROM accounts WHERE id = ?",
                   {game.id, seat.accountId});
    }
  });
}

void StartedGames::Remove(const std::string& id) { database.Run("DELETE FROM games WHERE id = ?", {id}); }

std::optional<StartedGame> StartedGames::Find(const std::string& id) const {
  const auto rows = database.Query("SELECT creator, summary FROM games WHERE id = ?", {id});
  if (rows.empty()) return std::nullopt;
  return ReadGame(rows.front());
}

std::vector<StartedGame> StartedGames::Of(const std::string& accountId) const {
  std::vector<StartedGame> games;
  for (const auto& row : database.Query("SELECT creator, summary FROM games JOIN game_players ON game = id "
                                        "WHERE account = ? ORDER BY games.rowid",
                                        {accountId})) {
    games.push_back(ReadGame(row));
  }
  return games;
}

}  // namespace services
