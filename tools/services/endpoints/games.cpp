/*
 * Lets players start, list, inspect and resign asynchronous games, which live in the shared store
 * of started games. Handlers for a single existing game load it through RequireOwnGame, which ties
 * the request to a seat. Starting or leaving a game works on a local copy, saves it and then posts
 * notices to the inboxes. Resigning and deleting an account both go through Unseat, which passes
 * the turn on, ends the game or removes it.
 */
#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <algorithm>

#include "services/endpoints/endpoints.h"
#include "services/store/stamps.h"

namespace services {
namespace {

const std::string kBase = "/prod/game/v1/";
constexpr int kMostSeats = 6;

std::string ClientOf(const Request& request) { return lobby::ToLower(request.Query("client").value_or("")); }

/// The game that the request names. To anybody who has no seat in it, it does not exist.
StartedGame RequireOwnGame(const Host& host, const Request& request) {
  const Account player = host.accounts.Require(request);
  const auto game = host.games.Find(request.Query("gameID").value_or(""));
  if (!game || !game->HasPlayer(player.id)) throw HttpError(404, "You have no such game.");
  return *game;
}

Response ListGames(const Host& host, const Request& request) {
  const std::string client = ClientOf(request);
  Json games = Json::array();
  for (const StartedGame& game : host.games.Of(host.accounts.Require(request).id)) {
    // The hub client sees the player's games of every title, another client only those of its own.
    if (client == kHubClient || client == game.title) {
      games.push_back(game.Summary());
    }
  }
  return JsonResponse(games);
}

/// The names that come with the request are not trusted; each account has its own.
std::vector<Seat> InvitedFriends(const Host& host, const Request& request, const Account& creator) {
  std::vector<std::string> ids;
  boost::split(ids, request.Query("accounts").value_or(""), boost::is_any_of(", "));
  std::vector<Seat> seats;
  for (const std::string& id : ids) {
    // Splitting "a, b" at commas and spaces yields an empty piece between the two, which is
    // skipped, as is an id that is listed twice.
    if (id.empty() || std::ranges::count(seats, id, &Seat::accountId) > 0) continue;
    if (!host.friends.AreFriends(creator.id, id)) throw HttpError(403, "Only friends can be invited.");
    seats.push_back({id, host.accounts.Find(id).value().screenName});
  }
  return seats;
}

Response StartFriendGame(const Host& host, const Request& request) {
  const Account creator = host.accounts.Require(request);
  StartedGame game{.id = NewGuid(),
                   .title = TitleFor(ClientOf(request)),
                   .name = creator.screenName + "'s Game",
                   .creatorId = creator.id,
                   .options = {{"FriendGame", "true"},
                               {"gameType", "FriendChallenge"},
                               {"CreatorID", creator.id},
                               {"AILevel", std::to_string(request.Number("aiLevel"))}},
                   .seats = InvitedFriends(host, request, creator)};
  const int computerPlayers = request.Number("aiCount");
  // The + 1 is the creator, whose seat is added only below. Two friends and three computer players
  // make 2 + 1 + 3 = 6 and pass; a fourth computer player makes 7 and is refused.
  if (game.seats.empty() || computerPlayers < 0 ||
      std::ssize(game.seats) + 1 + computerPlayers > kMostSeats) {
    throw HttpError(400, "A friend game needs a friend, and has at most six seats.");
  }
  // The guests move before their host.
  game.seats.push_back({creator.id, creator.screenName});
  game.AddComputerPlayers(computerPlayers);
  game.Begin();
  host.games.Save(game);

  // Whoever is to move gets only the turn notice. The creator, unless on turn, gets none, since
  // the reply below already carries the session.
  for (const Seat& seat : game.seats) {
    if (seat.accountId == game.activePlayer) {
      host.inbox.Post(seat.accountId, "PBMTurnReady", game.TurnNotice());
    } else if (seat.accountId != creator.id) {
      host.inbox.Post(seat.accountId, "PBMMatchFound", game.Notice());
    }
  }
  return JsonResponse(game.Session());
}

/// Takes the player's seat and tells the others. The game goes on while two of its seats are taken, one of
/// them by a person.
void Unseat(const Host& host, StartedGame game, const std::string& leaver) {
  // Both are read before anything changes: the notice is made while the leaver still has a seat,
  // and the active player may be cleared below.
  const bool wasRunning = game.activePlayer.has_value();
  const Json notice = game.Notice();

  const auto seat = std::ranges::find(game.seats, leaver, &Seat::accountId);
  if (seat == game.seats.end()) return;
  // From the next seat round the table.
  std::vector<Seat> others(seat + 1, game.seats.end());
  // With seats A, B, C, D and B leaving, C and D are followed by A. The list must be complete
  // before the erase below, which invalidates the iterator.
  others.insert(others.end(), game.seats.begin(), seat);
  // Computer players neither get these notices nor take over the turn.
  std::erase_if(others, [](const Seat& other) { return other.accountId == kComputerPlayer; });
  game.seats.erase(seat);
  // With no person left the game is removed, even if computer players still have seats.
  if (others.empty()) {
    host.games.Remove(game.id);
    return;
  }

  // The size is the one after the erase, so a leaver on turn hands over only if at least two seats
  // remain. With one seat left the game ends instead, which an empty active player marks.
  const bool passesTurn = game.seats.size() > 1 && game.activePlayer == leaver;
  if (passesTurn) {
    game.activePlayer = others.front().accountId;
    game.lastMove = Now();
    ++game.turnNumber;
  } else if (game.seats.size() == 1) {
    game.activePlayer.reset();
  }
  host.games.Save(game);
  // Leaving a finished game gives up the seat without any notices.
  if (!wasRunning) return;
  for (const Seat& other : others) {
    host.inbox.Post(other.accountId, "PBMGameResigned", notice);
  }
  if (passesTurn) {
    host.inbox.Post(*game.activePlayer, "PBMTurnReady", game.TurnNotice());
  }
}

Response Resign(const Host& host, const Request& request) {
  Unseat(host, RequireOwnGame(host, request), host.accounts.Require(request).id);
  return {};
}

Response PlayTurn(const Host& host, const Request& request) {
  return JsonResponse(RequireOwnGame(host, request).Session());
}

Response IsStillActive(const Host& host, const Request& request) {
  // A finished game can still be found by those who have seats in it, so it answers 410, unlike
  // the 404 for a game that is not theirs.
  if (!RequireOwnGame(host, request).activePlayer) throw HttpError(410, "The game is over.");
  return {};
}

/// These services run no matches, so the state holds no position.
Response GameState(const Host& host, const Request& request) {
  const StartedGame game = RequireOwnGame(host, request);
  return JsonResponse({{"gameID", game.id},
                       {"players", game.Players()},
                       {"currentlyWaitingOnPlayer", game.Summary().at("activePlayer")},
                       {"lastMove", game.lastMove},
                       {"gameType", game.matchType},
                       {"options", game.options}});
}

Response NoLiveGame(const Host& host, const Request& request) {
  host.accounts.Require(request);
  return TextResponse("You have no live game.", 404);
}

}  // namespace

void AddGames(const Host& host) {
  // A game would otherwise wait for ever on a player who is gone.
  host.accounts.BeforeDelete([&host](const Account& account) {
    for (const StartedGame& game : host.games.Of(account.id)) {
      Unseat(host, game, account.id);
    }
  });
  host.routes.Get(kBase + "getgames", std::bind_front(ListGames, host));
  host.routes.Get(kBase + "playturn", std::bind_front(PlayTurn, host));
  host.routes.Get(kBase + "gamestate", std::bind_front(GameState, host));
  host.routes.Get(kBase + "isplayerstillactiveingame", std::bind_front(IsStillActive, host));
  host.routes.Get(kBase + "checkforreconnectablelivegame", std::bind_front(NoLiveGame, host));
  host.routes.Get(kBase + "version", [](const Request&) { return JsonResponse("1.0.0"); });
  // These change something, so they do not answer HEAD.
  host.routes.Add("GET", kBase + "startfriendgame", std::bind_front(StartFriendGame, host));
  host.routes.Add("GET", kBase + "resignfromgame", std::bind_front(Resign, host));
}

}  // namespace services
