/*
 * Builds the text of a popup about a game and shows it over the screen that is open.
 * NotificationPopupData prepares title and body in its constructor; the dialog keeps one such
 * record, and a new Show replaces it. ShowOnStack remembers which dialog was on top and Hide puts
 * it back. GoToGame leaves the actual move to QivNotifications when that sits on the same object,
 * and otherwise to the match model.
 */
#include "online/notifications/notification_popup.h"

#include "foundation/text/l.h"
#include "online/games/match_hooks.h"
#include "online/games/signed_in_account.h"
#include "online/notifications/qiv_notifications.h"
#include "runtime/core/unicode.h"
#include "runtime/text/markup.h"
#include "runtime/ui/label.h"
#include "serialization/attributes/rq_attributes.h"

namespace boardgames::notifications {
namespace {

constexpr std::size_t kMostNamesShown = 3;

// Empty without a signed-in account or a screen name. An empty result differs from every name, so
// the constructor then keeps them all.
std::optional<std::string> OwnScreenName() {
  const auto account = online::SignedInAccount();
  return account ? account->GetAttribute(Tessel::RQAttributes::ScreenName)->Value() : std::nullopt;
}

}  // namespace

NotificationPopupData::NotificationPopupData(const std::string& titleLocKey, const std::string& bodyLocKey,
                                             const std::vector<std::string>& names,
                                             std::optional<::GameID> gameID, bool isActionable)
    : Title(L::LT(titleLocKey)), GameID(gameID), IsActionable(isActionable) {
  const std::optional<std::string> own = OwnScreenName();
  for (const std::string& name : names) {
    if (const std::string_view trimmed = runtime::unicode::Trim(name); trimmed != own) {
      usernames.emplace_back(trimmed);
    }
  }
  // Has to come after the loop, because the body is chosen and filled from usernames.
  Body = FormatNotificationBody(bodyLocKey);
}

std::string NotificationPopupData::FormatNotificationBody(const std::string& bodyLocKey) const {
  std::vector<runtime::FormatArgument> arguments;
  std::ranges::transform(usernames, std::back_inserter(arguments), runtime::EscapeMarkup);
  // The signed-in player adds the 1: two other names select ".3", and five select ".4", since the
  // count stops at three. All five are still passed as arguments.
  const std::size_t players = std::min(usernames.size(), kMostNamesShown) + 1;
  return L::Localizer()->Localize(bodyLocKey + "." + std::to_string(players), arguments);
}

}  // namespace boardgames::notifications

namespace boardgames::menus {

using qiv::src::notifications::QivNotifications;

void NotificationPopupDialog::Show(notifications::NotificationPopupData data) {
  popupData = std::move(data);
  // Stops a showing still in progress, so that two routines do not work on the same dialog.
  showing.Stop();
  showing = StartRoutine(ShowOnStack());
}

Routine NotificationPopupDialog::ShowOnStack() {
  if (!shouldShow || !popupData) co_return;
  // Arms the button again for the new popup; GoToGame sets this to ignore repeated presses.
  goingToGame = false;
  if (title) {
    title->SetText(popupData->Title);
  }
  body->SetText(popupData->Body);
  if (actionableButtons) {
    actionableButtons->SetActive(popupData->IsActionable);
  }
  if (nonActionableButtons) {
    nonActionableButtons->SetActive(!popupData->IsActionable);
  }
  // When one popup replaces another, this dialog is already on top. Recording it would make Hide
  // restore the popup itself instead of the player's screen.
  if (Top() != this) {
    interrupted = Top();
  }
  co_yield DialogRenderer::ShowOnStack();
}

void NotificationPopupDialog::Hide() {
  // Reads popupData, so it must run before the reset below.
  if (popupData && popupData->IsActionable && !GetComponent<QivNotifications>()) {
    shouldShow = false;
  }
  popupData.reset();
  showing.Stop();
  // The popup comes unasked, so the screen behind it must find things as they were.
  if (Top() == this) {
    SetTop(interrupted);
  }
  DialogRenderer::Hide();
}

void NotificationPopupDialog::GoToGame() {
  if (goingToGame || !popupData || !popupData->IsActionable) return;
  goingToGame = true;
  if (const auto notifications = GetComponent<QivNotifications>()) {
    notifications->GoToGame();
  } else if (const auto match = Finder::TryFind<online::IMatchModel>(); match && popupData->GameID) {
    CommandUtil::Execute(match->MoveToPBMPlaymat(*popupData->GameID));
  }
}

}  // namespace boardgames::menus
