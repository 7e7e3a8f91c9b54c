/*
 * Builds the tabbed lobby for one client, and the navigation bar. The lobby is a frame dialog with
 * two further dialogs on the same canvas, one for each tab; each is built first, then linked to
 * the frame as its parent, then handed to `AddTab`, which places it below the tabs and enters it
 * in the frame's list of screens. The client code goes to both screens and to the badge, so that
 * all of them concern the same title.
 */
#include "lobby/screens/game_lobby.h"

#include "input/context/context_creators.h"
#include "lobby/badges/continue_games_badge.h"
#include "lobby/client/ranked_game_select.h"
#include "lobby/screens/hub_lobby.h"
#include "lobby/screens/match_rows.h"
#include "online/games/continue_game_menu.h"
#include "online/screens/games.h"
#include "runtime/scene/templates.h"
#include "shell/screens/kit.h"

namespace lobby {
namespace {

using boardgames::src::menus::GameLobby;
using hfi::core::input::context::CreateMultiHeirarchyInputContext;
using qiv::src::menus::GlobalNav, qiv::src::menus::RankedGameSelect;
using namespace theme;

// Also the top inset of each tab's screen, which keeps the tabs uncovered.
constexpr float kTabsHeight = 72;
constexpr float kNavHeight = 60;

RankedGameSelect& BuildOpenMatches(SceneObject& canvas, std::string client) {
  auto [menu, body] = shell::Dialog<RankedGameSelect>(canvas, Page("lobby.openmatches"));
  menu.client = std::move(client);
  body.Header().Primary("lobby.create").OnClick(menu, &RankedGameSelect::CreateGame);
  AddOpenMatches(menu, body, runtime::TemplateOf(BuildMatchRow));
  return menu;
}

// Expects a finished dialog: its animator must be set and must carry the input context.
void AddTab(GameLobby& frame, const char* name, DialogRenderer& screen, ToggleWidget tab) {
  Box(screen.sceneObject()).Stretch({.top = kTabsHeight});
  const auto context = screen.animator->GetComponent<CreateMultiHeirarchyInputContext>();
  // Adds the frame to the screen's input context, so that the tabs and the back button count as
  // part of it while the screen is open.
  context->hierarchyParents.emplace_back(frame.animator->transform());
  frame.screens.push_back({name, screen, tab, context});
}

}  // namespace

GameLobby& BuildGameLobby(SceneObject& canvas, const std::string& client) {
  auto [frame, body] = shell::Dialog<GameLobby>(canvas, Page("lobby.title"));
  // The default view would block the screen for as long as nobody is signed in.
  frame.setDefaultViewOnAwake = false;
  // The tabs' screens are dialogs of their own on the same canvas, and the frame's body must not
  // catch the input meant for them.
  body.TakeNoInput();
  body.BackButton().OnClick(frame, &GameLobby::GoBack);
  const Box tabs = body.Header().Row(4).Exclusive();

  RankedGameSelect& openMatches = BuildOpenMatches(canvas, client);
  openMatches.lobbyParent = frame;
  AddTab(frame, GameLobby::LiveGameScreen, openMatches, tabs.Tab("lobby.tab.open"));

  auto& ownGames = online::BuildContinueGameMenu(canvas, client);
  // Kept in a variable, since the badge is attached to the tab before the tab is handed on.
  const ToggleWidget ownTab = tabs.Tab("lobby.tab.mine");
  ownGames.parent = frame;
  ownGames.gamesBadge = AddGamesBadge(ownTab, client);
  AddTab(frame, GameLobby::ActiveGameScreen, ownGames, ownTab);
  return frame;
}

GlobalNav& BuildGlobalNav(Box canvas) {
  const Box root = canvas.Column().Named("GlobalNav").Stretch();
  // Takes up the height above the bar and so pushes it to the bottom edge.
  root.Spacer();
  const Box bar = root.Row().Height(kNavHeight).Pad(kPageMargin, 0).Backed(Tone::Panel);
  auto& nav = bar.Add<GlobalNav>();
  nav.animator = bar.Animated();

  const Box player = bar.Row().Grow();
  player.Icon("account_circle").Tinted(Tone::Muted);
  nav.username = player.Strong().OneLine().ShownWhen("LoggedIn");
  player.Text("globalnav.signedout").Tinted(Tone::Muted).HiddenWhen("LoggedIn");

  bar.Quiet("globalnav.friends").WithIcon("group").OnClick(nav, &GlobalNav::OpenFriendsList);
  bar.Quiet("globalnav.leaderboards").WithIcon("equalizer").OnClick(nav, &GlobalNav::GoToLeaderboards);
  bar.Quiet("globalnav.rules").WithIcon("import_contacts").OnClick(nav, &GlobalNav::OpenRules);
  // Two buttons with the same caption and icon but opposite conditions, so the player sees one of
  // them at a time. They differ in the method they call, for a signed-in player or for nobody.
  const Box options = bar.Row();
  options.Quiet("globalnav.options")
      .WithIcon("settings")
      .ShownWhen("LoggedIn")
      .OnClick(nav, &GlobalNav::OptionsMenu);
  options.Quiet("globalnav.options")
      .WithIcon("settings")
      .HiddenWhen("LoggedIn")
      .OnClick(nav, &GlobalNav::OfflineOptionsMenu);
  return nav;
}

}  // namespace lobby
