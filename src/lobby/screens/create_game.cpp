/*
 * Lays out the dialog in which a match is configured: the title's art, the title dropdown and the
 * password field in one pane, and a scrolling card with the settings in the other. Each helper
 * builds into a box that it is given and stores its widgets in the menu's fields, so the menu is
 * the state they share and the target of their events. The card holds the standard setup, the
 * custom setup and the notice for an unknown title side by side in the scene. Of the three, only
 * the notice is hidden here.
 */
#include "lobby/screens/create_game.h"

#include "lobby/create/lodge_create_game_menu.h"
#include "lobby/screens/option_controls.h"
#include "shell/screens/kit.h"

namespace lobby {

namespace {

using namespace theme;
using Menu = ldg::ui::menus::LodgeCreateGameMenu;

constexpr float kTitlePaneWidth = 272;
/// As tall as a desktop's screen lets the picture stand. A taller one, as a tablet's, leaves it that shape
/// rather than a narrow strip cut out of the title's art.
constexpr float kTallestArt = 508;
// One width for each count, so that the buttons of both rows line up whatever digit they show.
constexpr float kCountWidth = 64;

void AddTitlePane(Box pane, Menu& menu) {
  const Box art = pane.Stack().Named("Art").MaxHeight(kTallestArt);
  menu.header = art.Picture().Rounded();
  // The logo's plate is 72 by 72 and its art is inset by 6 on each side, which leaves 60 by 60 for
  // the logo.
  const Box plate = art.Stack().Size(72, 72).Pin(Anchor::LowerLeft, {12, 12});
  plate.Backed({Tone::Ground, 0.8F}).Rounded();
  menu.logo = plate.Art().Stretch(runtime::RectOffset::All(6));

  menu.gameDropdown = pane.Dropdown().Named("Game").OnChange(menu, &Menu::Event_OnGameChanged);
  // Submitting the field runs the same method as the header's Create button.
  menu.password =
      pane.PasswordField("creategame.password.hint").Named("Password").OnSubmit(menu, &Menu::CreateGame);
}

// The digit is a literal caption, not a localisation key, and also names the object. The button
// passes no number on, so `choose` has to be the setter for the same count: 2 goes with
// `SetTwoPlayers`.
ButtonWidget AddCount(Box row, int count, Menu& menu, void (Menu::*choose)()) {
  const std::string digit = std::to_string(count);
  return row.PillButton(Literal(digit))
      .Named(digit)
      .Width(kCountWidth)
      .ChosenWhileDisabled()
      .OnClick(menu, choose);
}

void AddStandardSetup(Box column, Menu& menu) {
  const Box humans =
      column.Setting("creategame.humans", "creategame.humans.note", &menu.humansNote).Row().Named("Humans");
  menu.TwoPlayersButton = AddCount(humans, 2, menu, &Menu::SetTwoPlayers);
  menu.ThreePlayersButton = AddCount(humans, 3, menu, &Menu::SetThreePlayers);
  menu.FourPlayersButton = AddCount(humans, 4, menu, &Menu::SetFourPlayers);
  column.Divider();

  const Box computers =
      column.Setting("creategame.computers", "creategame.computers.note", &menu.computersNote)
          .Row()
          .Named("Computers");
  menu.ZeroAIPlayersButton = AddCount(computers, 0, menu, &Menu::SetZeroAIPlayers);
  menu.OneAIPlayersButton = AddCount(computers, 1, menu, &Menu::SetOneAIPlayers);
  menu.TwoAIPlayersButton = AddCount(computers, 2, menu, &Menu::SetTwoAIPlayers);
  column.Divider();

  const Box types =
      column.Setting("creategame.type", "creategame.type.note", &menu.typeNote).Row().Named("Type");
  menu.LiveButton = types.PillButton("creategame.type.live")
                        .Named("Live")
                        .ChosenWhileDisabled()
                        .OnClick(menu, &Menu::SetLiveMatchType);
  menu.CasualButton = types.PillButton("creategame.type.casual")
                          .Named("Casual")
                          .ChosenWhileDisabled()
                          .OnClick(menu, &Menu::SetCasualMatchType);
  // The column is handed over whole, so that one reference covers all three settings.
  menu.standardSetupParent = column;
}

// Both columns start empty; the menu is given templates for the controls that go into them.
void AddCustomSetup(Box row, Menu& menu) {
  menu.customLeftColumnParent = row.Column(kSmallGap).Named("Left").Grow().Refillable();
  menu.customRightColumnParent = row.Column(kSmallGap).Named("Right").Grow().Refillable();
  menu.toggleTemplate = ToggleTemplate();
  menu.stringCustomChoiceTemplate = ChoiceTemplate();
  menu.stringMultiChoiceTemplate = MultiChoiceTemplate();
  menu.customSetupParent = row;
}

}  // namespace

boardgames::menus::ConfigureGameDialog& BuildCreateGameMenu(SceneObject& canvas) {
  auto [menu, body] = shell::Dialog<Menu>(canvas, Page("creategame.title"));
  // The way back from the waiting room leads to the lobby.
  menu.isInterstitial = true;
  body.BackButton().OnClick(menu, &Menu::GoBack);
  menu.CreateGameButton =
      body.Header().Primary("creategame.create").Named("Create").OnClick(menu, &Menu::CreateGame);

  const Box panes = body.Panes(kGap);
  AddTitlePane(panes.Column(kSmallGap).Width(kTitlePaneWidth), menu);
  const Box setup = panes.Card().Grow().Scroll().Grow().Content();
  AddStandardSetup(setup.Column().Named("Standard"), menu);
  AddCustomSetup(setup.Row(kWideGap).Named("Custom").Align(Anchor::UpperLeft), menu);
  // A title that the catalog lists, and that has no match configuration here, leaves no setting to choose.
  const Box unknown = setup.Column(kSmallGap).Named("Unknown").Pad(kWideGap).Centered().Hidden();
  unknown.Icon("casino", 40).Tinted({Tone::Muted, 0.6F});
  unknown.Text("creategame.unknown").Tinted(Tone::Muted);
  menu.unknownTitleNotice = unknown;
  // `AddTitlePane` has to come first, since it sets the dropdown that takes the focus.
  body.StartAt(menu.gameDropdown);
  return menu;
}

}  // namespace lobby
