/*
 * Handles dialogs that fill a match seat by seat, one for online matches and one for several
 * players at a single device. Show resets the state through virtual methods before the dialog
 * appears, so each subclass adds its own fields to the reset. The online dialog also maps a
 * dropdown of game types to match types, counts the seats by kind for its request and opens the
 * waiting room on the answer.
 */
#include "lobby/create/match_setup_dialogs.h"

#include <algorithm>

#include "foundation/logging/debug.h"
#include "foundation/text/l.h"
#include "lobby/client/ranked_game_select.h"
#include "lobby/create/configure_game_dialog.h"
#include "lobby/room/waiting_for_players_dialog.h"
#include "platform/socket/hfi_web_socket.h"
#include "runtime/core/format.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/dropdown.h"
#include "runtime/ui/widgets/input_field.h"

namespace boardgames::menus {

// The dropdown's position is cast directly, so its options must stay in the order of the enum:
// position 1 is a computer.
PlayerSlot::Type PlayerSlot::type() const { return static_cast<Type>(Dropdown->Value()); }

std::string PlayerSlot::Name() const { return InputField ? InputField->Text() : ""; }

Routine MatchSetupDialog::Show() {
  resetMenuState();
  co_yield DialogRenderer::Show();
}

void MatchSetupDialog::resetMenuState() {
  for (const PlayerSlot& slot : slots) {
    resetSlotState(slot);
  }
}

void MatchSetupDialog::resetSlotState(const PlayerSlot& slot) {
  slot.Dropdown->SetValue(static_cast<int>(PlayerSlot::Type::Human));
}

// Empty seats are in neither count. Human, AI, Empty, Human gives 2 here and 1 from
// getAIPlayerCount.
int MatchSetupDialog::getHumanPlayerCount() const {
  return static_cast<int>(std::ranges::count_if(slots, &PlayerSlot::IsHuman));
}

int MatchSetupDialog::getAIPlayerCount() const {
  return static_cast<int>(std::ranges::count_if(slots, &PlayerSlot::IsAI));
}

void OnlineMatchSetupDialog::Start() {
  rankedGameSelect = Finder::TryFind<qiv::src::menus::RankedGameSelect>();
  ingestDescKeys();
  if (!gameTypeConfigMap.empty()) {
    matchType = gameTypeConfigMap.begin()->second.matchType;
  }
}

// With three options and two configurations nothing is paired and the map stays empty.
// Event_GameTypeChanged then finds no entry and leaves the description and match type as they
// were.
void OnlineMatchSetupDialog::ingestDescKeys() {
  gameTypeConfigMap.clear();
  if (gameTypeDropdown->OptionCount() != std::ssize(gameTypeConfigs)) return;
  for (int index = 0; index < std::ssize(gameTypeConfigs); ++index) {
    gameTypeConfigMap.emplace(index, gameTypeConfigs[index]);
  }
}

void OnlineMatchSetupDialog::Event_GameTypeChanged(int key) {
  const auto config = gameTypeConfigMap.find(key);
  if (config == gameTypeConfigMap.end()) return;
  gameTypeDescription->SetText(L::LT(config->second.locKey));
  matchType = config->second.matchType;
}

void OnlineMatchSetupDialog::CreateGame() {
  // The lookup at start accepts that the object may not exist yet. It is repeated here only for a
  // casual match, the one case that needs it, and this time it must succeed.
  if (isCasualMatch() && !rankedGameSelect) {
    rankedGameSelect = Finder::FindOrThrow<qiv::src::menus::RankedGameSelect>();
  }
  if (isCasualMatch() && rankedGameSelect->HasAlreadyPendingCasualGame()) {
    PushError(kAlreadyCreatedCasual);
    return;
  }
  if (isCreatingGame) return;
  if (!socket || !socket->IsConnected()) {
    Logging::Debug::LogError("[MatchSetupDialog] No socket to write to, cannot create game.");
    return;
  }

  isCreatingGame = true;
  const auto request = std::make_shared<CreateLobbyGame>();
  request->matchType = matchType;
  request->name = OwnMatchName();
  request->numberOfAIPlayers = getAIPlayerCount();
  request->numberOfPlayers = getHumanPlayerCount();
  request->password = password->Text();
  socket->Write(request);
}

// Clears the mark first, so another match can be created later. The room is given the match and
// the socket before it is opened.
void OnlineMatchSetupDialog::GameCreated(const HFIPendingGameMetadata& gameSession) {
  isCreatingGame = false;
  if (Visible()) {
    SetTop(this);
  }
  auto& room = Finder::FindOrThrow<WaitingForPlayersDialog>();
  room.Init(gameSession, socket);
  room.TryGoto(/*skipOnReturn=*/true);
}

void OnlineMatchSetupDialog::resetMenuState() {
  MatchSetupDialog::resetMenuState();
  // A showing in the frame that built the dialog comes before its start.
  if (gameTypeConfigMap.empty()) {
    ingestDescKeys();
  }
  gameTypeDropdown->SetValueWithoutNotify(0);
  // The dropdown was set back without notification, so the first type's description and match type
  // are applied by hand.
  Event_GameTypeChanged(0);
  password->SetText("");
}

// The index becomes part of the text key: 2 gives "passandplay.player2.name".
std::string PassAndPlaySetupDialog::getNameForPlayer(int index) {
  return L::LT(runtime::Format("passandplay.player{0}.name", index));
}

void PassAndPlaySetupDialog::resetSlotState(const PlayerSlot& slot) {
  MatchSetupDialog::resetSlotState(slot);
  if (slot.InputField) {
    slot.InputField->SetText("");
  }
}

// Only hides or shows the field. A typed name survives a switch to a computer and back, and is
// cleared at the next showing.
void PassAndPlaySetupDialog::showNameIfHuman(const PlayerSlot& slot) {
  if (slot.InputField) {
    slot.InputField->sceneObject().SetActive(slot.IsHuman());
  }
}

}  // namespace boardgames::menus
