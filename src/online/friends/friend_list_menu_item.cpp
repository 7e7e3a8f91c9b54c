/*
 * Fills the rows of the friend lists and turns their buttons into requests and dialogs. A row
 * shows either a friend or an invitation; both ways of filling it store accountID, which the
 * button handlers pass on, so a row has to be configured before its buttons are used. Accepting
 * and declining run in a free routine that can outlive the row, while the badge counts invitations
 * for itself by listening to the platform.
 */
#include "online/friends/friend_list_menu_item.h"

#include "foundation/text/l.h"
#include "online/account/login_form.h"
#include "online/friends/create_friend_game.h"
#include "online/friends/friend_dialogs.h"
#include "online/friends/friend_list_menu.h"
#include "online/friends/friend_requests.h"
#include "platform/friends/friend_commands.h"
#include "platform/util/platform_util.h"
#include "runtime/animation/animator.h"
#include "runtime/core/unicode.h"
#include "runtime/text/markup.h"
#include "runtime/ui/label.h"
#include "shell/dialogs/confirm_dialogs.h"

namespace qiv::src::menus::friendList {

namespace {

using hfi::core::platform::util::PlatformUtil::StripFriendCode;

/// Not a member: the answer may destroy the row. A list given here is rebuilt once the answer is taken.
Routine AnswerInvitation(Routine answer, const char* failureKey, Ref<FriendListRenderer> list = {}) {
  const Failable request = AsFriendRequest(answer);
  co_yield request;
  if (request->Status().Failed()) {
    DialogRenderer::Push<ErrorDialog>().WithMessage(L::LT(failureKey),
                                                    L::LT("dialogmessages.answerfriend.failed.title"));
  } else if (list) {
    list->UpdateList();
  }
}

}  // namespace

void FriendListMenuItem::Configure(const RosterEntry& entry, bool highlighted) {
  // A row is reused when the list is rebuilt. A shortening left over from an invitation would
  // otherwise go on and write its old text over this name.
  shortening.Stop();
  displayedFriend = entry;
  accountID = entry.accountID;
  username = entry.username;

  animator->SetBool("Online", entry.online);
  animator->SetBool("DoesntOwnGame", !entry.playsThisGame);
  animator->SetBool("Invitation", false);
  animator->SetBool("SentInvitation", false);
  animator->SetBool("Highlighted", highlighted);
  statusIndicator->SetStatus(entry.online);
  nameLabel->SetLiteralText(StripFriendCode(username));
}

void FriendListMenuItem::ConfigureSentInvitation(const InvitationEntry& invitation) {
  configureInvitation(Direction::Sent, invitation.to, invitation.toUsername);
}

void FriendListMenuItem::ConfigureReceivedInvitation(const InvitationEntry& invitation) {
  configureInvitation(Direction::Received, invitation.from, invitation.fromUsername);
}

void FriendListMenuItem::configureInvitation(Direction direction, std::string otherID,
                                             std::string otherName) {
  shortening.Stop();
  displayedFriend.reset();
  accountID = std::move(otherID);
  username = std::move(otherName);

  const bool isSent = direction == Direction::Sent;
  animator->SetBool("SentInvitation", isSent);
  animator->SetBool("Invitation", !isSent);
  statusIndicator->Hide();

  const char* const key = isSent ? "friends.waitingForAcceptance" : "friend.request.from";
  const std::string name = StripFriendCode(username);
  nameLabel->SetText(L::LT(key, runtime::EscapeMarkup(name)));
  shortening = CommandUtil::Execute(reduceSizeWhileTrunkated(key, name));
}

// Cuts one character at a time off the end and measures again: "Marta" becomes "Mart...", then
// "Mar...", until the text fits, the label is inactive or no character is left. The arguments are
// taken by value, as the routine goes on after configureInvitation has returned and its local name
// is gone.
Routine FriendListMenuItem::reduceSizeWhileTrunkated(std::string locKey, std::string name) {
  // The label has its width only once the animator has put the other buttons away.
  co_yield WaitFrames(2);
  while (nameLabel->IsActiveAndEnabled() && nameLabel->IsTruncated() && !name.empty()) {
    // Previous moves end back to the start of the last character, so one of several bytes is not
    // split. The cut is made in the raw name and escaped afterwards, or an escape could be cut in
    // two.
    std::size_t end = name.size();
    runtime::unicode::Previous(name, end);
    name.resize(end);
    nameLabel->SetText(L::LT(locKey, runtime::EscapeMarkup(name) + "..."));
  }
}

void FriendListMenuItem::RemoveFriend() {
  GetComponentInParent<DialogRenderer>()->Goto<RemoveFriendConfirmation>().ForAccount(accountID);
}

void FriendListMenuItem::InviteToGame() { Finder::FindOrThrow<FriendListMenu>().InviteToGame(accountID); }

void FriendListMenuItem::CreateGameWithFriend() {
  auto& setUp = Finder::FindOrThrow<CreateFriendGame>();
  // The set-up screen gets its friend before the sign-in form opens, since the form continues to
  // it.
  setUp.Init({displayedFriend});
  // The top dialog may be a notice that has closed since.
  const Ref<DialogRenderer> top = DialogRenderer::Top();
  const Ref<DialogRenderer> current = top && top->Visible() ? top : GetComponentInParent<DialogRenderer>();
  current->Goto<LoginForm>().ThenContinueTo(setUp);
}

void FriendListMenuItem::AcceptInvite() {
  // Logged before the request goes out, so the event counts attempts, also those that fail later.
  LogFriendUpdate("FriendInvite", accountID);
  CommandUtil::Execute(AnswerInvitation(Make<platformCore::friend_::AcceptFriendInvitation>(accountID),
                                        "dialogmessages.acceptfriend.failure",
                                        GetComponentInParent<FriendListRenderer>()));
}

void FriendListMenuItem::DeclineInvite() {
  LogFriendUpdate("FriendInviteDeclined", accountID);
  // No list is passed, which leaves the rebuilding to the list's own listener on the invitations.
  CommandUtil::Execute(AnswerInvitation(Make<platformCore::friend_::DeclineFriendInvitation>(accountID),
                                        "dialogmessages.declinefriend.failure"));
}

void FriendListMenuItem::Event_Select() {
  GetComponentInParent<FriendSelectMenu>()->SelectEntry(displayedFriend);
}

void FriendInvitationMenuItem::Configure(const RosterEntry& entry) {
  if (animator) {
    animator->SetBool("Online", entry.online);
  }
  nameLabel->SetLiteralText(entry.username);
  sceneObject().SetName(entry.username + (entry.online ? " (Online)" : " (Offline)"));
}

// Listens from Awake on and not just while enabled, because SetInvitationCount deactivates this
// very object at zero: a badge that stopped listening then could not come back for the next
// invitation. The first count is made directly, as the event tells only of later changes.
void InvitationsCount::Awake() {
  platform = Finder::FindOrThrow<PlatformProvider>();
  platform->Invitations().OnUpdated.AddListener(this, &InvitationsCount::UpdateInvitationCount);
  UpdateInvitationCount();
}

void InvitationsCount::UpdateInvitationCount() {
  const auto& invitations = platform->Invitations();
  const std::size_t open = IncludeSent ? invitations.All().size() : invitations.ReceivedInvitations().size();
  SetInvitationCount(platform->Connected() ? open : 0);
}

void InvitationsCount::SetInvitationCount(std::size_t number) {
  sceneObject().SetActive(number > 0);
  count->SetText(std::to_string(number));
}

}  // namespace qiv::src::menus::friendList
