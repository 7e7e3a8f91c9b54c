/*
 * Runs friend operations as commands that last over several frames. `execute` finds the provider,
 * lets the subclass's `send` subscribe to a list and send its message, then yields each frame
 * until `finish` has set the flag. A list change, an interrupt and a 404 all end in the virtual
 * `finish`, so a subclass can add its own cleanup there. Subscribing comes before sending, so that
 * an update raised during the call itself is not missed.
 */
#include "platform/friends/friend_commands.h"

namespace platformCore::friend_ {
namespace {

using hfi::core::platform::websocket::incoming::AccountNotFound;

constexpr int kNotFound = 404;
constexpr int kTimedOut = 408;

}  // namespace

void FriendCommand::Interrupted() { finish(kTimedOut); }

void FriendCommand::finishOnChangeOf(hfi::core::platform::providers::PlatformData& list) {
  change = list.OnUpdated.Subscribe([this] { finish(ErrorInfo::NONE); });
}

void FriendCommand::finish(ErrorInfo result) {
  status = std::move(result);
  finished = true;
  change.Reset();
}

Routine FriendCommand::execute() {
  send(Finder::FindOrThrow<PlatformProvider>());
  // If `send` has already led to `finish`, the loop ends without yielding a single frame.
  while (!finished) {
    co_yield NextFrame();
  }
}

void AcceptFriendInvitation::send(PlatformProvider& provider) {
  finishOnChangeOf(provider.Invitations());
  provider.AcceptFriendInvite(accountID);
}

void DeclineFriendInvitation::send(PlatformProvider& provider) {
  finishOnChangeOf(provider.Invitations());
  provider.DeclineFriendInvite(accountID);
}

void RemoveFriend::send(PlatformProvider& provider) {
  // A friendship takes precedence over a pending invitation, and the list subscribed to must be
  // the one that the chosen call changes.
  if (provider.Friends().GetEntryByID(accountID) != nullptr) {
    finishOnChangeOf(provider.Friends());
    provider.RemoveFriend(accountID);
  } else if (const InvitationEntry* invitation = provider.Invitations().GetInvitationTo(accountID)) {
    finishOnChangeOf(provider.Invitations());
    provider.CancelFriendInvite(invitation->toUsername, invitation->to);
  }
}

void SendFriendInvitation::send(PlatformProvider& found) {
  finishOnChangeOf(found.Invitations());
  found.AddHandler<AccountNotFound>(this, &SendFriendInvitation::handleAccountNotFound);
  // The account id counts only when the text is empty, as it is after the constructor that takes
  // an id. With neither, nothing is sent and the command just waits.
  if (!emailOrScreenname.empty()) {
    found.AddFriend(emailOrScreenname);
  } else if (inviteeAccountID) {
    found.AddFriendByAccountID(inviteeAccountID->ToString());
  }
}

void SendFriendInvitation::finish(ErrorInfo result) {
  // Each way of ending passes through here, so the handler, which points at this command, does not
  // outlast the wait.
  FriendCommand::finish(std::move(result));
  if (provider) {
    provider->RemoveHandler<AccountNotFound>(this, &SendFriendInvitation::handleAccountNotFound);
  }
}

void SendFriendInvitation::handleAccountNotFound() { finish(kNotFound); }

}  // namespace platformCore::friend_
