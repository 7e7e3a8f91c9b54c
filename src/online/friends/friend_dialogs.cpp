/*
 * Runs the dialogs that invite a friend, end a friendship or invite a friend to a game, each of
 * which sends one request and answers with a notice. `AddFriendDialog` first turns away needless
 * invitations, then hands the text to `SendFriendInvitationUIFlow`, which reports back through a
 * callback on success. The two confirmations need `ForAccount` before the player confirms, since
 * their requests read the account stored there.
 */
#include "online/friends/friend_dialogs.h"

#include "foundation/logging/debug.h"
#include "foundation/text/l.h"
#include "online/account/input_rules.h"
#include "online/account/remembered_player.h"
#include "online/friends/friend_requests.h"
#include "platform/friends/friend_commands.h"
#include "platform/provider/platform_provider.h"
#include "platform/util/platform_util.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "storage/settings/prefs.h"

namespace {

constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

}  // namespace

// Each constructor sets either the name or the account, so when there is no name the account can
// be dereferenced. An empty string still counts as a name here, because the test asks whether the
// optional holds a value.
Routine boardgames::menus::SendFriendInvitationUIFlow::execute() {
  using namespace qiv::src::menus;
  using platformCore::friend_::SendFriendInvitation;
  // Logged before the request is sent, so the event counts attempts, including those that fail.
  friendList::LogFriendUpdate("FriendAdded", nameForAnalytics);
  const Failable request =
      friendList::AsFriendRequest(emailOrScreenname ? Make<SendFriendInvitation>(*emailOrScreenname)
                                                    : Make<SendFriendInvitation>(*inviteAccountID));
  co_yield request;

  if (request->Status().Failed()) {
    // A 404 tells the player that there is no such account; other failures share one general
    // message.
    const char* const key = request->Status().Code == kNotFound ? "dialogmessages.addfriend.accountnotfound"
                                                                : "dialogmessages.addfriend.invitefailure";
    co_yield Finder::FindOrThrow<ErrorDialog>()
        .WithMessage(L::LT(key), L::LT("dialogmessages.invitation.failed.title"))
        .ShowOnStack();
    // Leaves before `OnSuccess`, so the dialog that started the flow stays open with its text.
    co_return;
  }
  auto& notice = Finder::FindOrThrow<OkDialog>();
  co_yield notice.WithMessage(L::LT("friends.invitationSent"), L::LT(successTitleLocKey)).ShowOnStack();
  // The callback waits until the notice's `ShowOnStack` is done, so the calling dialog does not
  // close before that.
  if (OnSuccess) {
    OnSuccess();
  }
}

namespace qiv::src::menus::friendList {

namespace {

/// What the player is told instead, when an invitation to that name or address could come to nothing.
std::optional<std::string> NeedlessInvitation(const std::string& invitee) {
  // The text is compared with both the remembered user and the full name, since the field accepts
  // an address as well as a name with its friend code.
  if (invitee == Prefs().RememberedUser.Get() || invitee == online::RememberedPlayer::FullName()) {
    return L::LT("friends.add.yourself");
  }
  for (const RosterEntry& each : Finder::FindOrThrow<PlatformProvider>().Friends().All()) {
    if (each.username == invitee) {
      return L::LT("friends.add.already", hfi::core::platform::util::PlatformUtil::StripFriendCode(invitee));
    }
  }
  return std::nullopt;
}

}  // namespace

Routine AddFriendDialog::Show() {
  Reset();
  // It may have gone while a notice stood over it; the keys start only at a field that can be seen.
  stepAside(false);
  co_yield DialogRenderer::Show();
  isModal = true;
}

void AddFriendDialog::AddFriend() {
  if (const std::optional<std::string> notice = NeedlessInvitation(emailOrScreenname->Text())) {
    Push<OkDialog>().WithMessage(*notice);
    return;
  }
  // The dialog may be gone by the time the invitation is answered, so the callback checks its
  // reference before using it.
  CommandUtil::Execute(
      Make<boardgames::menus::SendFriendInvitationUIFlow>(emailOrScreenname->Text(), [self = Ref(this)] {
        if (self) self->onSuccess();
      }));
}

void AddFriendDialog::Reset() { emailOrScreenname->SetText(""); }

// Works anew each frame while the dialog is visible, so both the panel and the button follow the
// notices and the text without any change events.
void AddFriendDialog::Update() {
  if (!Visible()) return;
  // A notice that answers the invitation stays open over the dialog, which keeps the name for another try;
  // about as large as the dialog, it would leave its edges peeking out, so the dialog steps aside meanwhile.
  const auto isOpenOver = [](const auto& notice) { return notice && notice->IsShown(); };
  stepAside(isOpenOver(Finder::TryFind<ErrorDialog>()) || isOpenOver(Finder::TryFind<OkDialog>()));
  addFriend->SetInteractable(validEmail() || validScreenName());
}

void AddFriendDialog::stepAside(bool isCovered) {
  // The two being equal means the panel is in the wrong state: active while covered, or inactive
  // while uncovered. Otherwise nothing is switched, which spares a `SetActive` in each frame. Only
  // the "Stage" child is changed, not the dialog's own object, so `Update` can go on and bring the
  // panel back.
  if (const Ref<SceneObject> stage = animator->sceneObject().Find("Stage");
      stage && stage->ActiveSelf() == isCovered) {
    stage->SetActive(!isCovered);
  }
}

bool AddFriendDialog::validEmail() const { return online::InputRules::IsEmail(emailOrScreenname->Text()); }

bool AddFriendDialog::validScreenName() const {
  return online::InputRules::IsNameWithFriendCode(emailOrScreenname->Text());
}

// Runs after the success notice. The field is emptied before the dialog hides.
void AddFriendDialog::onSuccess() {
  Logging::Debug::LogDebug("success!");
  Reset();
  Hide();
}

// Returns the dialog itself, so that the account can be set in the same expression that opens it.
RemoveFriendConfirmation& RemoveFriendConfirmation::ForAccount(std::string id) {
  accountID = std::move(id);
  return *this;
}

Routine RemoveFriendConfirmation::Show() {
  co_yield DialogRenderer::Show();
  isModal = true;
}

// Success goes back to the dialog before this one, while a failure moves on to an error notice.
// The event is logged before the outcome is known.
Routine RemoveFriendConfirmation::removeFriend() {
  LogFriendUpdate("FriendRemoved", accountID);
  const Failable request = AsFriendRequest(Make<platformCore::friend_::RemoveFriend>(accountID));
  co_yield request;
  if (request->Status().Succeeded()) {
    GoBack();
  } else {
    Goto<ErrorDialog>().WithMessage(L::LT("dialogmessages.removefriend.failure"),
                                    L::LT("dialogmessages.removefriend.failed.title"));
  }
}

InviteToGameConfirmation& InviteToGameConfirmation::ForAccount(std::string id) {
  accountID = std::move(id);
  return *this;
}

// Tells three outcomes apart. For a 403 that carries an exception, the exception's message is used
// as a text key, so the service can name its own reason. A 403 without one gets the general
// message, like other failures.
Routine InviteToGameConfirmation::inviteToGame() {
  const Failable request = InviteByEmail(client, accountID);
  co_yield request;
  const ErrorInfo result = request->Status();
  if (result.Succeeded()) {
    Goto<OkDialog>().WithMessage(L::LT("dialogmessages.invitetogame.success"));
  } else if (result.Code == kForbidden && result.Exception) {
    Goto<ErrorDialog>().WithMessage(L::LT(runtime::MessageOf(result.Exception)),
                                    L::LT("dialogmessages.invitation.failed.title"));
  } else {
    Goto<ErrorDialog>().WithMessage(L::LT("dialogmessages.invitetogame.failure"),
                                    L::LT("dialogmessages.invitation.failed.title"));
  }
}

}  // namespace qiv::src::menus::friendList
