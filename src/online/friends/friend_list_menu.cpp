/*
 * Fills the friends menu with rows for open invitations ahead of the friends, and lets the player
 * copy their own name or invite a friend to a game. The row count and the filling of rows both
 * read the provider's invitations and have to agree. `FriendSelectMenu` is the picker used while
 * setting up a match: `Init` decides who is hidden, `SelectEntry` stores the choice, and the
 * dialog that opened it reads that choice when it continues.
 */
#include "online/friends/friend_list_menu.h"

#include "engine/app/clipboard.h"
#include "foundation/text/l.h"
#include "online/account/login_messages.h"
#include "online/account/remembered_player.h"
#include "online/friends/create_friend_game.h"
#include "online/friends/friend_dialogs.h"
#include "online/friends/friend_list_menu_item.h"
#include "online/friends/friend_requests.h"
#include "runtime/ui/label.h"
#include "shell/dialogs/confirm_dialogs.h"

namespace qiv::src::menus::friendList {

namespace {

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr double kCopiedNoticeSeconds = 2;

// Picks the text key for a failed invitation. A 400 or 403 may name its own key in the "error"
// member of the body; without that member, or with another code such as 500, the general key is
// used.
std::string KeyOfInvitationFailure(const ErrorInfo& failure) {
  std::optional<std::string> key;
  if ((failure.Code == kBadRequest || failure.Code == kForbidden) && failure.Exception) {
    key = online::LoginMessages::MemberOfBody(runtime::MessageOf(failure.Exception), "error");
  }
  return key.value_or("dialogmessages.invitefriend.failure");
}

}  // namespace

void FriendListMenu::AddFriend() { Push<AddFriendDialog>(); }

void FriendListMenu::CopyUsernameToClipboard() {
  if (!fullUsername) return;
  Clipboard::SetText(fullUsername->VisibleText());
  if (copyCaption) {
    // Stops the notice of an earlier press. Otherwise, with presses at 0 and 1.5 seconds, the
    // first routine would restore the caption at 2 seconds; now it stays until 3.5.
    copiedNotice.Stop();
    copiedNotice = StartRoutine(sayCopied());
  }
}

// Copying shows nothing else, and the player would not know whether the press was taken.
Routine FriendListMenu::sayCopied() {
  copyCaption->SetText(L::LT("friends.copied"));
  co_yield WaitForSecondsRealtime(kCopiedNoticeSeconds);
  copyCaption->SetText(L::LT("friends.copy"));
}

// Not a coroutine itself, as it returns the base's routine. The name is therefore set at the call,
// before that routine's steps show the menu.
Routine FriendListMenu::show() {
  if (fullUsername) {
    fullUsername->SetLiteralText(online::RememberedPlayer::FullName());
  }
  return FriendListRenderer::show();
}

// Has to match the rows that `populatePreFriendRenderers` fills: if the base counts 4, then 2 sent
// and 1 received invitation make 7.
int FriendListMenu::renderersCount() const {
  const auto& invitations = provider->Invitations();
  const std::size_t open = invitations.SentInvitations().size() + invitations.ReceivedInvitations().size();
  return FriendListRenderer::renderersCount() + static_cast<int>(open);
}

// Both helpers take the index by reference and move it on by one per row, so the second continues
// where the first stopped. Starting at 0 with 2 sent and 3 received, the result is 5, the first
// row left for friends.
int FriendListMenu::populatePreFriendRenderers(int startingIndex) {
  int index = startingIndex;
  if (displaySentInvitesFirst) {
    ConfigureSentInvitations(index);
    ConfigureReceivedInvitations(index);
  } else {
    ConfigureReceivedInvitations(index);
    ConfigureSentInvitations(index);
  }
  return index;
}

void FriendListMenu::ConfigureSentInvitations(int& index) {
  for (const InvitationEntry& invitation : provider->Invitations().SentInvitations()) {
    rowAt(index++).ConfigureSentInvitation(invitation);
  }
}

void FriendListMenu::ConfigureReceivedInvitations(int& index) {
  for (const InvitationEntry& invitation : provider->Invitations().ReceivedInvitations()) {
    rowAt(index++).ConfigureReceivedInvitation(invitation);
  }
}

// Uses `Push` for its notices, so they open over the list, and the list stays beneath.
Routine FriendListMenu::inviteToGame(std::string accountID) {
  const Failable request = InviteByEmail(client, accountID);
  co_yield request;
  if (request->Status().Succeeded()) {
    Push<OkDialog>().WithMessage(L::LT("dialogmessages.invitefriend.success"));
  } else {
    Push<ErrorDialog>().WithMessage(L::LT(KeyOfInvitationFailure(request->Status())),
                                    L::LT("dialogmessages.invitation.failed.title"));
  }
}

void FriendSelectMenu::Init(const CreateFriendGameData& gameData,
                            const std::optional<RosterEntry>& highlighted) {
  sceneObject().SetActive(true);
  // The friend already in the slot stays in the list and can be picked again. An empty slot gives
  // an empty ID.
  highlightedFriend = highlighted ? highlighted->accountID : "";
  hiddenFriends.clear();
  for (const RosterEntry& each : provider->Friends().All()) {
    if (!each.playsThisGame) {
      hiddenFriends.push_back(each.accountID);
    }
  }
  // Keeps a friend from being seated twice. With A and B seated and A's slot being changed, B is
  // hidden and A is not. An account may enter the list twice if it also does not play this game.
  for (const RosterEntry& seated : gameData.Occupants()) {
    if (seated.accountID != highlightedFriend) {
      hiddenFriends.push_back(seated.accountID);
    }
  }
}

void FriendSelectMenu::SelectEntry(std::optional<RosterEntry> picked) {
  // Stored before the menu continues, because the dialog beneath reads the choice in its
  // continuation.
  lastSelected = std::move(picked);
  ContinueOrHide(true);
}

void FriendSelectMenu::GoBack() {
  // It only hides, and would stay `Top`: a match launched from the dialog beneath would then leave that
  // dialog open over the lobby.
  if (const Ref<DialogRenderer> beneath = ContinueTo(); beneath && beneath->Visible()) {
    // Done before the base goes back. If there is no dialog to continue to, or it is not visible,
    // `Top` is left as it is.
    SetTop(beneath);
  }
  FriendListRenderer::GoBack();
}

Routine FriendSelectMenu::show() {
  co_yield FriendListRenderer::show();
  // Drops the choice of an earlier opening, so that it cannot be taken for a new one.
  lastSelected.reset();
  isModal = true;
}

}  // namespace qiv::src::menus::friendList
