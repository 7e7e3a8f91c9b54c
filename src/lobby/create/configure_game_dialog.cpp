/*
 * Keeps the seat counts and match type behind a create dialog, sends them to the server as a
 * request and opens the waiting room on the answer. The seat and type handlers change the stored
 * choice first and then disable the button that stands for it. CreateGame marks a request as under
 * way before writing to the socket, and GameCreated clears that mark, so a second press in between
 * does nothing. Subclasses replace the virtual steps but share the counts, the type and the mark.
 */
#include "lobby/create/configure_game_dialog.h"

#include <algorithm>

#include "foundation/logging/debug.h"
#include "foundation/text/l.h"
#include "input/module/event_system_extensions.h"
#include "lobby/client/ranked_game_select.h"
#include "lobby/room/waiting_for_players_dialog.h"
#include "platform/socket/hfi_web_socket.h"
#include "runtime/device/application.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "storage/settings/prefs.h"

namespace boardgames::menus {

namespace {

bool HasPendingCasualGame() {
  return Finder::FindOrThrow<qiv::src::menus::RankedGameSelect>().HasAlreadyPendingCasualGame();
}

// Waits one frame before selecting, so the selection is made after the press that asked for it has
// been handled.
Routine SelectNextFrame(Ref<runtime::Button> button) {
  co_yield NextFrame();
  hfi::core::input::SelectIfAllowed(runtime::EventSystem::Current(), button);
}

}  // namespace

std::string OwnMatchName() { return Prefs().RememberedScreenname.Get() + "'s Game"; }

void PushError(const std::string& messageKey) {
  DialogRenderer::Push<qiv::src::menus::ErrorDialog>().WithMessage(L::LT(messageKey),
                                                                   L::LT("game.creation.error.title"));
}

Routine ConfigureGameDialog::Show() {
  // A password belongs to the match that it was typed for, and the next one may be another player's.
  password->SetText("");
  co_yield DialogRenderer::Show();
  SetButtonsForSelectedNumberOfPlayers();
  // Asks HasPendingCasualGame rather than canMakeCasualMatch, because the latter would push an
  // error merely for opening the dialog. On a mobile device with a casual match already waiting,
  // the dialog thus opens on live without a message.
  const bool startsCasual = runtime::Application::IsMobilePlatform() && !HasPendingCasualGame();
  setMatchType(startsCasual ? lobby::kCasual : lobby::kLive);
  isCreatingGame = false;
}

void ConfigureGameDialog::SetTwoPlayers() { setSeats(2, numberOfAIPlayers, TwoPlayersButton); }

// Humans and computers together may take four seats, so the count that was not pressed gives way.
// From 2 humans and 2 computers, pressing three humans gives 3 and 1.
void ConfigureGameDialog::SetThreePlayers() {
  setSeats(3, std::min(numberOfAIPlayers, 1), ThreePlayersButton);
}

void ConfigureGameDialog::SetFourPlayers() { setSeats(4, 0, FourPlayersButton); }

void ConfigureGameDialog::SetZeroAIPlayers() { setSeats(numberOfPlayers, 0, ZeroAIPlayersButton); }

// Here the humans give way: 4 humans and no computer become 3 and 1, while 2 humans stay 2.
void ConfigureGameDialog::SetOneAIPlayers() { setSeats(std::min(numberOfPlayers, 3), 1, OneAIPlayersButton); }

void ConfigureGameDialog::SetTwoAIPlayers() { setSeats(2, 2, TwoAIPlayersButton); }

void ConfigureGameDialog::SetButtonsForSelectedNumberOfPlayers() {
  TwoPlayersButton->SetInteractable(numberOfPlayers != 2);
  ThreePlayersButton->SetInteractable(numberOfPlayers != 3);
  FourPlayersButton->SetInteractable(numberOfPlayers != 4);
  ZeroAIPlayersButton->SetInteractable(numberOfAIPlayers != 0);
  OneAIPlayersButton->SetInteractable(numberOfAIPlayers != 1);
  TwoAIPlayersButton->SetInteractable(numberOfAIPlayers != 2);
}

void ConfigureGameDialog::SetCasualMatchType() {
  if (!canMakeCasualMatch()) return;
  setMatchType(lobby::kCasual);
  attemptReselectChosenOption(CasualButton);
}

void ConfigureGameDialog::SetLiveMatchType() {
  setMatchType(lobby::kLive);
  attemptReselectChosenOption(LiveButton);
}

// The mark is tested first, so a repeated press ends before beginRequest and cannot bring up a
// connection error. An override has to keep the same order: beginRequest, fill the request, write
// it.
void ConfigureGameDialog::CreateGame() {
  if (isCreatingGame || !beginRequest()) return;
  const auto request = newRequest();
  addSeatsAndType(*request);
  updateMatchMessage(*request);
  socket->Write(request);
}

void ConfigureGameDialog::GameCreated(const HFIPendingGameMetadata& game) {
  isCreatingGame = false;
  CreateGameButton->SetInteractable(true);
  // An error that was pushed meanwhile still counts as the top dialog, and the room must replace this one.
  if (Visible()) {
    SetTop(this);
  }
  auto& room = Finder::FindOrThrow<WaitingForPlayersDialog>();
  // The lobby tells its current view of the match's seats, and that may still be a closed password prompt.
  Finder::FindOrThrow<qiv::src::menus::RankedGameSelect>().SetLobbyView(room);
  room.Init(game, socket);
  room.TryGoto(/*skipOnReturn=*/false);
}

// Pushes the error itself, so callers just stop on false. As it is virtual, SetCasualMatchType
// follows a subclass's narrower idea of which pending match is in the way.
bool ConfigureGameDialog::canMakeCasualMatch() {
  if (!HasPendingCasualGame()) return true;
  PushError(kAlreadyCreatedCasual);
  return false;
}

// After true, the mark is set and the Create button disabled. A caller that then gives up without
// writing must undo both, since otherwise they would wait for an answer to a request that was
// never sent.
bool ConfigureGameDialog::beginRequest() {
  if (!socket || !socket->IsConnected()) {
    PushError("dialogmessages.login.errors.no.internet");
    Logging::Debug::LogError("Socket isn't connected, cannot create game!");
    return false;
  }
  isCreatingGame = true;
  CreateGameButton->SetInteractable(false);
  return true;
}

// Sets the type without asking whether a casual match is allowed; handlers of a press must check
// that beforehand.
void ConfigureGameDialog::setMatchType(std::string type) {
  matchType = std::move(type);
  CasualButton->SetInteractable(matchType != lobby::kCasual);
  LiveButton->SetInteractable(matchType != lobby::kLive);
}

std::shared_ptr<CreateLobbyGame> ConfigureGameDialog::newRequest() const {
  auto request = std::make_shared<CreateLobbyGame>();
  request->name = OwnMatchName();
  // A hidden field can still hold text typed earlier, so its text counts only while the field's
  // own object is switched on.
  request->password = password->sceneObject().ActiveSelf() ? password->Text() : "";
  // Both maps are created here so that match options can write into them straight away.
  request->options.emplace();
  request->playerMetadata.emplace();
  return request;
}

void ConfigureGameDialog::addSeatsAndType(CreateLobbyGame& message) const {
  message.matchType = matchType;
  message.numberOfPlayers = numberOfPlayers;
  message.numberOfAIPlayers = numberOfAIPlayers;
}

// The counts must be stored before the buttons are refreshed, as the refresh reads them.
// Reselecting comes last because the refresh has just disabled the pressed button.
void ConfigureGameDialog::setSeats(int humans, int computers, const Ref<runtime::Button>& pressed) {
  numberOfPlayers = humans;
  numberOfAIPlayers = computers;
  SetButtonsForSelectedNumberOfPlayers();
  attemptReselectChosenOption(pressed);
}

// Restores the selection only for a gamepad, which needs a selected control to move on from. A
// missing button is ignored.
void ConfigureGameDialog::attemptReselectChosenOption(const Ref<runtime::Button>& button) {
  if (button && hfi::core::input::IsGamepadInUse()) {
    StartRoutine(SelectNextFrame(button));
  }
}

}  // namespace boardgames::menus
