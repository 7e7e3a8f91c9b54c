#pragma once

#include <string>

#include "online/friends/friend_dialogs.h"
#include "online/friends/friend_list_menu_item.h"

namespace ldg::ui {

/// A row that asks about a removal over its list, and by name.
class LodgeFriendListMenuItem : public qiv::src::menus::friendList::FriendListMenuItem {
 public:
  void RemoveFriend() override;
};

/// Names the player who is to be removed.
class LodgeRemoveFriendConfirmation : public qiv::src::menus::friendList::RemoveFriendConfirmation {
 public:
  LodgeRemoveFriendConfirmation& ForAccount(std::string accountId, const std::string& username);

  Ref<runtime::Label> confirmationFeild;
  /// Its text takes the user name.
  std::string locKey;
};

}  // namespace ldg::ui
