/*
 * Builds the hub's account and friends dialogs on the popup layer and ties them to the main menu.
 * The menu gets the sign-in form as a set of callbacks, which ask for the current state anew at
 * every call, and the friends list as a dialog with a toggle on the bar. Both entry points fill
 * fields of the same menu, so the bar and its menu must exist before either runs.
 */
#include "hub/screens/account.h"

#include "hub/widgets/account_widgets.h"
#include "hub/widgets/friend_widgets.h"
#include "online/screens/account.h"
#include "online/screens/friends.h"
#include "shell/screens/tooltip.h"

namespace hub {
namespace {

using ldg::menus::LodgeMainMenu, ldg::menus::SignInHooks;
using qiv::src::menus::EulaRenderer, qiv::src::menus::LoginForm;
using namespace theme;

constexpr const char* kClient = "ldg";

// Each callback that needs the form holds its own copy of the Ref, so none depends on this
// function's parameter after it returns.
SignInHooks HooksOf(Ref<LoginForm> form) {
  using Action = SignInHooks::Action;
  return {
      .form = form,
      .isLoggedIn = AccountUtils::IsLoggedIn,
      .silentLogin = [form] { form->SilentLogin(); },
      .servicesAnswer =
          [] {
            // A scene without a platform provider counts as no answer, just like a provider that
            // is not connected.
            const auto platform = Finder::TryFind<PlatformProvider>();
            return platform && platform->Connected();
          },
      .watchesServices = [] { return IsValid(PlatformProvider::Token()); },
      .signInFailed =
          [form] {
            // Failed means that a login command exists, has completed and still left nobody logged
            // in. No command yet, or one still running, does not count as failed.
            const auto& signIn = form->CurrentLoginCommand();
            return signIn && signIn->Completed() && !AccountUtils::IsLoggedIn();
          },
      .whenCanceled = [form](Action action) { form->RegisterLoginCanceledAction(std::move(action), true); },
      .whenFailed = [form](Action action) { form->RegisterLoginFailedAction(std::move(action), true); }};
}

void BuildRemoveFriend(SceneObject& canvas) {
  auto [dialog, body] =
      shell::Dialog<ldg::ui::LodgeRemoveFriendConfirmation>(canvas, Popup("friends.remove.title"));
  // Both wordings are handed over, since the one dialog serves for removing a friend and for
  // withdrawing.
  dialog.locKey = "friends.remove.named";
  dialog.withdrawalKey = "friends.withdraw.named";
  dialog.titleKey = "friends.remove.title";
  dialog.withdrawalTitleKey = "friends.withdraw.title";
  dialog.title = body.TitleLabel();
  dialog.confirmationFeild = body.Text();
  online::AddRemoveFriendButtons(dialog, body);
}

void SwitchFriendsList(LodgeMainMenu& menu, bool isOn) {
  if (!isOn) {
    // Turning the toggle on while the list is already visible does nothing, so a toggle that
    // merely follows the list does not open it again.
    menu.Event_HideFriendsList();
  } else if (!menu.friendsList->Visible()) {
    menu.Event_GoToFriendsList();
  }
}

}  // namespace

void AddSignIn(const HubScene& hub) {
  hub.bar.menu.signIn = HooksOf(online::BuildLoginForm(hub.popups, kClient));
  online::BuildResetPassword(hub.popups);
  online::BuildChangePassword(hub.popups);
  online::BuildLogOutConfirmation(hub.popups);

  const EulaRenderer& terms = online::BuildTerms(hub.popups);
  // The component gets the parent of the proceed button, and so the group around it rather than
  // the button alone.
  terms.animator->sceneObject().AddComponent<ldg::ui::EulaRequirementsRenderer>().eulaButtons =
      terms.proceedWithRequirementsButton->sceneObject().Parent();
}

void AddFriends(const HubScene& hub) {
  auto& list = online::BuildFriendList(hub.popups, kClient);
  list.friendTemplate = FriendRowTemplate();
  online::BuildAddFriend(hub.popups);
  online::BuildCreateFriendGame(hub.popups, kClient);
  online::BuildFriendSelect(hub.popups);
  BuildRemoveFriend(hub.popups);

  LodgeMainMenu& menu = hub.bar.menu;
  const ToggleWidget toggle =
      hub.bar.icons.Tab(IconNamed("group")).Named("Friends").FontSize(22).Pad(0).Width(48);
  // The list opens over whichever section is chosen.
  toggle->SetGroup(nullptr);
  // Set before the toggle gets its handler, which reads this field.
  menu.friendsList = list;
  menu.friendsToggle = toggle.OnChange(menu, SwitchFriendsList);
  TieToDialog(*toggle, list);
  shell::AddTooltip(toggle, "friends.title");
  online::AddInvitationsBadge(toggle);
}

SceneObject& FriendRowTemplate() {
  return runtime::TemplateOf(online::BuildFriendRow<ldg::ui::LodgeFriendListMenuItem>);
}

}  // namespace hub
