/*
 * Shows one game as a row, either an open match kept in gameSession or a saved game kept in
 * continueSaveMetaData, depending on which Configure was called. Joining and the player messages
 * need the first, the detail panel needs the second. A player message changes the stored session
 * and then calls showPlayers, which redraws the seat count, the join button and its caption from
 * it. Subclasses change the name, the match type icon and the player display through virtual
 * methods.
 */
#include "lobby/rows/online_game_menu_item.h"

#include "lobby/client/ranked_game_select.h"
#include "online/games/continue_game_menu_item.h"
#include "runtime/core/format.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "storage/localization/text_localizers.h"

namespace boardgames::src::menus {
namespace {

void ShowIfPresent(const Ref<SceneObject>& mark, bool shown) {
  // The marks are optional; a row without one skips it.
  if (!mark) return;
  mark->SetActive(shown);
}

}  // namespace

void OnlineGameMenuItem::Configure(const HFIPendingGameMetadata& data, Ref<LobbyClient> parent) {
  rankedGameSelect = std::move(parent);
  // The session and the parent are stored first because showPlayers, called at the end, reads both
  // through updateJoinButton.
  gameSession = data;
  gameName->SetLiteralText(getGameName(data));
  setMatchTypeIcon(data.game.value_or(""), data.matchType.value_or(""));
  ShowIfPresent(hasPassword, data.hasPassword);
  showPlayers();
}

void OnlineGameMenuItem::Configure(const saves::SaveMetaData& data, std::string client,
                                   Ref<ContinueMenu> parent, Ref<DetailPanel> subMenu) {
  continueSaveMetaData = data;
  continueGameClient = std::move(client);
  continueGameParent = std::move(parent);
  continueGameSubMenu = std::move(subMenu);

  gameName->SetLiteralText(getGameName(data));
  const int players = data.names ? static_cast<int>(data.names->size()) : 0;
  // A saved game has no open seats to count, so the number of names serves as both figures: three
  // names show as 3/3.
  showSeats(players, players);
  setMatchTypeIcon(data.game.value_or(""), lobby::kCasual);
  ShowIfPresent(hasPassword, false);
  // Switched on directly, since HasFreeSeat is false without a session and would keep a saved
  // game's button off.
  joinButton->SetInteractable(true);
}

std::optional<std::string> OnlineGameMenuItem::Client() const {
  // An open match takes precedence; a row that has not been configured gives no client.
  if (gameSession) return lobby::ClientCode(gameSession->game);
  return continueSaveMetaData ? continueSaveMetaData->game : std::nullopt;
}

bool OnlineGameMenuItem::HasFreeSeat() const {
  return gameSession && gameSession->currentPlayerSessionCount < gameSession->maximumPlayerSessionCount;
}

bool OnlineGameMenuItem::IsCasualGameCreatedByAccount(const std::optional<AccountID>& creator) const {
  // Having created the match is not enough: a creator who has left their seat no longer counts.
  return gameSession && gameSession->matchType == lobby::kCasual && gameSession->creatorID == creator &&
         gameSession->IsPlayerInGame(creator);
}

void OnlineGameMenuItem::PlayerJoined(const LobbyJoined& message) {
  // The whole session is replaced, so the player list and the seat count both come from the same
  // message.
  gameSession = message.gameSession;
  showPlayers();
}

void OnlineGameMenuItem::PlayerLeft(const LobbyLeft& message) {
  const std::optional<AccountID>& leaver = message.account->accountID;
  // A list that came after the leave already lacks the player.
  if (!gameSession->IsPlayerInGame(leaver)) return;
  std::erase_if(*gameSession->playersInGame, [&](const auto& player) { return player.accountID == leaver; });
  // The count is kept apart from the list and is what the row shows, so both must change together.
  --gameSession->currentPlayerSessionCount;
  if (lobby::IsLocalAccount(leaver)) {
    gameSession->alreadyInGame = false;
  }
  showPlayers();
}

void OnlineGameMenuItem::SetAlreadyJoined(bool joined) {
  ShowIfPresent(alreadyJoinedLabel, joined);
  // The button of a match that the player already sits in takes them back to its waiting room.
  if (joinCaption) joinCaption->SetLocKey(joined ? "lobby.rejoin" : "lobby.join");
}

void OnlineGameMenuItem::JoinGame() { rankedGameSelect->JoinGame(*gameSession); }

void OnlineGameMenuItem::Event_ShowContinueSubItem() {
  continueGameSubMenu->sceneObject().SetActive(true);
  continueGameSubMenu->Configure(*continueSaveMetaData, continueGameClient, continueGameParent);
  // The panel may still hold a listener from an earlier opening. Clearing them leaves only this
  // row, once; otherwise one dismissal could also remove another row or run the handler twice.
  continueGameSubMenu->OnDismiss.RemoveAllListeners();
  continueGameSubMenu->OnDismiss.AddListener(this, &OnlineGameMenuItem::ContinueGameDismissed);
}

void OnlineGameMenuItem::setMatchTypeIcon(const std::string& /*game*/, const std::string& matchType) {
  ShowIfPresent(casualIcon, matchType == lobby::kCasual);
  ShowIfPresent(liveIcon, matchType == lobby::kLive);
}

void OnlineGameMenuItem::showPlayers() {
  showSeats(gameSession->currentPlayerSessionCount, gameSession->maximumPlayerSessionCount);
  updateJoinButton();
}

void OnlineGameMenuItem::updateJoinButton() {
  // Without a parent list, a free seat alone decides. With one, its IsMatchJoinable must agree as
  // well.
  joinButton->SetInteractable(HasFreeSeat() &&
                              (!rankedGameSelect || rankedGameSelect->IsMatchJoinable(*gameSession)));
  SetAlreadyJoined(gameSession->IsPlayerInGame(localAccountID()));
}

std::optional<AccountID> OnlineGameMenuItem::localAccountID() { return online::SignedInAccountID(); }

void OnlineGameMenuItem::showSeats(int taken, int total) {
  playersText->SetText(runtime::Format("{0}/{1}", taken, total));
}

void OnlineGameMenuItem::ContinueGameDismissed() {
  // Listeners are told before the row is destroyed, so they can still use the row they are handed.
  OnDismiss.Invoke(*this);
  Destroy(sceneObject());
}

}  // namespace boardgames::src::menus
