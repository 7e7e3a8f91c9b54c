/*
 * Ties the socket to the lists. `Connect` makes a socket, starts a routine that dispatches its
 * messages and registers handlers that turn them into list changes. Once the service accepts the
 * token, the profile is requested, and its answer fills the three lists. Requests go out through
 * `write`, and the methods that send them change no list themselves. An unclean loss starts the
 * `reconnect` routine, unless `Disconnect` has come first.
 */
#include "platform/provider/platform_provider.h"

#include "engine/app/hfi_application.h"
#include "foundation/logging/debug.h"
#include "platform/messages/outgoing.h"

namespace hfi::core::platform::providers {
namespace {

namespace Debug = Logging::Debug;
namespace incoming = websocket::incoming;
namespace outgoing = websocket::outgoing;

constexpr int kQuickAttempts = 6;
constexpr float kSlowReconnectDelay = 60;

/// A handler that throws is logged, and must not leave the app deaf to later messages.
Routine KeepDispatching(std::shared_ptr<websocket::TypedMessageDispatcher> dispatcher) {
  while (!dispatcher->Disposed()) {
    co_yield dispatcher->DispatchMessages();
  }
}

}  // namespace

void PlatformProvider::Connect(const std::string& platformServer, const std::string& client) {
  if (platformServer.empty() || client.empty()) return;
  // An old `reconnect` would otherwise go on to work on the new socket, since it reads
  // `platformSocket` anew at each step.
  reconnectRoutine.Stop();
  if (!IsValid(Token())) {
    Debug::LogError("You must have a valid token before connecting!");
    return;
  }
  if (*platformSocket) {
    dropSocket();
    ClearUserData();
  }

  *platformSocket = std::make_unique<websocket::PlatformWebSocket>(platformServer, client, loggingEnabled);
  // Dispatching and handlers are set up before the socket connects, so its first messages find
  // their receivers. Both need the new socket: handlers belong to its dispatcher, and have to be
  // added again for each socket.
  dispatchRoutine = StartRoutine(KeepDispatching((*platformSocket)->Dispatcher()));
  addHandlers();
  staysConnected = true;
  tokenAccepted = false;
  (*platformSocket)->Connect(Token());
}

void PlatformProvider::Disconnect(bool clearToken) {
  if (clearToken) {
    ClearToken();
  }
  // Cleared before the socket closes, so that a loss reported later starts no reconnecting. The
  // socket object stays, with its handlers, until the next `Connect` or `OnDestroy`.
  staysConnected = false;
  reconnectRoutine.Stop();
  if (*platformSocket) {
    (*platformSocket)->Disconnect();
  }
}

bool PlatformProvider::Authenticated() const {
  return *platformSocket && (*platformSocket)->State() == SocketState::Authenticated;
}

void PlatformProvider::ClearUserData() {
  invitations.Clear();
  friends.Clear();
  blocked.Clear();
}

void PlatformProvider::Leave() {
  Disconnect(/*clearToken=*/true);
  ClearUserData();
}

bool PlatformProvider::IsFriendOrPendingInvitation(const std::string& accountID) const {
  // An invitation counts if it was sent to the account. One that the account sent to the player
  // has the player as `to`, and does not match here.
  return friends.GetEntryByID(accountID) != nullptr || invitations.GetInvitationTo(accountID) != nullptr;
}

void PlatformProvider::UpdateFriends() { write(outgoing::GetRoster()); }

void PlatformProvider::UpdateInvitations() { write(outgoing::GetInvitations()); }

void PlatformProvider::UpdateBlocked() { write(outgoing::GetBlockedAccounts()); }

void PlatformProvider::AddFriend(const std::string& username) { write(outgoing::CreateInvitation(username)); }

void PlatformProvider::AddFriendByAccountID(const std::string& accountID) {
  write(outgoing::CreateInvitationByAccountID(accountID));
}

void PlatformProvider::CancelFriendInvite(const std::string& username, const std::string& accountID) {
  write(outgoing::RemoveInvitation(username, accountID));
}

void PlatformProvider::AcceptFriendInvite(const std::string& accountID) {
  write(outgoing::AcceptInvitation(accountID));
}

void PlatformProvider::DeclineFriendInvite(const std::string& accountID) {
  write(outgoing::DeclineInvitation(accountID));
}

void PlatformProvider::RemoveFriend(const std::string& accountID) {
  write(outgoing::RemoveRelationship(accountID));
}

void PlatformProvider::BlockUser(const std::string& username) { write(outgoing::Block(username)); }

void PlatformProvider::UnblockUser(const std::string& accountID) {
  write(outgoing::RemoveBlocked(accountID));
}

void PlatformProvider::SendChatMessage(const std::string& accountID, const std::string& text) {
  write(outgoing::Chat(accountID, text));
}

void PlatformProvider::SetUserStatus(const std::string& status) { write(outgoing::SetStatus(status)); }

void PlatformProvider::OnDestroy() {
  // The socket goes first, so `onDestroy` in a subclass finds none: `RemoveHandler` then does
  // nothing, and `AddHandler` throws.
  dropSocket();
  onDestroy();
}

websocket::TypedMessageDispatcher& PlatformProvider::dispatcher() const {
  if (!*platformSocket) throw InvalidOperationException("The platform socket has not been opened.");
  return *(*platformSocket)->Dispatcher();
}

void PlatformProvider::addHandlers() {
  AddHandler<websocket::SocketDisconnected>(this, &PlatformProvider::handleDisconnect);
  AddHandler<incoming::Profile>(this, &PlatformProvider::updateProfile);
  AddHandler<incoming::Authenticated>(this, &PlatformProvider::handleAuthenticated);
  AddHandler<incoming::ServerError>(this, &PlatformProvider::handleError);

  AddHandler<incoming::Roster>(&friends, &PlatformFriends::UpdateRoster);
  AddHandler<incoming::RosterEntry>(&friends, &PlatformFriends::AddFriend);
  AddHandler<incoming::RosterRemoval>(&friends, &PlatformFriends::RemoveFriend);

  // A member pointer to `RemoveInvitation` would be ambiguous, as it is overloaded. The lambda
  // lets the message type choose: a removal names sender and receiver, while a roster entry fits
  // an invitation in either direction. `UpdateBlocked` needs a lambda for the same reason.
  const auto removeInvitation = [this](const auto& message) { invitations.RemoveInvitation(message); };
  AddHandler<incoming::Invitations>(&invitations, &PlatformInvitations::UpdateInvitations);
  AddHandler<incoming::InvitationEntry>(&invitations, &PlatformInvitations::AddInvitation);
  AddHandler<incoming::InvitationRemoval>(this, removeInvitation);
  AddHandler<incoming::RosterEntry>(this, removeInvitation);

  AddHandler<incoming::BlockedAccounts>(this,
                                        [this](const auto& message) { blocked.UpdateBlocked(message); });
  AddHandler<incoming::BlockedAccountEntry>(&blocked, &PlatformBlockedAccounts::AddBlocked);
  AddHandler<incoming::BlockedRemoval>(&blocked, &PlatformBlockedAccounts::RemoveBlocked);
}

void PlatformProvider::dropSocket() {
  // The routine holds its own share of the dispatcher, so resetting the socket alone would not
  // free it.
  dispatchRoutine.Stop();
  platformSocket->reset();
}

void PlatformProvider::write(const websocket::OutgoingWebSocketMessage& message) {
  // A message is dropped, not queued, when the socket is not open. An open socket is enough: the
  // token need not be accepted yet.
  if (Connected()) {
    (*platformSocket)->Write(message);
  }
}

void PlatformProvider::updateProfile(const incoming::Profile& profile) {
  friends.UpdateFriends(profile.friends);
  invitations.UpdateInvitations(profile.invitations);
  blocked.UpdateBlocked(profile.blockedUsers);
  maxRosterLimit = profile.maxRosterLimit;
}

void PlatformProvider::handleAuthenticated() {
  tokenAccepted = true;
  write(outgoing::GetProfile());
}

void PlatformProvider::handleError() {
  // An error before the token is accepted is taken as its refusal: the token is forgotten and
  // reconnecting ends. Later errors change nothing here.
  if (!tokenAccepted) {
    Disconnect(/*clearToken=*/true);
  }
}

void PlatformProvider::handleDisconnect(const websocket::SocketDisconnected& disconnected) {
  tokenAccepted = false;
  // A loss reported while `reconnect` already runs must not start a second loop beside it.
  if (!disconnected.clean && staysConnected && !reconnectRoutine.IsRunning()) {
    reconnectRoutine = StartRoutine(reconnect());
  }
}

Routine PlatformProvider::reconnect() {
  const auto isConnecting = [this] { return (*platformSocket)->State() == SocketState::Connecting; };
  co_yield WaitUntil(Engine::HFI::HFIApplication::NetworkAvailable);
  if (isConnecting()) {
    Debug::LogError("reconnect started while socket is already connecting");
    co_return;
  }

  int attempts = 0;
  while (!Connected()) {
    // The wait comes before the attempt, the first one included, and reads the delay afresh in
    // each round.
    co_yield WaitForSeconds(reconnectDelay);
    // A sign-in under way has dropped the token and connects afresh with its own. Offering the service no
    // token would earn an error that forgets the new one as soon as it is stored.
    if (!IsValid(Token())) continue;
    (*platformSocket)->Connect(Token());
    co_yield WaitWhile(isConnecting);
    // Rounds skipped for want of a token do not count. With the default delay, six waits of 10
    // seconds make the 60 seconds of the log text, and later waits last 60 each. A delay already
    // at 60 or more is left alone, and nothing is logged.
    if (++attempts == kQuickAttempts && reconnectDelay < kSlowReconnectDelay) {
      reconnectDelay = kSlowReconnectDelay;
      Debug::LogError("Unable to connect to platform provider after 60 seconds");
    }
  }
}

}  // namespace hfi::core::platform::providers
