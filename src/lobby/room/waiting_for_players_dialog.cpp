/*
 * Runs the waiting room from seating to start. Init resets the state for a game, Show draws the
 * seats and listens for socket errors, and from then on join and leave messages change Players and
 * redraw the slots they touch. Messages that come before the slots are drawn wait in
 * pendingSeatChanges and are replayed at the end of Show. limitLobbyChanges locks and unlocks the
 * room: while locked, the buttons are hidden and GoBack, LeaveButton and StartGame do nothing.
 */
#include "lobby/room/waiting_for_players_dialog.h"

#include <algorithm>

#include "foundation/text/l.h"
#include "input/module/event_system_extensions.h"
#include "lobby/client/ranked_game_select.h"
#include "platform/socket/hfi_web_socket.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "shell/dialogs/confirm_dialogs.h"

namespace boardgames::menus {

void WaitingForPlayersDialog::Init(const HFIPendingGameMetadata& game, lobby::SocketPtr lobbySocket) {
  BaseGameLobbyView::Init(game, std::move(lobbySocket));
  // Cleared before the test for an empty game, so that changes kept for an earlier game are never
  // replayed.
  pendingSeatChanges.clear();
  if (isGameEmpty()) return;

  // Must come before showTexts: while Players is empty, the title takes its name from the new
  // game's own list.
  Players.clear();
  goingBack = false;
  preventingLobbyChanges = false;
  shown = false;
  responseWritten = false;
  isGamepad = hfi::core::input::IsGamepadInUse();
  // hideSlot switches off the name in slots without an animator, so a dialog used again has to
  // switch it back on.
  for (const PlayerUIElement& slot : uiSlots) {
    slot.nameText->sceneObject().SetActive(true);
  }
  showTexts();
  showBackground();
  Leave->sceneObject().SetActive(isCasual());
  Back->sceneObject().SetActive(true);
  // A full casual room leaves Back switched off, and the keys and the pad skip the switching on in Show.
  Back->SetInteractable(true);
  Leave->SetInteractable(true);
  initialized = true;
}

void WaitingForPlayersDialog::TryGoto(bool skipOnReturn) {
  // An empty game leads to an error and then to the game list, and this dialog is not opened.
  if (!isGameEmpty()) {
    Top()->Goto(*this, skipOnReturn);
    return;
  }
  auto& error = Top()->Goto<qiv::src::menus::ErrorDialog>().WithMessage(
      L::LT("multiplayer.matchremoved"), L::LT("multiplayer.matchremoved.title"));
  error.ThenContinueTo<qiv::src::menus::RankedGameSelect>();
}

Routine WaitingForPlayersDialog::Show() {
  co_yield DialogRenderer::Show();
  if (!isGamepad) {
    Back->SetInteractable(true);
    Leave->SetInteractable(true);
    StartGameEarly->sceneObject().SetActive(false);
  }
  // isGameEmpty is false when there is no game at all, hence both tests.
  if (!GameMetadata || isGameEmpty()) co_return;

  fillSlots();
  // The dialog can be shown again with the same socket; the test keeps handleError from being
  // added twice.
  if (socket && !socket->OnError.HasListener(this, &WaitingForPlayersDialog::handleError)) {
    socket->OnError.AddListener(this, &WaitingForPlayersDialog::handleError);
  }
  // Set before the replay, because the handlers would otherwise put the changes back into the
  // pending list.
  shown = true;
  // The exchange empties the member first, so the loop runs over its own list. A replayed join of
  // someone already seated adds no second entry.
  for (const auto& change : std::exchange(pendingSeatChanges, {})) {
    if (const auto* joined = std::get_if<LobbyJoined>(&change)) {
      HandleLobbyJoined(*joined);
    } else {
      HandleLobbyLeft(std::get<LobbyLeft>(change));
    }
  }
}

void WaitingForPlayersDialog::GoBack() {
  if (preventingLobbyChanges) return;
  if (!isCasual()) {
    SendLeave();
  }
  // Keeps removePlayer from going back a second time when the player's own leave message arrives.
  goingBack = true;
  DialogRenderer::GoBack();
}

void WaitingForPlayersDialog::LeaveButton() {
  if (preventingLobbyChanges) return;
  goingBack = true;
  SendLeave();
  DialogRenderer::GoBack();
}

void WaitingForPlayersDialog::StartGame() {
  if (responseWritten || !canStartGame() || preventingLobbyChanges || !isConnected()) return;
  socket->Write(requestAboutGame<Networking::lobby::StartLobbyGameEarly>());
  responseWritten = true;
  limitLobbyChanges(true);
  Description->SetText(L::LT("playonline.startGameEarly"));
  // No one else can take the open seats now, so they stop showing as waiting for players.
  setUnusedSlotVisibility(false);
}

void WaitingForPlayersDialog::Event_ShowChatFriends(bool enabled) {
  for (const Ref<DialogRenderer>& panel : {friendListMenu, chatMenu}) {
    if (!panel) continue;
    if (enabled) {
      CommandUtil::Execute(panel->Show());
    } else {
      panel->Hide();
    }
  }
}

bool WaitingForPlayersDialog::HandleLobbyGameStarted(const LobbyGameStarted& message) {
  // False tells that the message had no session or was about another match; nothing has changed
  // then.
  if (!message.gameSession || !holds(message.gameSession->GetGameID())) return false;
  limitLobbyChanges(true);
  Description->SetText(L::LT("playonline.gameStarting"));
  // Seats that nobody took before an early start stay empty.
  setUnusedSlotVisibility(false);
  return true;
}

void WaitingForPlayersDialog::HandleLobbyGameRemoved(const LobbyGameRemoved& message) {
  // A match also leaves the lobby by starting.
  if (preventingLobbyChanges) return;
  BaseGameLobbyView::HandleLobbyGameRemoved(message);
}

void WaitingForPlayersDialog::HandleLobbyJoined(const LobbyJoined& message) {
  if (!initialized || !message.gameSession || !message.account || !holds(message.gameSession->gameID)) return;
  if (shown) {
    addPlayer(*message.account);
  } else {
    pendingSeatChanges.emplace_back(message);
  }
}

void WaitingForPlayersDialog::HandleLobbyLeft(const LobbyLeft& message) {
  if (!initialized || !message.account || !holds(message.gameID)) return;
  if (shown) {
    removePlayer(message.account->accountID);
  } else {
    pendingSeatChanges.emplace_back(message);
  }
}

void WaitingForPlayersDialog::addPlayer(const AccountIDUsernameMetadata& player) {
  // A player may come both from the game's list and from a join message. Only the first adds a
  // seat, but the checks below run either way.
  if (std::ranges::count(Players, player.accountID, &AccountIDUsernameMetadata::accountID) == 0) {
    Players.push_back(player);
    drawPlayerSlot(playerCount() - 1);
    if (lobby::IsLocalAccount(player.accountID)) {
      announceSeat(playerCount() - 1);
    }
  }

  // The player's own seat counts even before the server has confirmed it.
  const bool isSeated =
      std::ranges::any_of(Players, lobby::IsLocalAccount, &AccountIDUsernameMetadata::accountID);
  // With a maximum of 4 and three others seated, 3 + 1 >= 4 makes the room full. If the local
  // player is one of the three, 3 + 0 leaves a seat open.
  const bool isFull = playerCount() + (isSeated ? 0 : 1) >= GameMetadata->maximumPlayerSessionCount;
  if (isCasual()) {
    Back->SetInteractable(!isFull);
  }
  if (isFull) {
    limitLobbyChanges(true);
  } else {
    StartGameEarly->sceneObject().SetActive(canStartGame());
  }
}

void WaitingForPlayersDialog::announceSeat(int slot) {
  if (!isConnected()) return;
  const auto update = std::make_shared<Networking::lobby::UpdateLobbyGamePlayerMetadata>();
  update->gameID = GameMetadata->gameID;
  // Slots count from 0, so unless getPlayerSymbolString is overridden the first seat sends "0".
  update->metadata = StringMap{{"playerSymbol", getPlayerSymbolString(slot)}};
  socket->Write(update);
}

void WaitingForPlayersDialog::removePlayer(const std::optional<AccountID>& account) {
  // Erasing moves later players down one seat, so all slots are redrawn. When A leaves A, B, C, B
  // moves to slot 0, C to slot 1, and slot 2 is drawn open. The title follows because the first
  // player may have changed.
  if (std::erase_if(Players, [&](const auto& player) { return player.accountID == account; }) > 0) {
    for (int slot = 0; slot < playerCount(); ++slot) {
      drawPlayerSlot(slot);
    }
    drawOpenSlot(playerCount());
    showTitle();
  }
  limitLobbyChanges(false);
  // The seat was lost without the player pressing a button here. The base GoBack is called so that
  // no leave request is written for a seat already given up.
  if (!goingBack && lobby::IsLocalAccount(account)) {
    DialogRenderer::GoBack();
  }
}

bool WaitingForPlayersDialog::isConnected() const { return socket && socket->IsConnected(); }

bool WaitingForPlayersDialog::canStartGame() const {
  // The first seated player may start, so the right passes on when the creator leaves. The size
  // test comes first and keeps front() off an empty list.
  return Players.size() >= 2 && lobby::IsLocalAccount(Players.front().accountID);
}

void WaitingForPlayersDialog::limitLobbyChanges(bool prevent) {
  preventingLobbyChanges = prevent;
  // Unlocking does not show every button: starting still needs canStartGame, and Leave appears
  // only in casual matches.
  StartGameEarly->sceneObject().SetActive(!prevent && canStartGame());
  Leave->sceneObject().SetActive(!prevent && isCasual());
  Back->sceneObject().SetActive(!prevent);
  if (!prevent) {
    Back->SetInteractable(true);
  }
}

void WaitingForPlayersDialog::SendLeave() {
  // Without a connection nothing is written and responseWritten stays false, so a later call can
  // still send the request.
  if (responseWritten || !isConnected()) return;
  socket->Write(requestAboutGame<Networking::lobby::LeaveLobbyGame>());
  responseWritten = true;
}

void WaitingForPlayersDialog::handleError() {
  limitLobbyChanges(false);
  // A start may have hidden the open seats, so they are drawn again along with the unlocking.
  setUnusedSlotVisibility(true);
}

}  // namespace boardgames::menus
