/*
 * Runs the matches that wait for players, from creation to start. Requests arrive through handlers
 * registered in the constructor, and a seat taken or given up is announced to the members who
 * follow the match's title. A match leaves the list when its human seats are full, when the player
 * in its first seat starts it early or when its last player leaves. The std::list keeps references
 * to the other matches valid then, but a reference to the removed one must not be used again.
 */
#include "services/endpoints/lobby/open_matches.h"

#include <algorithm>

#include "services/store/secrets.h"
#include "services/store/stamps.h"

namespace services::lobby {
namespace {

// Counts human and computer seats together.
constexpr int kMostSeats = 8;

/// Anything in it that is not a text is left out, since one such value would make a whole list unreadable.
Json TextMapOf(const Json& object, const char* key) {
  Json map = Json::object();
  // A missing key, or a value that is not an object, gives an empty map.
  if (const auto given = object.find(key); given != object.end() && given->is_object()) {
    for (const auto& [name, value] : given->items()) {
      if (value.is_string()) map[name] = value;
    }
  }
  return map;
}

void Refuse(const Member& member, const char* textKey) {
  member.Send("LobbyJoinFailed", {{"message", textKey}});
}

}  // namespace

// AlreadyInGame depends on the receiver, so this has to be built separately for each one. Of the
// password, only its presence is told.
Json OpenMatches::Match::ToJson(const std::string& receiverId) const {
  return {{"GameId", game.id},
          {"CreatorId", game.creatorId},
          {"MaximumPlayerSessionCount", humanSeats},
          {"AIPlayerCount", computerSeats},
          {"Name", game.name},
          {"CurrentPlayerSessionCount", game.seats.size()},
          {"PlayersInGame", game.Players()},
          {"AlreadyInGame", game.HasPlayer(receiverId)},
          {"HasPassword", !password.empty()},
          {"MatchType", game.matchType},
          {"GameOptions", game.options},
          {"Game", game.title}};
}

OpenMatches::OpenMatches(Members& members, StartedGames& startedGames, Inbox& inbox)
    : members(members), startedGames(startedGames), inbox(inbox) {
  // The handlers capture this object by bare pointer, so it must live as long as messages are
  // dispatched to them.
  members.On("GetLobbyGames", [this](const Member& member, const Json&) {
    member.Send("LobbyGameList", listFor(member, /*allTitles=*/false));
  });
  members.On("GetAllLobbyGames", [this](const Member& member, const Json&) {
    member.Send("AllLobbyGameList", listFor(member, /*allTitles=*/true));
  });
  members.On("CreateLobbyGame", std::bind_front(&OpenMatches::create, this));
  members.On("JoinLobbyGame", std::bind_front(&OpenMatches::join, this));
  members.On("LeaveLobbyGame", std::bind_front(&OpenMatches::leave, this));
  members.On("StartLobbyGameEarly", std::bind_front(&OpenMatches::startEarly, this));
  members.On("UpdateLobbyGamePlayerMetadata", std::bind_front(&OpenMatches::updateMetadata, this));
}

void OpenMatches::LeaveLiveMatches(const Account& account) {
  unseatWhere(account, [](const Match& match) { return match.game.matchType == "Live"; });
}

void OpenMatches::LeaveAllMatches(const Account& account) {
  unseatWhere(account, [](const Match&) { return true; });
}

Json OpenMatches::listFor(const Member& member, bool allTitles) const {
  Json games = Json::array();
  for (const Match& match : matches) {
    // The narrow list goes by the exact client code, without the exception that Follows makes for
    // the hub.
    if (allTitles || match.game.title == member.client) {
      games.push_back(match.ToJson(member.account.id));
    }
  }
  return {{"games", games}};
}

void OpenMatches::create(const Member& member, const Json& request) {
  const std::string title = ToLower(TextOf(request, "game"));
  const Seat creator{member.account.id, member.account.screenName, TextMapOf(request, "playerOptions")};
  const Match match{.game = {.id = NewGuid(),
                             .title = title.empty() ? member.client : title,
                             .name = TextOf(request, "name"),
                             .creatorId = creator.accountId,
                             .matchType = TextOf(request, "matchType"),
                             .options = TextMapOf(request, "options"),
                             .seats = {creator}},
                    .humanSeats = request.value("numberOfPlayers", 0),
                    .computerSeats = request.value("numberOfAIPlayers", 0),
                    .password = TextOf(request, "password")};
  // Subtracting from the limit, once humanSeats is known to be at least 1, keeps huge counts from
  // overflowing a sum. With 3 human seats up to 5 computer seats fit; with 8, none.
  const bool seatsFit = match.humanSeats >= 1 && match.computerSeats >= 0 &&
                        match.computerSeats <= kMostSeats - match.humanSeats;
  if (!seatsFit || (match.game.matchType != "Live" && match.game.matchType != "Casual")) {
    Refuse(member, "lobby.error.invalidmatch");
    return;
  }

  // From here on the list's own element must be used, not the local copy, because remove
  // recognises a match by its address.
  Match& opened = matches.emplace_back(match);
  announceSeat("LobbyGameAdded", opened, creator);
  // A match for one human is full at once. It is announced before it starts, so followers hear of
  // it before they hear of its removal.
  if (opened.IsFull()) {
    start(opened);
  }
}

void OpenMatches::join(const Member& member, const Json& request) {
  Match* match = find(request);
  if (match == nullptr) {
    Refuse(member, "lobby.error.notfound");
    return;
  }
  std::vector<Seat>& seats = match->game.seats;
  // A player who already has a seat is shown it again, without a password and without an
  // announcement to others. The metadata in the request is ignored.
  if (const auto seat = std::ranges::find(seats, member.account.id, &Seat::accountId); seat != seats.end()) {
    member.Send("LobbyJoined",
                {{"gameSession", match->ToJson(member.account.id)}, {"account", seat->ToJson()}});
    return;
  }
  if (!match->password.empty() && !SecretsMatch(match->password, TextOf(request, "password"))) {
    Refuse(member, "lobby.error.wrongpassword");
    return;
  }

  seats.push_back({member.account.id, member.account.screenName, TextMapOf(request, "metadata")});
  announceSeat("LobbyJoined", *match, seats.back());
  // The joining is announced before the start, since start removes the match and leaves the
  // pointer dangling.
  if (match->IsFull()) {
    start(*match);
  }
}

void OpenMatches::leave(const Member& member, const Json& request) {
  if (Match* match = find(request); match != nullptr && match->game.HasPlayer(member.account.id)) {
    unseat(*match, member.account);
  }
}

void OpenMatches::startEarly(const Member& member, const Json& request) {
  Match* match = find(request);
  // Starting early still takes two human players; computer seats do not count here.
  if (match == nullptr || match->game.seats.size() < 2) return;
  // Seats stay in order of joining, so the creator holds the first one. Once the creator has left,
  // the next player in line may start the match, although creatorId stays the same.
  if (match->game.seats.front().accountId == member.account.id) {
    start(*match);
  }
}

void OpenMatches::updateMetadata(const Member& member, const Json& request) {
  Match* match = find(request);
  if (match == nullptr) return;
  const auto seat = std::ranges::find(match->game.seats, member.account.id, &Seat::accountId);
  if (seat == match->game.seats.end()) return;
  // Merges key by key: the given texts replace those of the same name, and the rest stay. The
  // other players are not told.
  seat->metadata.update(TextMapOf(request, "metadata"));
  member.Send("LobbyGamePlayerMetadataUpdated", Json::object());
}

OpenMatches::Match* OpenMatches::find(const Json& request) {
  // Only the requested id is put in lower case, so the stored ids must be in lower case already.
  const std::string id = ToLower(TextOf(request, "gameID"));
  const auto match = std::ranges::find_if(matches, [&](const Match& each) { return each.game.id == id; });
  return match == matches.end() ? nullptr : &*match;
}

void OpenMatches::unseat(Match& match, const Account& account) {
  // The seat is erased before the announcement, but the match has to outlast it, since its title
  // decides who hears of it.
  std::erase_if(match.game.seats, [&](const Seat& seat) { return seat.accountId == account.id; });
  announce(match, "LobbyLeft",
           {{"gameID", match.game.id},
            {"account", {{"accountID", account.id}, {"username", account.screenName}}}});
  // An empty match is dropped, whoever created it. The caller's reference is then dangling.
  if (match.game.seats.empty()) {
    remove(match);
  }
}

void OpenMatches::unseatWhere(const Account& account, const std::function<bool(const Match&)>& applies) {
  // Erasing a list node leaves iterators to the other nodes valid, so the one already moved on
  // survives the removal of the current match.
  for (auto next = matches.begin(); next != matches.end();) {
    // Unseating may remove the match.
    Match& match = *next++;
    if (match.game.HasPlayer(account.id) && applies(match)) {
      unseat(match, account);
    }
  }
}

// Works on a copy, so the computer players and the extra option go into the started game while
// match.game.seats still lists only the humans, whom the inbox loop needs.
void OpenMatches::start(Match& match) {
  StartedGame game = match.game;
  game.options["CreatorID"] = game.creatorId;
  game.AddComputerPlayers(match.computerSeats);
  game.Begin();

  // Only a casual game is saved here. Its players who are not in the lobby get a notice in their
  // inbox, and those present get the message below.
  if (game.matchType == "Casual") {
    startedGames.Save(game);
    for (const Seat& seat : match.game.seats) {
      if (!members.IsPresent(seat.accountId)) inbox.Post(seat.accountId, "PBMMatchFound", game.Notice());
    }
  }
  // Goes to every connection of each player, whichever app it belongs to.
  for (const auto& member : members.All()) {
    if (game.HasPlayer(member->account.id))
      member->Send("LobbyGameStarted", {{"gameSession", game.Session()}});
  }
  // Comes last, because it destroys the match.
  remove(match);
}

void OpenMatches::remove(const Match& match) {
  // Announced while the match still exists, since both its id and its title are read from it.
  announce(match, "LobbyGameRemoved", {{"gameID", match.game.id}});
  // The address identifies the match, so a copy with the same id would remove nothing.
  matches.remove_if([&](const Match& each) { return &each == &match; });
}

void OpenMatches::announceSeat(const std::string& name, const Match& match, const Seat& seat) const {
  for (const auto& member : members.All()) {
    if (member->Follows(match.game.title)) {
      member->Send(name, {{"gameSession", match.ToJson(member->account.id)}, {"account", seat.ToJson()}});
    }
  }
}

void OpenMatches::announce(const Match& match, const std::string& name, const Json& value) const {
  for (const auto& member : members.All()) {
    if (member->Follows(match.game.title)) member->Send(name, value);
  }
}

}  // namespace services::lobby
