/*
 * Each filter erases the rows that fail its test from the list it is given, so several filters run
 * in turn keep the rows that pass all of them.
 */
#include "lobby/menu/lobby_game_filters.h"

#include <algorithm>

#include "lobby/rows/online_game_menu_item.h"
#include "platform/vocabulary.h"

namespace ldg::ui::match {

void ClientFilter::Filter(LobbyRows& rows) const {
  std::erase_if(rows, [this](const auto& row) { return row->Client().value_or(client) != client; });
}

void FriendsOnlyFilter::Filter(LobbyRows& rows) const {
  const auto& friends = Finder::FindOrThrow<PlatformProvider>().Friends();
  const auto isFriend = [&](const AccountIDUsernameMetadata& player) {
    // A player without an account ID never counts as a friend, and a match without a player list
    // is removed.
    return player.accountID && friends.GetEntryByID(player.accountID->ToString()) != nullptr;
  };
  std::erase_if(rows, [&](const auto& row) {
    const auto& players = row->GameSession()->playersInGame;
    return !players || std::ranges::none_of(*players, isFriend);
  });
}

void PublicGamesFilter::Filter(LobbyRows& rows) const {
  std::erase_if(rows, [](const auto& row) { return row->GameSession()->hasPassword; });
}

}  // namespace ldg::ui::match
