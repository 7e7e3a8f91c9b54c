/*
 * Runs the list of live games: it opens the lobby's socket, asks for the games, and takes the
 * player from a chosen game to the waiting room, by way of a password prompt where one is needed.
 * The dialogs on that way get the same socket. Messages about a game are passed to
 * currentLobbyView, so each step sets it to the dialog that must hear the answer.
 */
#include "lobby/client/ranked_game_select.h"

#include "engine/app/hfi_application.h"
#include "foundation/commands/decorators.h"
#include "foundation/commands/interruption.h"
#include "foundation/text/l.h"
#include "lobby/create/configure_game_dialog.h"
#include "lobby/frame/game_lobby.h"
#include "lobby/join/game_password_prompt_dialog.h"
#include "lobby/room/waiting_for_players_dialog.h"
#include "online/challenges/level_util.h"
#include "online/matchmaking/play_queue.h"
#include "online/menus/game_select_menu.h"
#include "platform/socket/hfi_web_socket.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/status/spinner.h"

namespace qiv::src::menus {
namespace {

using amber::matchMaking::PlayQueue;
using boardgames::menus::WaitingForPlayersDialog;
using boardgames::src::menus::GameLobby;

// The metadata is present but empty. The password is left unset here; JoinPasswordGame adds it.
std::shared_ptr<JoinLobbyGame> JoinRequest(const HFIPendingGameMetadata& game) {
  auto request = std::make_shared<JoinLobbyGame>();
  request->gameID = game.gameID;
  request->game = game.game;
  request->metadata.emplace();
  return request;
}

// Gives -1 when there is no LevelUtil or it knows no level yet, so the result is usable without a
// further check.
int CurrentAccountLevel() {
  const auto levels = Finder::TryFind<challenges::LevelUtil>();
  const auto level = levels ? levels->GetCurrentLevel() : std::nullopt;
  return level ? level->Level : -1;
}

}  // namespace

Routine RankedGameSelect::Show() {
  if (lobbyParent) {
    lobbyParent->SetCurrentView(GameLobby::LiveGameScreen);
    co_yield lobbyParent->Show();
  }
  // Hidden until a list has come in, as an empty list cannot be told from one still on its way.
  noAvailableGames->SetActive(false);
  if (!hfi::core::Engine::HFI::HFIApplication::NetworkAvailable()) {
    showConnectionError();
    co_return;
  }
  connectAttempts = 0;
  // A way here that began at a panel over the view has not taken the view down.
  if (currentLobbyView && currentLobbyView->IsVisible()) {
    currentLobbyView.As<DialogRenderer>()->Hide();
  }
  // The waiting room is the default receiver of messages; this also replaces a password dialog
  // left from an earlier join.
  currentLobbyView = Finder::FindOrThrow<WaitingForPlayersDialog>();
  co_yield DialogRenderer::Show();

  // A socket that outlived the last showing is used again, and its list is fetched anew only if
  // resetSocketOnShow asks for that.
  if (!socket) {
    initializeSocket();
    awaitList();
  } else if (resetSocketOnShow) {
    requestListAgain();
  }
  connectionActive = true;
  co_yield NextFrame();
  scrollToStart();
  accountLevel = CurrentAccountLevel();
}

void RankedGameSelect::requestListAgain() {
  gameListInitialized = false;
  // A connection that is still opening asks once it has registered.
  if (socket->ReadyToPing()) {
    HandleGetLobbyGames();
  }
  awaitList();
}

void RankedGameSelect::Hide() {
  disposeSocket();
  listWait.Stop();
  noAvailableGames->SetActive(false);
  destroyRows();
  gameListInitialized = false;
  connectionActive = false;
}

void RankedGameSelect::reactToBackKey() {
  if (lobbyParent) {
    lobbyParent->ReactToBackKey();
  }
}

void RankedGameSelect::showConnectionError() {
  if (lobbyParent) {
    lobbyParent->Hide();
  }
  gotoConnectionError().ThenContinueTo<GameSelectMenu>();
}

DialogRenderer& RankedGameSelect::gotoConnectionError() {
  // The error has to replace whatever is on top, which may be another dialog than this one, or the
  // error itself from an earlier failure. In that last case it is shown again instead of being its
  // own target.
  DialogRenderer& top = Top() ? *Top() : *this;
  auto& error = Finder::FindOrThrow<ErrorDialog>();
  error
      .WithMessage(L::LT("rankedselect.errors.connectfailed"),
                   L::LT("rankedselect.errors.connectfailed.title"))
      .SetContinueTo(nullptr);
  // The continuation was cleared just above, so one set by an earlier user of this shared dialog
  // does not apply; a caller sets its own on the result, as showConnectionError does.
  if (&top != &error) {
    top.Goto(error);
  } else {
    CommandUtil::Execute(error.Show());
  }
  return error;
}

void RankedGameSelect::CreateGame() {
  auto& dialog = Finder::FindOrThrow<boardgames::menus::ConfigureGameDialog>();
  dialog.SetSocket(socket);
  Goto(dialog);
}

void RankedGameSelect::JoinGame(const HFIPendingGameMetadata& game) {
  if (!socket) {
    showConnectionError();
    return;
  }
  // The way into a game starts at the top dialog, which may still be a notice that has closed since.
  SetTop(this);
  if (goDirectlyToPasswordDialog(game) || game.hasPassword) {
    // Only one password prompt may wait at a time; without this the earlier routine would go on
    // polling its dialog.
    if (waitForPassInterruptable) {
      waitForPassInterruptable->Interrupt();
    }
    // Stored before it is executed, because the routine itself hands this member to the dialog in
    // initializePasswordDialog.
    waitForPassInterruptable = hfi::core::commands::WithInterrupt(JoinPasswordGame(game));
    CommandUtil::Execute(waitForPassInterruptable);
  } else {
    // An open game is entered without waiting for the server's answer; a refusal reaches the
    // waiting room as the current view.
    socket->Write(JoinRequest(game));
    enterWaitingRoom(game);
  }
}

// Takes the game by value, as the routine runs on over many frames after the caller's reference
// may have ended.
Routine RankedGameSelect::JoinPasswordGame(HFIPendingGameMetadata game) {
  // A player who is in the game already needs neither a password nor a new join request.
  if (game.alreadyInGame) {
    enterWaitingRoom(game);
    co_return;
  }
  const Ref<JoinDialog> dialog = initializePasswordDialog(game);
  // From here on the lobby's messages go to the prompt, which can then react to the answer to the
  // request below.
  currentLobbyView = dialog;
  while (!dialog->Done()) {
    if (dialog->Canceled()) co_return;
    co_yield NextFrame();
  }

  const auto request = JoinRequest(game);
  request->password = dialog->PasswordText();
  dialog->UpdateJoinMatchMessage(*request);
  // Tested again because the socket may have been dropped while the player was typing.
  if (socket) {
    socket->Write(request);
  }
}

RankedGameSelect::JoinDialog& RankedGameSelect::initializePasswordDialog(const HFIPendingGameMetadata& game) {
  return Push<JoinDialog>().Init(game, socket, waitForPassInterruptable);
}

void RankedGameSelect::enterWaitingRoom(const HFIPendingGameMetadata& game) {
  currentLobbyView = Finder::FindOrThrow<WaitingForPlayersDialog>();
  // Init comes before TryGoto, so the dialog knows its game and socket when it is shown.
  currentLobbyView->Init(game, socket);
  currentLobbyView->TryGoto(false);
}

void RankedGameSelect::HandleLobbyGameStarted(const LobbyGameStarted& message) {
  // A copy, which the failure handler below captures too: currentLobbyView may change while the
  // join runs, and the failure belongs to the view that was current at the start.
  const auto view = currentLobbyView;
  if (view) {
    view->HandleLobbyGameStarted(message);
  }
  const Failable join = WithSpinner(JoinOnlineMatch(*message.gameSession, online::kDefaultScenario),
                                    QivSpinner::Type::Blocking);
  CommandUtil::Execute(hfi::core::commands::OrElse(join, [view] {
    if (view) view->HandleJoinFailure();
  }));
}

bool RankedGameSelect::ReceivedPBMTurnReady(const PBMTurnReady& message) {
  // Without a current view the answer is false, meaning that the message was not taken.
  return currentLobbyView && currentLobbyView->ReceivedPBMTurnReady(message);
}

bool RankedGameSelect::ReceivedPBMMatchFound(const PBMMatchFound& message) {
  return currentLobbyView && currentLobbyView->ReceivedPBMMatchFound(message);
}

Failable RankedGameSelect::ReconnectToLiveMatch(const HFIPlayerSession& session,
                                                const std::string& scenario) {
  return online::ReconnectToLiveMatch(session, scenario);
}

Failable RankedGameSelect::ReJoinOnlineMatch(const HFIGameSession& session, int retries,
                                             const std::string& scenario) {
  return online::JoinLiveMatch(session, /*isRejoin=*/true, scenario, retries);
}

Failable RankedGameSelect::JoinOnlineMatch(const HFIGameSession& session, const std::string& scenario) {
  // A first join gets no retries, while ReJoinOnlineMatch leaves their number to its caller.
  return online::JoinLiveMatch(session, /*isRejoin=*/false, scenario, /*retries=*/0);
}

void RankedGameSelect::JoinQueue(amber::matchMaking::enums::QueueName queue) {
  Finder::FindOrThrow<PlayQueue>().RequestQueueMatch(queue);
}

void RankedGameSelect::LeaveQueue(const std::string& queueName) {
  Finder::FindOrThrow<PlayQueue>().RequestLeaveQueue(queueName);
  // Goes back at once, without waiting for the outcome of the request.
  GoBack();
}

}  // namespace qiv::src::menus
