/*
 * Builds two match setup dialogs, one for online play and one for passing a single device around.
 * Both make one row per seat and push its controls into dialog.slots in seat order, so a slot's
 * index is its seat number counted from zero. The handlers and locked seats are then attached by
 * that index, which is why the loop has to come first.
 */
#include "lobby/screens/match_setup.h"

#include "lobby/create/match_setup_dialogs.h"
#include "shell/screens/kit.h"

namespace lobby {

namespace {

using namespace theme;
using boardgames::menus::OnlineMatchSetupDialog, boardgames::menus::PassAndPlaySetupDialog;

// The pass-and-play dialog addresses slots 0 to 3 directly, so this cannot drop below four without
// changing that code.
constexpr int kSeatCount = 4;
constexpr float kWidth = 620;
constexpr float kDropdownWidth = 200;

Box AddSeatRow(Box body, int seat) {
  // Labels count from one: seat 0 gives "gameoptions.seat1.label" and the name "Seat1".
  const std::string number = std::to_string(seat + 1);
  return body.Setting(Key("gameoptions.seat" + number + ".label")).Named("Seat" + number);
}

Widget<runtime::Dropdown> AddSeatType(Box row) {
  // The order fixes each choice's index: 0 is a human, 1 a computer player and 2 an empty seat.
  return row
      .Dropdown({"gameoptions.humanplayer.label", "gameoptions.aiplayer.label", "gameoptions.noplayer.label"})
      .Width(kDropdownWidth);
}

}  // namespace

void BuildOnlineMatchSetup(SceneObject& canvas) {
  using Dialog = OnlineMatchSetupDialog;
  auto [dialog, body] = shell::Dialog<Dialog>(canvas, Popup("creategame.title", kWidth));
  for (int seat = 0; seat < kSeatCount; ++seat) {
    dialog.slots.push_back({AddSeatType(AddSeatRow(body, seat))});
  }
  // The creator sits first.
  dialog.slots.front().Dropdown->SetInteractable(false);

  // Keeps the same order as the dropdown's choices below, live first and casual second; change
  // both lists together.
  dialog.gameTypeConfigs = {{"matchsetup.live", kLive}, {"matchsetup.casual", kCasual}};
  dialog.gameTypeDropdown = body.Setting("creategame.type")
                                .Dropdown({"creategame.type.live", "creategame.type.casual"})
                                .Width(kDropdownWidth)
                                .OnChange(dialog, &Dialog::Event_GameTypeChanged);
  dialog.gameTypeDescription = body.Caption().Tinted(Tone::Muted);
  dialog.password = body.PasswordField("creategame.password.hint");
  body.CancelButton().OnClick(dialog, &Dialog::GoBack);
  body.Buttons().Primary("creategame.create").OnClick(dialog, &Dialog::CreateGame);
}

void BuildPassAndPlaySetup(SceneObject& canvas) {
  using Dialog = PassAndPlaySetupDialog;
  auto [dialog, body] = shell::Dialog<Dialog>(canvas, Popup("matchsetup.passandplay", kWidth));
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const Box row = AddSeatRow(body, seat);
    const auto name =
        row.Field(Key("passandplay.player" + std::to_string(seat) + ".name")).Width(kDropdownWidth);
    dialog.slots.push_back({AddSeatType(row), name});
  }
  // It takes two people to pass a device.
  dialog.slots[0].Dropdown->SetInteractable(false);
  dialog.slots[1].Dropdown->SetInteractable(false);
  // The handlers' names count from one, so slot 2 reports to Player3 and slot 3 to Player4. The
  // first two slots are locked and need no handler.
  dialog.slots[2].Dropdown->onValueChanged.Bind(dialog, &Dialog::Event_Player3ConfigUpdated);
  dialog.slots[3].Dropdown->onValueChanged.Bind(dialog, &Dialog::Event_Player4ConfigUpdated);
  body.CancelButton().OnClick(dialog, &Dialog::GoBack);
  body.Buttons().Primary("gameoptions.startgame").OnClick(dialog, &Dialog::GoToGame);
}

}  // namespace lobby
