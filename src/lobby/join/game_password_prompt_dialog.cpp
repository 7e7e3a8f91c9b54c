#include "lobby/join/game_password_prompt_dialog.h"

#include "foundation/commands/interruption.h"
#include "lobby/client/ranked_game_select.h"
#include "lobby/room/waiting_for_players_dialog.h"
#include "platform/socket/hfi_web_socket.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"
#include "shell/status/spinner.h"

namespace boardgames::menus {

namespace {

/// A connection that stays open may still never carry the lobby's answer.
constexpr double kAnswerSeconds = 30;

}  // namespace

GamePasswordPromptDialog& GamePasswordPromptDialog::Init(const HFIPendingGameMetadata& session,
                                                         lobby::SocketPtr lobbySocket, Wait wait) {
  BaseGameLobbyView::Init(session, std::move(lobbySocket));
  waitForPassInterruptable = std::move(wait);
  Title->SetLiteralText(session.name.value_or(""));
  reset();
  Password->SetText("");
  if (confirmButton) {
    confirmButton->SetInteractable(false);
  }
  return *this;
}

Routine GamePasswordPromptDialog::Show() {
  co_yield BaseGameLobbyView::Show();
  // It lies over the lobby, so that going back only closes it.
  isModal = true;
  Event_VerifyConfirmButton();
}

void GamePasswordPromptDialog::Hide() {
  cancelDialog();
  BaseGameLobbyView::Hide();
}

void GamePasswordPromptDialog::GoBack() {
  cancelDialog();
  BaseGameLobbyView::GoBack();
}

void GamePasswordPromptDialog::Ok() {
  // Enter in the password field comes here whatever the button's state.
  if (done || canceled || !enableConfirmButton()) return;
  done = true;
  setAwaitingAnswer(true);
}

void GamePasswordPromptDialog::Event_VerifyConfirmButton() {
  if (confirmButton) {
    confirmButton->SetInteractable(enableConfirmButton());
  }
}

std::string GamePasswordPromptDialog::PasswordText() const { return Password->Text(); }

void GamePasswordPromptDialog::HandleLobbyJoined(const LobbyJoined& message) {
  setAwaitingAnswer(false);
  if (!holds(message.gameSession->gameID) || !lobby::IsLocalAccount(message.account->accountID)) return;

  // The message's record also has whoever sat down while this dialog was open.
  HFIPendingGameMetadata game = *message.gameSession;
  game.alreadyInGame = true;
  if (!game.IsPlayerInGame(message.account->accountID)) {
    game.playersInGame = game.playersInGame.value_or(std::vector<AccountIDUsernameMetadata>());
    game.playersInGame->push_back(*message.account);
  }
  auto& room = Finder::FindOrThrow<WaitingForPlayersDialog>();
  auto& lobby = Finder::FindOrThrow<qiv::src::menus::RankedGameSelect>();
  lobby.SetLobbyView(room);
  // This dialog lies over the lobby, and leaving the room leads back to the lobby, not to here.
  Hide();
  SetTop(lobby);
  room.Init(game, socket);
  room.TryGoto(false);
}

void GamePasswordPromptDialog::HandleLobbyJoinFailed(const LobbyJoinFailed& message) {
  setAwaitingAnswer(false);
  BaseGameLobbyView::HandleLobbyJoinFailed(message);
}

void GamePasswordPromptDialog::HandleLobbyGameRemoved(const LobbyGameRemoved& message) {
  setAwaitingAnswer(false);
  BaseGameLobbyView::HandleLobbyGameRemoved(message);
  if (holds(message.gameID) && waitForPassInterruptable) {
    waitForPassInterruptable->Interrupt();
  }
}

void GamePasswordPromptDialog::HandleConnectionLost() {
  setAwaitingAnswer(false);
  cancelDialog();
}

void GamePasswordPromptDialog::HandleReconnect() {
  if (!done || !Visible()) return;
  setAwaitingAnswer(false);
  GoBack();
}

void GamePasswordPromptDialog::setAwaitingAnswer(bool awaiting) {
  if (std::exchange(awaitingAnswer, awaiting) == awaiting) return;
  // Stopping the wait gives up its hold on the sign.
  answerWait.Stop();
  if (awaiting) {
    // The sign is shared with the app's other work, and stays up while any of it still runs.
    answerWait = StartRoutine(
        qiv::src::menus::WithSpinner(giveUpUnanswered(), qiv::src::menus::QivSpinner::Type::Blocking));
  }
}

Routine GamePasswordPromptDialog::giveUpUnanswered() {
  co_yield WaitForSecondsRealtime(kAnswerSeconds);
  awaitingAnswer = false;
  // The lobby takes a connection's requests in order, so a join that reaches it late is undone at once, and
  // leaves the player no seat in a match that they were told they did not join.
  if (socket && socket->IsConnected()) {
    socket->Write(requestAboutGame<Networking::lobby::LeaveLobbyGame>());
  }
  failToLobby("playonline.joinUnanswered", "playonline.joinFailed.title");
}

}  // namespace boardgames::menus
