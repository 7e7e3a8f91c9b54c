#pragma once

#include "online/friends/friend_dialogs.h"
#include "online/friends/friend_list_menu.h"
#include "online/friends/friend_list_menu_item.h"
#include "runtime/scene/templates.h"
#include "shell/screens/kit.h"

namespace online {

namespace friendList = qiv::src::menus::friendList;

/// Puts the name, the lamp and the buttons of a friend or an invitation into `row`.
void FillFriendRow(theme::Box row, friendList::FriendListMenuItem& item);

/// A template's builder. The buttons need the friends screens in the scene.
template <std::derived_from<friendList::FriendListMenuItem> Item = friendList::FriendListMenuItem>
SceneObject& BuildFriendRow(SceneObject& parent) {
  const theme::Box row = theme::Box(parent).CardRow();
  FillFriendRow(row, row.Add<Item>());
  return row;
}

/// A list in `parent` for the renderer to fill, which says `empty` while there is no one in it.
void AddFriendRows(friendList::FriendListRenderer& renderer, theme::Box parent,
                   SceneObject& rowTemplate = runtime::TemplateOf(BuildFriendRow<>),
                   const theme::Words& empty = "friends.none");

/// The number of invitations that wait for an answer, at the top right of a control.
void AddInvitationsBadge(theme::Box control);

friendList::FriendListMenu& BuildFriendList(SceneObject& canvas, std::string client);
void BuildAddFriend(SceneObject& canvas);
void BuildFriendSelect(SceneObject& canvas);
void BuildCreateFriendGame(SceneObject& canvas, std::string client);
void BuildInviteToGame(SceneObject& canvas, std::string client);

/// The buttons of a popup that asks about a removal.
void AddRemoveFriendButtons(friendList::RemoveFriendConfirmation& dialog, const shell::ScreenBody& body);
void BuildRemoveFriend(SceneObject& canvas);

SceneObject& BuildFriendInvitationRow(SceneObject& parent);

}  // namespace online
