/*
 * Fills a hub row, for an open match or a saved game, by running the base row's Configure and
 * adding the title, its icon, the number of computer players and the option icons. The base calls
 * back into getGameName, setMatchTypeIcon and showPlayers here. For an open match, showPlayers
 * therefore renews the option icons and seat dots whenever players come or go, while a saved game
 * gets its icons straight from Configure. The configuration, catalog and icon providers must be
 * registered, since FindOrThrow throws without them.
 */
#include "lobby/rows/lodge_online_game_menu_item.h"

#include <algorithm>

#include "foundation/text/l.h"
#include "lobby/configs/game_configuration_provider.h"
#include "online/catalog/catalog.h"
#include "runtime/assets/resources.h"
#include "runtime/text/markup.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/image.h"
#include "serialization/records/rq_game_options.h"

namespace ldg::ui::menus {
namespace {

using Players = std::optional<std::vector<AccountIDUsernameMetadata>>;

constexpr int kMostSeatDots = 6;

// The result can be empty for a game without a configuration, so callers test it before use.
auto ConfigurationOf(const std::string& game) {
  return Finder::FindOrThrow<data::configs::GameConfigurationProvider>().Get(game);
}

std::optional<std::string> OptionOf(const saves::SaveMetaData& game, const std::string& key) {
  // A game without options and one that lacks the key give the same empty answer.
  if (!game.options || !game.options->contains(key)) return std::nullopt;
  return game.options->at(key);
}

/// After the creator, or else the first player.
std::string NameGame(const std::string& nameKey, const Players& players, const std::string& creatorID) {
  if (!players || players->empty()) return {};
  // IDs are compared as text because a saved game keeps its creator's ID as an option string.
  // Players without an ID are passed over.
  const auto creator = std::ranges::find_if(*players, [&](const auto& player) {
    return player.accountID && player.accountID->ToString() == creatorID;
  });
  // The creator may no longer be among the players; the first one then lends the name, or an empty
  // text if they have no username.
  const auto& namesake = creator != players->end() ? *creator : players->front();
  return L::LT(nameKey, namesake.username.value_or(""));
}

std::string SeatDots(int taken, int total) {
  std::string dots;
  // The cap applies to the total, with taken seats first. 2 of 4 gives two filled and two open
  // dots; 3 of 8 gives three filled and three open, and the last two seats get none.
  for (int seat = 0; seat < std::min(total, kMostSeatDots); ++seat) {
    dots += seat < taken ? "<style=good><icon=lens></style>" : "<icon=panorama_fish_eye>";
  }
  return dots;
}

std::string TurnText(const saves::SaveMetaData& game) {
  // A saved game without an active player is over. This is tested first because the lines below
  // read the active player's ID.
  if (!game.activePlayer) return L::LT("lobby.continue.over");
  if (lobby::IsLocalAccount(game.activePlayer)) return L::LT("lobby.continue.yourturn");
  // For an active player with an empty ID, the name found is itself a localization key and is
  // translated. Either kind is escaped before it goes into the sentence.
  const std::string name = game.NameForAccountID(game.activePlayer);
  return L::LT("lobby.continue.waiting",
               runtime::EscapeMarkup(game.activePlayer->IsEmpty() ? L::LT(name) : name));
}

}  // namespace

void LodgeOnlineGameMenuItem::Configure(const HFIPendingGameMetadata& data, Ref<LobbyClient> parent) {
  setAIPlayerCount(data.aiPlayerCount);
  OnlineGameMenuItem::Configure(data, std::move(parent));
  setTitle(data.game.value_or(""));
}

void LodgeOnlineGameMenuItem::Configure(const saves::SaveMetaData& data, std::string client,
                                        Ref<ContinueMenu> parent, Ref<DetailPanel> subMenu) {
  // A missing option and one that is not a number both count as no computer players.
  const int computers = lobby::ParseInt(OptionOf(data, aiCountKey).value_or("")).value_or(0);
  setAIPlayerCount(computers);
  OnlineGameMenuItem::Configure(data, std::move(client), std::move(parent), std::move(subMenu));
  setTitle(data.game.value_or(""));
  // The base Configure for saved games does not call showPlayers, so the icons have to be set
  // here.
  setMatchOptionsIcons(data.game.value_or(""), data.options, data.names, computers);
  if (turnText) {
    turnText->SetText(TurnText(data));
  }
}

void LodgeOnlineGameMenuItem::showPlayers() {
  OnlineGameMenuItem::showPlayers();
  // There is a session here because the base calls showPlayers only for open matches, after
  // storing the session.
  const HFIPendingGameMetadata& game = *GameSession();
  setMatchOptionsIcons(game.game.value_or(""), game.options, game.playersInGame, game.aiPlayerCount);
  if (seatDots) {
    seatDots->SetText(SeatDots(game.currentPlayerSessionCount, game.maximumPlayerSessionCount));
  }
}

void LodgeOnlineGameMenuItem::setMatchTypeIcon(const std::string& game, const std::string& matchType) {
  const auto configuration = ConfigurationOf(game);
  // An empty type is passed on when the configuration opts out of showing it. A game without a
  // configuration keeps its type.
  OnlineGameMenuItem::setMatchTypeIcon(game,
                                       configuration && !configuration->ShowMatchType() ? "" : matchType);
}

std::string LodgeOnlineGameMenuItem::getGameName(const saves::SaveMetaData& data) const {
  return NameGame(gameNameLocKey, data.names,
                  lobby::ClientCode(OptionOf(data, Tessel::RQGameOptions::CreatorID)));
}

std::string LodgeOnlineGameMenuItem::getGameName(const HFIPendingGameMetadata& data) const {
  return NameGame(gameNameLocKey, data.playersInGame, runtime::ToText(data.creatorID));
}

void LodgeOnlineGameMenuItem::setAIPlayerCount(int count) {
  aiIcon->SetActive(count > 0);
  AIPlayerCount->sceneObject().SetActive(count > 0);
  AIPlayerCount->SetText(L::LT("lobby.join.numai", count));
}

void LodgeOnlineGameMenuItem::setTitle(const std::string& alias) {
  setIcon(alias);
  const catalog::Titles& titles = Finder::FindOrThrow<catalog::CatalogProvider>().Data();
  // Both sides go through ClientCode, so spellings that give the same code match. A game the
  // catalog lacks shows its alias as it stands.
  const auto title = std::ranges::find_if(titles, [code = lobby::ClientCode(alias)](const auto& each) {
    return lobby::ClientCode(each.Alias) == code;
  });
  titleName->SetLiteralText(title != titles.end() ? L::LT(title->Name) : alias);
}

void LodgeOnlineGameMenuItem::setIcon(const std::string& alias) {
  const std::string icon = Finder::FindOrThrow<catalog::GameboxAssetsProvider>().GetGameboxIcon(alias);
  gameIcon->SetSprite(runtime::Resources::FindSprite(icon));
}

void LodgeOnlineGameMenuItem::setMatchOptionsIcons(const std::string& game,
                                                   const std::optional<StringMap>& options,
                                                   const Players& players, int computers) {
  const auto configuration = ConfigurationOf(game);
  // A copy, so that dropping an entry leaves the game's own options alone.
  StringMap shown = options.value_or(StringMap());
  // The create dialog sends a skill level whatever the seats; it means nothing without a computer player.
  if (computers == 0) shown.erase("AIDifficulty");
  // Without a configuration the text is emptied, so a row filled again does not keep the icons of
  // its last game.
  matchOptionsIcons->SetText(configuration ? configuration->GetMatchIcons(shown, players) : "");
}

}  // namespace ldg::ui::menus
