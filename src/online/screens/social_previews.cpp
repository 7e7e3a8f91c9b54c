/*
 * Enters the account, friends and chat screens in the registry, with invented people and messages.
 * Plain dialogs go through RegisterDialogScreen. Those that reset on showing go through
 * RegisterFilledScreen, where the build step stores a reference to the dialog and the show step
 * waits for `Show` before filling it. Friend lists get rows copied from their own template, while
 * chat messages enter through the chat provider, as added messages. For each screen the build step
 * must run before the show step.
 */
#include "online/screens/social_previews.h"

#include "foundation/text/l.h"
#include "foundation/util/unix_time_util.h"
#include "online/account/password_dialogs.h"
#include "online/chat/lobby_chat_provider.h"
#include "online/friends/create_friend_game.h"
#include "online/screens/account.h"
#include "online/screens/chat.h"
#include "online/screens/friends.h"
#include "shell/screens/preview.h"
#include "storage/account/account_provider.h"
#include "theme/screen_registry.h"

namespace online {
namespace {

using namespace friendList;
using namespace qiv::src::menus;
using shell::RegisterDialogScreen;
using theme::Box;

constexpr const char* kClient = "ldg";
// The panel's filter and the sample messages share this value. With different values the messages
// would belong to another channel than the one filtered for.
constexpr const char* kSampleChannel = "sample";

// Both parameters are taken by value, because the routine is suspended during `Show` and
// references to the caller's objects might not last that long.
template <class Dialog>
Routine ShowAndFill(Ref<Dialog> dialog, std::function<void(Dialog&)> fill) {
  co_yield dialog->Show();
  fill(*dialog);
}

/// For a dialog that resets itself when it is shown, so that its sample data must come afterwards.
template <class Dialog>
void RegisterFilledScreen(const std::string& name, std::function<void(SceneObject&)> build,
                          std::function<void(Dialog&)> fill) {
  // No dialog exists yet at registration. Both lambdas share this holder: the first fills it on
  // building, the second reads it on showing, and a rebuild replaces the reference.
  const auto built = std::make_shared<Ref<Dialog>>();
  theme::Screens::Register(
      name,
      [built, build](Box canvas) {
        shell::AddPreviewServices(*canvas.Object().Parent());
        build(canvas);
        *built = canvas.Object().GetComponentInChildren<Dialog>();
      },
      [built, fill] { return ShowAndFill(*built, fill); });
}

RosterEntry SampleFriend(std::string username, bool online, bool playsThisGame = true) {
  RosterEntry entry;
  // The id is copied from the name before the next line moves the name away. In the other order
  // the id would come from a moved-from string.
  entry.accountID = username;
  entry.username = std::move(username);
  entry.online = online;
  entry.playsThisGame = playsThisGame;
  return entry;
}

// The template is a plain object, so the item is looked up on the new copy. The template must
// carry a FriendListMenuItem, as the result is used unchecked.
FriendListMenuItem& AddRow(FriendListRenderer& list) {
  return *Instantiate(*list.friendTemplate, list.friendsList).GetComponent<FriendListMenuItem>();
}

// Makes five rows: an invitation sent, one received, a friend online, a friend offline, and one
// who does not play this game. The same invitation serves both directions because it names sender
// and receiver.
void FillFriendList(FriendListMenu& menu) {
  InvitationEntry invitation;
  invitation.toUsername = "Pike+0412";
  invitation.fromUsername = "Bartholomew Quillfeather III+0077";
  menu.fullUsername->SetLiteralText("Rook+1234");
  AddRow(menu).ConfigureSentInvitation(invitation);
  AddRow(menu).ConfigureReceivedInvitation(invitation);
  AddRow(menu).Configure(SampleFriend("Wren+0021", true), false);
  AddRow(menu).Configure(SampleFriend("Alder+0350", false), false);
  AddRow(menu).Configure(SampleFriend("Moss+0909", false, /*playsThisGame=*/false), false);
}

// One row is highlighted and the other is not, so both looks can be compared.
void FillFriendSelect(FriendSelectMenu& menu) {
  AddRow(menu).Configure(SampleFriend("Wren+0021", true), /*highlighted=*/true);
  AddRow(menu).Configure(SampleFriend("Alder+0350", false), false);
}

void FillNewAccount(LoginForm& form) {
  // The form is switched to its new-account layout before any text goes in, so that the switch
  // cannot disturb the sample input.
  form.ToNewAccountForm();
  form.emailInput->SetText("rook@example.test");
  form.usernameInput->SetText("Rook");
  form.passwordInput->SetText("Sample-word-1");
  // This differs from the password above, so the form is shown with two entries that do not match.
  form.retypePasswordInput->SetText("Sample");
}

void BuildChatPreview(Box canvas) {
  SceneObject& services = canvas.Object().Parent()->CreateChild("ChatServices");
  // The providers go on a tagged object beside the canvas, and before the panel is built. FillChat
  // later gets the chat provider through Finder.
  services.SetTag(Finder::TAG);
  services.AddComponent<hfi::core::account::AccountProvider>();
  services.AddComponent<amber::LobbyChatProvider>();
  BuildChatPanel(canvas).SetGameFilter(kSampleChannel);
}

Routine FillChat() {
  auto& chat = Finder::FindOrThrow<amber::ChatProvider>();
  // The provider is initialised before the first message is handed to it.
  chat.Init();
  // Goes through ChatMessageAdded, so no server takes part. The text is looked up from a key, and
  // the time is the moment of the call.
  const auto say = [&chat](const char* who, const char* key) {
    chat.ChatMessageAdded(
        Networking::lobby::ChatMessage{.timestamp = UnixTimeUtil::ToUnixTimeMilliseconds(Time::UtcNow()),
                                       .screenName = who,
                                       .message = L::LT(key),
                                       .game = kSampleChannel});
  };
  say("Wren+0021", "sample.chat.1");
  say("Alder+0350", "sample.chat.2");
  say("Wren+0021", "sample.chat.3");
  // Waits a frame between adding the messages and toggling the panel, which gives the view time to
  // take them in.
  co_yield NextFrame();
  // This flips the state and does not set it, so the result depends on how the panel starts: a
  // collapsed one opens.
  runtime::FindComponentsOfType<amber::ChatView>().front()->Event_ToggleCollapsed();
  // Keeps the routine running while the panel is on show. The wait uses real time, so a changed
  // time scale does not affect it.
  co_yield WaitForSecondsRealtime(theme::kShowSeconds);
}

void RegisterAccountScreens() {
  // Sign-in and new account are the same form. Only the second is filled, and FillNewAccount
  // switches its layout.
  const auto buildForm = [](SceneObject& canvas) { BuildLoginForm(canvas, kClient); };
  RegisterDialogScreen<LoginForm>("online/SignIn", buildForm);
  RegisterFilledScreen<LoginForm>("online/NewAccount", buildForm, FillNewAccount);
  RegisterDialogScreen<EulaRenderer>("online/Terms", BuildTerms);
  // The same terms dialog again, this time with the login requirements turned on.
  RegisterDialogScreen<EulaRenderer>("online/AcceptTerms", BuildTerms,
                                     [](EulaRenderer& terms) { terms.ShowLoginRequirements(true); });
  RegisterDialogScreen<ResetPasswordDialog>("online/ResetPassword", BuildResetPassword);
  RegisterDialogScreen<ChangePasswordDialog>("online/ChangePassword", BuildChangePassword);
  RegisterDialogScreen<LogOutConfirmation>("online/LogOut", BuildLogOutConfirmation);
  RegisterDialogScreen<ThanksForRegisteringDialogRenderer>("online/ThanksForRegistering",
                                                           BuildThanksForRegistering);
}

void RegisterFriendsScreens() {
  const auto buildList = [](SceneObject& canvas) { BuildFriendList(canvas, kClient); };
  RegisterFilledScreen<FriendListMenu>("online/Friends", buildList, FillFriendList);
  RegisterFilledScreen<FriendSelectMenu>("online/FriendSelect", BuildFriendSelect, FillFriendSelect);
  RegisterDialogScreen<AddFriendDialog>("online/AddFriend", BuildAddFriend);
  RegisterDialogScreen<RemoveFriendConfirmation>("online/RemoveFriend", BuildRemoveFriend);
  RegisterDialogScreen<InviteToGameConfirmation>(
      "online/InviteToGame", [](SceneObject& canvas) { BuildInviteToGame(canvas, kClient); });
  // The dialog takes its friends through `Init`, here a list with a single friend who is online.
  RegisterDialogScreen<CreateFriendGame>(
      "online/FriendMatch", [](SceneObject& canvas) { BuildCreateFriendGame(canvas, kClient); },
      [](CreateFriendGame& dialog) { dialog.Init({SampleFriend("Wren+0021", true)}); });
  // This is a bare row and not a dialog, so it has no show step and gets its friend while it is
  // being built.
  theme::Screens::Register("online/FriendInvitationRow", [](Box canvas) {
    BuildFriendInvitationRow(canvas.Column().Pad(theme::kPageMargin))
        .GetComponent<FriendInvitationMenuItem>()
        ->Configure(SampleFriend("Wren+0021", true));
  });
}

}  // namespace

void RegisterSocialScreens() {
  RegisterAccountScreens();
  RegisterFriendsScreens();
  // Chat is a panel and has no dialog to show, so it is registered directly, with FillChat as its
  // show step.
  theme::Screens::Register("online/ChatPanel", BuildChatPreview, FillChat);
}

}  // namespace online
