/*
 * Turns a removal request on a friend row into a confirmation dialog, which is pushed first and
 * then filled with the row's account id and name. Whether the row holds a friend selects the
 * removal texts or those for withdrawing an invitation.
 */
#include "hub/widgets/friend_widgets.h"

#include "foundation/text/l.h"
#include "runtime/text/markup.h"
#include "runtime/ui/label.h"

namespace ldg::ui {

void LodgeFriendListMenuItem::RemoveFriend() {
  DialogRenderer::Push<LodgeRemoveFriendConfirmation>().ForAccount(accountID, username,
                                                                   displayedFriend.has_value());
}

LodgeRemoveFriendConfirmation& LodgeRemoveFriendConfirmation::ForAccount(std::string accountId,
                                                                         const std::string& username,
                                                                         bool isFriend) {
  if (title) title->SetText(L::LT(isFriend ? titleKey : withdrawalTitleKey));
  // The name is escaped so that markup characters in it show as plain text.
  confirmationFeild->SetText(L::LT(isFriend ? locKey : withdrawalKey, runtime::EscapeMarkup(username)));
  RemoveFriendConfirmation::ForAccount(std::move(accountId));
  return *this;
}

}  // namespace ldg::ui
