/*
 * Makes up the open matches and running games that the lobby previews list. Players turns names
 * into accounts, Match and ActiveGame wrap them in a record, and the public functions then adjust
 * single entries to cover special cases. Ids are new on every call, so two calls give lists whose
 * ids do not match.
 */
#include "lobby/screens/samples.h"

#include "foundation/text/l.h"
#include "foundation/util/unix_time_util.h"

namespace lobby {
namespace {

using Names = std::vector<std::string>;

std::vector<AccountIDUsernameMetadata> Players(const Names& names) {
  std::vector<AccountIDUsernameMetadata> players;
  for (const std::string& name : names) {
    players.push_back({.accountID = AccountID::New(), .username = name});
  }
  return players;
}

// The first name becomes the creator and gives the match its name, so the list must not be empty.
// For {"Wren", "Rook"} with 3 seats, Wren is the creator and 2 of 3 seats are taken.
HFIPendingGameMetadata Match(std::string title, const Names& names, int seats, const char* matchType) {
  const auto players = Players(names);
  return {.gameID = GameID::New(),
          .creatorID = players.front().accountID,
          .maximumPlayerSessionCount = seats,
          .name = L::LT("playonline.availablegames.game", names.front()),
          .currentPlayerSessionCount = static_cast<int>(players.size()),
          .playersInGame = players,
          .matchType = matchType,
          .game = std::move(title)};
}

// The last name is the one whose turn it is, and the last move lies one day back. The list must
// not be empty here either.
saves::SaveMetaData ActiveGame(std::string title, const Names& names) {
  const auto players = Players(names);
  return {.gameID = GameID::New(),
          .names = players,
          .activePlayer = players.back().accountID,
          .lastMove = UnixTimeUtil::ToUnixTimeMilliseconds(Time::UtcNow() - std::chrono::days(1)),
          .gameName = L::LT("playonline.availablegames.game", names.front()),
          .game = std::move(title)};
}

}  // namespace

std::vector<HFIPendingGameMetadata> SampleMatches() {
  // The names include an emoji, markup and one very long name, so a row's text handling can be
  // seen. The adjustments below go by position, so keep the order.
  std::vector matches{
      Match("cobalt", {"Wren", "Rook"}, 3, kLive), Match("tundra", {"Alder 🌲"}, 2, kCasual),
      Match("mosaic", {"Moss", "Fern", "Sedge"}, 4, kLive),
      Match("harbor", {"Bartholomew Quillfeather the Third of <b>Underbough</b> and Overhill"}, 3, kCasual)};
  matches[0].aiPlayerCount = 1;
  matches[0].options = StringMap{{"ChosenMap", "Lake"}};
  matches[2].hasPassword = true;
  return matches;
}

std::vector<saves::SaveMetaData> SampleActiveGames() {
  std::vector games{ActiveGame("pomelo", {"Rook", "Pike", "Wren"}), ActiveGame("willow", {"Alder", "Rook"})};
  // Leaves the second game, "willow", without an active player.
  games[1].activePlayer.reset();
  return games;
}

}  // namespace lobby
