#include "hub/screens/lobby_section.h"

#include "hub/screens/account.h"
#include "hub/widgets/toggle_widgets.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "lobby/badges/continue_games_badge.h"
#include "lobby/configs/game_configuration_provider.h"
#include "lobby/screens/chat.h"
#include "lobby/screens/create_game.h"
#include "lobby/screens/hub_lobby.h"
#include "lobby/screens/lobby_dialogs.h"
#include "lobby/screens/waiting_room.h"
#include "online/chat/chat_view.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/toggle.h"
#include "shell/dialogs/confirm_dialogs.h"

namespace hub {
namespace {

using ldg::ui::menus::LodgeChatView, ldg::ui::menus::LodgeLobbySelectMenu;

/// A player who turns away on the way, as by cancelling the sign-in, puts the lobby's tab off, and no longer
/// wants the match: a later visit to the lobby opens no dialog for it.
Routine CreateGameOnceConnected(Ref<LodgeLobbySelectMenu> menu, Ref<runtime::Toggle> tab, std::string alias) {
  while (menu && !(menu->IsConnected() && menu->Visible())) {
    if (!tab || !tab->IsOn()) co_return;
    co_yield NextFrame();
  }
  if (menu) {
    menu->CreateGame(alias);
  }
}

/// Keeps the chat clear of the navigation bar, but for while the waiting room, which covers the bar, is up.
class ClearOfTheBar : public Component {
 public:
  Ref<DialogRenderer> room;

 private:
  void LateUpdate() override {
    const float bottom = room && room->Visible() ? 0 : kNavigationBarHeight;
    auto& rect = *runtime::RectTransform::Of(sceneObject());
    if (rect.OffsetMin().y != bottom) {
      rect.SetOffsetMin({rect.OffsetMin().x, bottom});
    }
  }
};

DialogRenderer& AddChat(const HubScene& hub, boardgames::menus::WaitingForPlayersDialog& room) {
  // It has the shape of a page, but lies among the popups so that it can open over the waiting room.
  auto [chat, body] = lobby::BuildHubChat(hub.popups, FriendRowTemplate());
  theme::Box(chat.sceneObject()).Stretch({.bottom = kNavigationBarHeight});
  chat.sceneObject().AddComponent<ClearOfTheBar>().room = room;
  chat.waitingRoom = room;
  body.AlsoReach(hub.bar.root);
  hub.bar.menu.chatView = chat;
  TieToDialog(*hub.bar.nav.chat, chat);
  return chat;
}

}  // namespace

void LetTheBarReachTheChat(const HubScene& hub) {
  const auto chat = hub.bar.menu.chatView.As<LodgeChatView>();
  const Ref<runtime::Selectable> field =
      chat->GetComponentInChildren<amber::ChatView>(Inactive::Include)->messageInput;
  for (const auto& tab :
       hub.bar.root.Object().GetComponentsInChildren<runtime::Selectable>(Inactive::Include)) {
    auto& up =
        tab->sceneObject().GetOrAddComponent<hfi::core::input::AdvancedSelectableNavigation>().NavigateUp;
    up.Replaced.push_back(chat->closeButton);
    up.Replacements.push_back(field);
  }
}

void AddLobby(const HubScene& hub) {
  hub.services.AddComponent<ldg::data::configs::GameConfigurationProvider>();
  LodgeLobbySelectMenu& menu = lobby::BuildHubLobby(hub.pages);
  auto& create = lobby::BuildCreateGameMenu(hub.popups);
  auto& join = lobby::BuildJoinDialog(hub.popups);
  auto& room = lobby::BuildWaitingRoom(hub.popups);
  lobby::BuildDisconnectedAlert(hub.popups);
  room.chatMenu = AddChat(hub, room);

  hub.bar.menu.lobby = menu;
  hub.bar.nav.createGameOnceConnected =
      std::bind_front(CreateGameOnceConnected, Ref(menu), hub.bar.nav.lobby);

  SceneObject& tab = hub.bar.nav.lobby->sceneObject();
  menu.gamesBadge = lobby::AddGamesBadge(tab, "ldg");
  auto& follower = tab.AddComponent<ldg::ui::TabFollowsSection>();
  follower.section = menu;
  // A notice that the lobby's connection or the session is lost stands over the shelves, to which the lobby
  // has gone back, as that of a failed sign-in does: the bar shows where the player is. Other errors lead
  // back into the lobby.
  follower.standIns = {create, join, room, Finder::FindOrThrow<qiv::src::menus::ErrorDialog>()};
  menu.OnConnectionLost.Bind(*hub.bar.nav.lobby, [](runtime::Toggle& lobbyTab) { lobbyTab.SetIsOn(false); });
}

}  // namespace hub
