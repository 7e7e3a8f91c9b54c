#pragma once

#include <boost/describe/enum_to_string.hpp>

#include "platform/auth/auth_response_error.h"
#include "platform/provider/platform_data.h"
#include "platform/socket/platform_web_socket.h"
#include "platform/util/platform_util.h"
#include "runtime/net/http_headers.h"

namespace hfi::core::platform::providers {

/// The player's link to the platform service. It holds the token for the whole app, keeps the socket open,
/// and keeps the friends, invitations and blocked accounts as the service tells them.
class PlatformProvider : public Component {
 public:
  using OptionalToken = std::optional<authentication::PlatformToken>;
  /// After a failure the text is the answer's body, which may be empty.
  using PasswordCallback = std::function<void(bool succeeded, const std::string& text)>;
  using TokenCallback =
      std::function<void(ApiStatus, const std::optional<authentication::AuthResponseError>&)>;

  static constexpr std::string_view kTokenHeader = "hfi_platform_token";

  /// At first, the one on the command line.
  static const OptionalToken& Token();
  static void SetToken(OptionalToken token);
  static void ClearToken() { SetToken(std::nullopt); }
  /// The token's JSON, or "null". It is a credential: keep it out of logs.
  static std::string TokenString();
  /// What tells an HTTP service who is asking.
  static runtime::HttpHeaders TokenHeaders();

  bool loggingEnabled = true;
  /// Seconds between attempts to reconnect. Six attempts in a row raise it to a minute, for good.
  float reconnectDelay = 10;

  /// Opens a new socket with the current token. An earlier socket goes, with its handlers and the lists.
  void Connect(const std::string& platformServer, const std::string& client);
  void Disconnect(bool clearToken);
  /// Whether the socket is open; the service may not have accepted the token yet.
  bool Connected() const { return *platformSocket && (*platformSocket)->Connected(); }
  /// Whether the socket is open or on its way there.
  bool Connecting() const {
    return Connected() || (*platformSocket && (*platformSocket)->State() == SocketState::Connecting);
  }
  bool Authenticated() const;
  void ClearUserData();
  /// Disconnects for good and forgets the token and the lists, so that nothing of the player who leaves
  /// stays online or shows to whoever comes next.
  void Leave();

  /// Listens to the current socket. Throws InvalidOperationException when there is none.
  template <class T, class Receiver, class Handler>
  void AddHandler(Receiver* receiver, Handler handler) {
    dispatcher().AddHandler<T>(receiver, handler);
  }

  template <class T, class Receiver, class Member>
  void RemoveHandler(const Receiver* receiver, Member member) {
    if (*platformSocket) {
      dispatcher().RemoveHandler<T>(receiver, member);
    }
  }

  PlatformFriends& Friends() { return friends; }
  PlatformInvitations& Invitations() { return invitations; }
  PlatformBlockedAccounts& Blocked() { return blocked; }
  /// How many friends the service allows.
  int MaxRosterLimit() const { return maxRosterLimit; }
  bool IsFriendOrPendingInvitation(const std::string& accountID) const;

  // These do nothing unless connected. Their answers arrive as changes of the lists.
  void UpdateFriends();
  void UpdateInvitations();
  void GetFriendRequests() { UpdateInvitations(); }
  void UpdateBlocked();
  void AddFriend(const std::string& username);
  void AddFriendByAccountID(const std::string& accountID);
  void CancelFriendInvite(const std::string& username, const std::string& accountID);
  void AcceptFriendInvite(const std::string& accountID);
  void DeclineFriendInvite(const std::string& accountID);
  void RemoveFriend(const std::string& accountID);
  void BlockUser(const std::string& username);
  void UnblockUser(const std::string& accountID);
  void SendChatMessage(const std::string& accountID, const std::string& text);
  void SetUserStatus(const std::string& status);
  template <class Enum>
    requires std::is_enum_v<Enum>
  void SetUserStatus(Enum status) {
    SetUserStatus(boost::describe::enum_to_string(status, ""));
  }

  /// Both give up after 30 seconds.
  RoutineHandle ChangePassword(std::string apiUrl, const std::string& oldPassword,
                               const std::string& newPassword, PasswordCallback callback);
  RoutineHandle ForgotPassword(std::string apiUrl, PasswordCallback callback);

  /// The older way to a token; new code runs the commands of token_requests.h. These replace the current
  /// token, with none after a failure, and throw InvalidOperationException while connected.
  RoutineHandle GetToken(std::string url, const std::string& username, const std::string& password,
                         TokenCallback callback);
  RoutineHandle GetGuestToken(std::string url, const std::string& uniqueDeviceIdentifier,
                              TokenCallback callback);
  RoutineHandle GetGooglePlayToken(std::string url, const std::string& gpID, const std::string& gpToken,
                                   const std::string& gpName, const std::string& uniqueDeviceIdentifier,
                                   TokenCallback callback);

 protected:
  virtual void onDestroy() {}

 private:
  using SocketState = websocket::PlatformWebSocket::SocketState;

  void OnDestroy() override;

  websocket::TypedMessageDispatcher& dispatcher() const;
  void addHandlers();
  void dropSocket();
  void write(const websocket::OutgoingWebSocketMessage& message);
  void updateProfile(const websocket::incoming::Profile& profile);
  void handleAuthenticated();
  void handleError();
  void handleDisconnect(const websocket::SocketDisconnected& disconnected);
  Routine reconnect();
  void requireDisconnected(const std::string& operation) const;

  Transient<std::unique_ptr<websocket::PlatformWebSocket>> platformSocket;
  RoutineHandle dispatchRoutine;
  RoutineHandle reconnectRoutine;
  /// From `Connect` until `Disconnect`, which also overrules a loss that is still queued.
  bool staysConnected = false;
  /// As of the message being handled; the socket itself may have closed since that one was queued.
  bool tokenAccepted = false;
  PlatformFriends friends;
  PlatformInvitations invitations;
  PlatformBlockedAccounts blocked;
  int maxRosterLimit = 0;
};

}  // namespace hfi::core::platform::providers
