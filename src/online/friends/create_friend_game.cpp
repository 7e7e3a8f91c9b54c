/*
 * Lets the player fill up to three slots with friends and sends the match request for them. The
 * slots live in a `CreateFriendGameData` that the dialog shares with its view model; changes mark
 * it dirty, and each `CreateFriendGameSlot` draws its own slot from it. Picking a friend goes
 * through `FriendSelectMenu`, whose choice comes back to `updateSlot`. After each change made
 * through the dialog, `updateButton` decides whether a challenge can be sent.
 */
#include "online/friends/create_friend_game.h"

#include "content/web/web_request_command.h"
#include "foundation/commands/interruption.h"
#include "foundation/logging/debug.h"
#include "foundation/text/l.h"
#include "input/module/event_system_extensions.h"
#include "online/friends/friend_list_menu.h"
#include "online/games/game_requests.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/status/spinner.h"

namespace qiv::src::menus::friendList {

namespace {

constexpr int kAiCount = 0;
constexpr int kAiLevel = 5;
constexpr double kTimeLimitSeconds = 30;

/// Given up on, or cut off before the service's answer came, after the request had gone out.
bool IsUnanswered(const ErrorInfo& status) {
  using namespace hfi::core::networking::commands;
  // A network error counts as unanswered unless `NeverSent` shows that the request did not go out;
  // in that case another try cannot start a second match, and the plain failure message fits.
  return status.Code == CoreErrors::GENERIC_INTERRUPTION ||
         (status.Code == HfiWebRequestCommand::NetworkError && !NeverSent(status));
}

}  // namespace

void CreateFriendGameData::Init(Slots value) {
  slots = std::move(value);
  MarkDirty();
}

void CreateFriendGameData::Set(int index, Slot occupant) {
  // Valid indexes are 0 to 2. Here a wrong one such as 3 is logged and dropped, while reading
  // through `operator[]` throws, as it uses `at`.
  if (index < 0 || index >= Length) {
    Logging::Debug::LogErrorFormat("Trying to set slot in CreateFriendGameData with invalid index {0}",
                                   index);
    return;
  }
  slots[index] = std::move(occupant);
  MarkDirty();
}

// Empty slots are skipped, so a position in the result is not a slot number: with slots A, empty,
// C the result is A, C.
std::vector<RosterEntry> CreateFriendGameData::Occupants() const {
  std::vector<RosterEntry> occupants;
  for (const Slot& slot : slots) {
    if (slot) {
      occupants.push_back(*slot);
    }
  }
  return occupants;
}

void CreateFriendGame::addDataToModel(DataComposition& composition) {
  *gameData = std::make_shared<CreateFriendGameData>();
  // The dialog and the composition hold the same object, so a change made through `data()` is one
  // the observers can see.
  composition.Add(*gameData);
  createGameButton->SetInteractable(false);
}

CreateFriendGameData& CreateFriendGame::data() {
  // `gameData` is filled in `addDataToModel`, so the view model is asked for before the pointer is
  // followed.
  GetViewModel();
  return **gameData;
}

void CreateFriendGame::Init(CreateFriendGameData::Slots setup) {
  data().Init(std::move(setup));
  updateButton();
}

void CreateFriendGame::Event_SelectFriend(int slot) {
  const Ref<FriendSelectMenu> selectMenu = Finder::FindOrThrow<FriendSelectMenu>();
  selectMenu->Init(data(), data()[slot]);
  // The slot number is captured by value because the choice arrives after this method has
  // returned. An empty choice clears the slot, just as `Event_RemoveFriend` does.
  Push(*selectMenu).ThenContinueTo(*this, [self = Ref(this), selectMenu, slot] {
    self->updateSlot(slot, selectMenu->LastSelected());
  });
}

void CreateFriendGame::updateSlot(int slot, CreateFriendGameData::Slot occupant) {
  data().Set(slot, std::move(occupant));
  updateButton();
}

void CreateFriendGame::updateButton() {
  const bool hasOpponents = data().AnySlotsOccupied();
  createGameButton->SetInteractable(hasOpponents);
  // With a gamepad in use and no friend chosen, the button disappears; without a gamepad it stays
  // in view but cannot be pressed.
  createGameButton->sceneObject().SetActive(hasOpponents || !hfi::core::input::IsGamepadInUse());
}

void CreateFriendGame::SendChallenge() {
  if (createGameButton->sceneObject().ActiveSelf()) {
    CommandUtil::Execute(sendChallenge());
  }
}

Routine CreateFriendGame::sendChallenge() {
  std::vector<Tessel::utils::ids::AccountID> accounts;
  std::vector<std::string> names;
  // Both lists are filled in the same pass, so the name at an index belongs to the account at that
  // index.
  for (const RosterEntry& each : data().Occupants()) {
    accounts.emplace_back(each.accountID);
    names.push_back(each.ScreenName());
  }
  const auto request = Make<matchMaking::RequestFriendMatch>(accounts, names, kAiCount, kAiLevel, Client);
  const Failable attempt = WithSpinner(hfi::core::commands::InterruptAfter(request, kTimeLimitSeconds),
                                       QivSpinner::Type::Blocking);
  co_yield attempt;
  const ErrorInfo status = attempt->Status();
  // This test comes before the general one for failure; the other way round, an unanswered request
  // could get the message for a plain failure and invite a second try. Success shows nothing here.
  if (IsUnanswered(status)) {
    // The service may have started the match after all, and another try would start a second one.
    Push<ErrorDialog>().WithMessage(L::LT("dialogmessages.friendmatch.unanswered"),
                                    L::LT("dialogmessages.friendmatch.unanswered.title"));
  } else if (status.Failed()) {
    Push<ErrorDialog>().WithMessage(L::LT("dialogmessages.continuegame.failure"),
                                    L::LT("dialogmessages.friendmatch.failed.title"));
  }
}

Routine CreateFriendGame::showFriendsList() {
  // The dialog finishes hiding before the friends list is shown.
  co_yield HideAndWait();
  co_yield Finder::FindOrThrow<FriendListMenu>().Show();
}

// Draws the slot anew from the model. The empty text is translated first and then set as literal
// text, like a screen name. `slotNumber` must be 0 to 2, or the read throws.
void CreateFriendGameSlot::dirtyUpdate() {
  const CreateFriendGameData::Slot& occupant = (*Model())[slotNumber];
  nameLabel->SetLiteralText(occupant ? occupant->ScreenName() : L::LT(emptyNameText));
  nameLabel->SetColor(occupant ? screenNameColor : emptyColor);
  removeButton->SetActive(occupant.has_value());
}

}  // namespace qiv::src::menus::friendList
