/*
 * Collects players in named queues over HTTP and starts a game once a queue holds as many as it
 * needs. Waiting players are rows in the database, and each addition checks at once whether its
 * queue is full. The players learn of the game from a notice in their inbox, not from the response
 * to their request.
 */
#include "services/endpoints/endpoints.h"
#include "services/store/stamps.h"

namespace services {
namespace {

const std::string kBase = "/prod/matchmaking/v1/";

// The key lets an account wait in several queues at once, but only once in each.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS queued (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    queue TEXT NOT NULL,
    PRIMARY KEY (account, queue));
)";

/// How many players each queue brings together.
const std::map<std::string, std::size_t> kQueues{
    {"AmberSinglePlayer", 1},     {"AmberOneVsOne", 2},           {"AmberCasualOneVsOne", 2},
    {"PBMTwoPlayer", 2},          {"PBMThreePlayer", 3},          {"PBMFourPlayer", 4},
    {"PBMTwoPlayerExpansion", 2}, {"PBMThreePlayerExpansion", 3}, {"PBMFourPlayerExpansion", 4}};

// Expects a known queue, since the size lookup throws for any other, and is called inside the
// transaction that added the player.
void StartMatchIfFull(const Host& host, const std::string& queue, const std::string& title) {
  // Ordered by insertion, so the player who has waited longest comes first, names the game and
  // counts as its creator.
  const auto waiting =
      host.database.Query("SELECT account FROM queued WHERE queue = ? ORDER BY rowid", {queue});
  if (waiting.size() < kQueues.at(queue)) return;

  const Account first = host.accounts.Find(waiting.front().Text(0)).value();
  StartedGame game{
      .id = NewGuid(), .title = title, .name = first.screenName + "'s Game", .creatorId = first.id};
  for (const auto& row : waiting) {
    game.seats.push_back({row.Text(0), host.accounts.Find(row.Text(0)).value().screenName});
  }
  // A lone player gets one computer opponent, as in "AmberSinglePlayer", which is full with one
  // row; larger groups get none.
  game.AddComputerPlayers(waiting.size() == 1 ? 1 : 0);
  game.Begin();
  host.games.Save(game);
  // The whole queue can be cleared, because each waiting row has just been given a seat.
  host.database.Run("DELETE FROM queued WHERE queue = ?", {queue});
  for (const auto& row : waiting) {
    host.inbox.Post(row.Text(0), "PBMMatchFound", game.Notice());
  }
}

Response AddParticipant(const Host& host, const Request& request) {
  const Account player = host.accounts.Require(request);
  const std::string queue = ParseJson(request.body).at("queueName");
  // Checked before the insert, so no row is stored for a queue that has no size.
  if (!kQueues.contains(queue)) throw HttpError(400, "There is no such queue.");
  host.database.Transaction([&] {
    // Asking again while already waiting is not an error and keeps the player's place.
    host.database.Run("INSERT OR IGNORE INTO queued VALUES (?, ?)", {player.id, queue});
    StartMatchIfFull(host, queue, TitleFor(kHubClient));
  });
  return {};
}

Response RemoveParticipant(const Host& host, const Request& request) {
  // The body is the bare queue name here, not JSON as in AddParticipant. Leaving a queue that the
  // player is not in changes nothing and gets the same empty answer.
  host.database.Run("DELETE FROM queued WHERE account = ? AND queue = ?",
                    {host.accounts.Require(request).id, request.body});
  return {};
}

Response IsInQueue(const Host& host, const Request& request) {
  const auto rows = host.database.Query("SELECT 1 FROM queued WHERE account = ? AND queue = ?",
                                        {host.accounts.Require(request).id, request.body});
  return TextResponse(rows.empty() ? "Not In Queue" : "In Queue");
}

}  // namespace

void AddMatchmaking(const Host& host) {
  host.database.Script(kSchema);
  host.routes.Post(kBase + "addparticipant", std::bind_front(AddParticipant, host));
  host.routes.Post(kBase + "removeparticipant", std::bind_front(RemoveParticipant, host));
  host.routes.Post(kBase + "isinqueue", std::bind_front(IsInQueue, host));
}

}  // namespace services
