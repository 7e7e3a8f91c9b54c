/*
 * Keeps at most one waiting player and starts a two-seat game when another joins. The routes share
 * one queue object, which lives as long as their handlers. The place in the queue is held in
 * memory only, so a restart empties it.
 */
#include "services/endpoints/endpoints.h"
#include "services/store/stamps.h"

namespace services {
namespace {

/// Pairs each second player with the one who waits.
class CasualQueue {
 public:
  explicit CasualQueue(const Host& host) : host(host) {}

  Response Status(const Request& request) const {
    // With nobody waiting the optional is empty and equals no id.
    const bool inQueue = waiting == host.accounts.Require(request).id;
    return JsonResponse({{"in_queue", inQueue}, {"queued_players", waiting ? 1 : 0}});
  }

  Response Join(const Request& request) {
    const Account player = host.accounts.Require(request);
    // A player who joins twice goes on waiting and is not paired with themselves. If the waiting
    // account is no longer found, the newcomer takes its place. Normally A's joining gives a count
    // of 1, and B's starts the game and gives 0.
    const auto opponent = waiting && waiting != player.id ? host.accounts.Find(*waiting) : std::nullopt;
    if (opponent) {
      start(*opponent, player);
      waiting.reset();
    } else {
      waiting = player.id;
    }
    return JsonResponse({{"queued_players", waiting ? 1 : 0}});
  }

  Response Leave(const Request& request) {
    if (waiting == host.accounts.Require(request).id) {
      waiting.reset();
    }
    return Status(request);
  }

 private:
  void start(const Account& first, const Account& second) const {
    StartedGame game{.id = NewGuid(),
                     .title = TitleFor("ldg"),
                     .name = first.screenName + "'s Game",
                     .creatorId = first.id,
                     .seats = {{first.id, first.screenName}, {second.id, second.screenName}}};
    game.Begin();
    // Saved before the notices go out, so that they speak of a stored game.
    host.games.Save(game);
    for (const Seat& seat : game.seats) {
      host.inbox.Post(seat.accountId, "PBMMatchFound", game.Notice());
    }
  }

  const Host& host;
  std::optional<std::string> waiting;
};

}  // namespace

void AddCasualQueue(const Host& host) {
  const auto queue = std::make_shared<CasualQueue>(host);
  host.routes.Get("/prod/game/v1/getcasualqueuestatus", std::bind_front(&CasualQueue::Status, queue));
  host.routes.Get("/prod/game/v1/joincasualgame", std::bind_front(&CasualQueue::Join, queue));
  host.routes.Get("/prod/game/v1/leavecasualqueue", std::bind_front(&CasualQueue::Leave, queue));
}

}  // namespace services
