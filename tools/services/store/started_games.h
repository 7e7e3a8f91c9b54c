#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/server/message.h"
#include "services/store/database.h"

namespace services {

/// The account id of a seat that the computer plays.
inline constexpr const char* kComputerPlayer = "00000000-0000-0000-0000-000000000000";

inline constexpr const char* kHubClient = "ldg";

/// The title of a game that a client starts without naming one: its own, or for the hub a fixed one.
std::string TitleFor(const std::string& client);

struct Seat {
  Json ToJson() const;

  std::string accountId;
  std::string username;
  /// The player's choices for the game, from text to text.
  Json metadata = Json::object();
};

/// A game that is under way.
struct StartedGame {
  bool HasPlayer(const std::string& accountId) const;
  void AddComputerPlayers(int count);
  /// Gives the first seat its turn, as of now.
  void Begin();

  /// What a title's app needs to enter the game.
  Json Session() const;
  /// Its entry in a player's list of games.
  Json Summary() const;
  /// The seats, as lists carry them.
  Json Players() const;
  /// What a notification says of it: that it was found or resigned from, or that a turn is ready. They name
  /// only the people.
  Json Notice() const;
  Json TurnNotice() const;

  /// A GUID.
  std::string id;
  /// The title's client code.
  std::string title;
  std::string name;
  std::string creatorId;
  std::string matchType = "Casual";
  Json options = Json::object();
  std::vector<Seat> seats = {};
  /// None once the game is over.
  std::optional<std::string> activePlayer = {};
  int turnNumber = 1;
  /// In Unix milliseconds.
  std::int64_t createdAt = 0;
  std::int64_t lastMove = 0;
};

/// The asynchronous games, which last between their players' visits.
class StartedGames {
 public:
  explicit StartedGames(Database& database);

  /// Adds the game, or replaces the one with its id.
  void Save(const StartedGame& game);
  void Remove(const std::string& id);

  std::optional<StartedGame> Find(const std::string& id) const;
  /// The games in which the account has a seat, oldest first.
  std::vector<StartedGame> Of(const std::string& accountId) const;

 private:
  Database& database;
};

}  // namespace services
