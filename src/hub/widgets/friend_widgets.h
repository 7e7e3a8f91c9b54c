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
  /// Without a friendship, what goes is the invitation that the player sent.
  LodgeRemoveFriendConfirmation& ForAccount(std::string accountId, const std::string& username,
                                            bool isFriend = true);

  Ref<runtime::Label> title;
  Ref<runtime::Label> confirmationFeild;
  /// Their texts take the user name; the first is for a friend, the second for an invitation.
  std::string locKey;
  std::string withdrawalKey;
  /// The title of each.
  std::string titleKey;
  std::string withdrawalTitleKey;
};

}  // namespace ldg::ui
