#pragma once

#include <functional>

#include "data/subscriptions/data_provider.h"
#include "engine/events/event_handlers.h"
#include "foundation/vocabulary.h"
#include "serialization/json/json.h"
#include "serialization/session/async_kest_session.h"
#include "serialization/session/message_to_command_factory.h"

namespace hfi::core::session {

using kestServer::DisconnectReasons;

/// What a logout needs from the modules above. The app fills in `Static<LogoutAnalytics>()`.
struct LogoutAnalytics {
  std::function<void(const std::string& eventName, JsonValue values)> log;
  std::function<std::string()> systemLocaleName;
};

/// Pumps the messages of one server session to commands and listeners, once per frame on the main thread.
/// This class runs over an IAsyncKestSession; a subclass with a socket of its own overrides the operations
/// that face the session and keeps the dispatch.
class SessionProvider : public DataProvider {
 public:
  /// Raised when a session is attached.
  struct Connected : HFIEvent {};

  /// Raised once when a session has ended, after its last messages.
  struct Disconnected : HFIEvent {
    Disconnected(DisconnectReasons reason, kestServer::SocketError socketError, std::exception_ptr exception,
                 int latencySample, double sessionLength);

    DisconnectReasons reason;
    kestServer::SocketError socketError;
    std::exception_ptr exception;
    std::vector<int> recentLatencySamples;
    /// In seconds.
    double sessionLength;
  };

  static SessionProvider& Find() { return Finder::Find<SessionProvider>(); }
  static std::shared_ptr<Tessel::json::Envelope> GenerateSimpleMessage(std::string messageName);

  /// Throws InvalidOperationException while another session is active.
  void Initialize(std::shared_ptr<kestServer::IAsyncKestSession> session);
  /// Whether a session is attached and active.
  bool Initialized() const override;
  /// Always throws: the session decides.
  void SetInitialized(bool value) override;
  /// Throws InvalidOperationException when none is attached.
  virtual kestServer::IAsyncKestSession& Session() const;

  /// Throws InvalidOperationException unless Initialized.
  virtual void Write(std::shared_ptr<WireObject> message);
  /// Writes an envelope whose value is null.
  virtual void WriteSimpleMessage(std::string messageName);

  virtual void Logout();
  virtual void Terminate(DisconnectReasons reason);

  void SetMessageFactory(std::shared_ptr<IMessageToCommandFactory> factory);

  /// While suspended, messages stay queued; those still there when the session ends are lost.
  void SuspendQueue() { queueSuspended = true; }
  void ResumeQueue() { queueSuspended = false; }
  bool QueueSuspended() const { return queueSuspended; }

  /// Handles a message as if it had arrived. With `sanitize`, listeners get a copy that went through JSON.
  void DispatchOfflineMessage(std::shared_ptr<HFIEvent> message, bool sanitize);

  /// `AddListener<LobbyJoined>(this, &Lobby::onJoined)`. The handler takes a T by reference, or nothing, and
  /// also gets the events derived from T. It does not keep its receiver alive.
  template <class T, class... Handler>
  void AddListener(Handler... handler) {
    eventHandlers.AddHandler(events::WeakDelegate::Of<T>(std::move(handler)...));
  }

  template <class T, class... Handler>
  void RemoveListener(Handler... handler) {
    eventHandlers.RemoveHandler(events::WeakDelegate::Of<T>(handler...));
  }

  /// Removes all of a receiver's listeners, lambdas included.
  void RemoveListeners(const Object* receiver) { eventHandlers.RemoveHandlersOf(*receiver); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 protected:
  enum class Unhandled { Ignore, Warn };

  static std::shared_ptr<Disconnected> GenerateDisconnect(DisconnectReasons reason,
                                                          kestServer::SocketError socketError,
                                                          std::exception_ptr exception, int latencySample,
                                                          double sessionLength);
  /// Runs the message's command, if the factory has one, and then dispatches it.
  void handleMessage(const std::shared_ptr<HFIEvent>& message, Unhandled unhandled);
  void dispatch(const std::shared_ptr<HFIEvent>& event, Unhandled unhandled);

 private:
  void drainQueue(kestServer::IAsyncKestSession& session);

  std::shared_ptr<IMessageToCommandFactory> messageFactory;
  events::EventHandlers eventHandlers;
  Transient<std::shared_ptr<kestServer::IAsyncKestSession>> asyncSession;
  Subscription sceneLoads;
  bool queueSuspended = false;
};

}  // namespace hfi::core::session
