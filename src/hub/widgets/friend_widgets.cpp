#include "hub/widgets/friend_widgets.h"

#include "foundation/text/l.h"
#include "runtime/text/markup.h"
#include "runtime/ui/label.h"

namespace ldg::ui {

void LodgeFriendListMenuItem::RemoveFriend() {
  DialogRenderer::Push<LodgeRemoveFriendConfirmation>().ForAccount(accountID, username);
}

LodgeRemoveFriendConfirmation& LodgeRemoveFriendConfirmation::ForAccount(std::string accountId,
                                                                         const std::string& username) {
  confirmationFeild->SetText(L::LT(locKey, runtime::EscapeMarkup(username)));
  RemoveFriendConfirmation::ForAccount(std::move(accountId));
  return *this;
}

}  // namespace ldg::ui
