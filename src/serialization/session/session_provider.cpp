/*
 * Carries messages from the attached session to the command factory and then to listeners.
 * Initialize attaches a session and announces it. Update drains its queue, forwards silent
 * reconnect events and, once the session is inactive, drains again, announces the end and detaches
 * it. Terminate only closes the session, so the Disconnected event comes from Update and not from
 * that call. The methods share the asyncSession pointer, which a handler may replace while Update
 * is still running.
 */
#include "serialization/session/session_provider.h"

#include "engine/app/device_unique_identifier.h"
#include "engine/app/exit_application_control.h"
#include "foundation/util/unix_time_util.h"
#include "runtime/device/device.h"
#include "runtime/scene/scenes.h"

namespace hfi::core::session {

namespace {

namespace JSON = Tessel::json::JSON;
using kestServer::IAsyncKestSession;

constexpr char kNoSession[] = "Session not initialized.";

// Writes the event to JSON and reads it back, which gives listeners a separate object instead of
// the caller's own. If the result is not an HFIEvent, the exception text shows what was read.
std::shared_ptr<HFIEvent> CopyThroughJson(const HFIEvent& message) {
  const auto copy =
      JSON::Deserialize<Tessel::json::Untyped>(JSON::ToJSON(message)).value_or(Tessel::json::Untyped());
  auto event = std::dynamic_pointer_cast<HFIEvent>(copy.message);
  if (!event) {
    throw runtime::Exception(" Got :" +
                             (copy.plain.is_null() ? runtime::ToText(copy.message) : copy.plain.dump()));
  }
  return event;
}

}  // namespace

SessionProvider::Disconnected::Disconnected(DisconnectReasons reason, kestServer::SocketError socketError,
                                            std::exception_ptr exception, int latencySample,
                                            double sessionLength)
    : reason(reason),
      socketError(socketError),
      exception(std::move(exception)),
      recentLatencySamples{latencySample},
      sessionLength(sessionLength) {}

std::shared_ptr<Tessel::json::Envelope> SessionProvider::GenerateSimpleMessage(std::string messageName) {
  return std::make_shared<Tessel::json::Envelope>(std::move(messageName));
}

std::shared_ptr<SessionProvider::Disconnected> SessionProvider::GenerateDisconnect(
    DisconnectReasons reason, kestServer::SocketError socketError, std::exception_ptr exception,
    int latencySample, double sessionLength) {
  return std::make_shared<Disconnected>(reason, socketError, std::move(exception), latencySample,
                                        sessionLength);
}

void SessionProvider::Initialize(std::shared_ptr<IAsyncKestSession> session) {
  // Only an active session blocks the call; one that has ended but is still attached gets
  // replaced.
  if (Initialized()) {
    throw InvalidOperationException("Close the prevous connection before opening a new connection!");
  }
  *asyncSession = std::move(session);
  // Dispatched after the pointer is set, so listeners already reach the new session through
  // Session().
  dispatch(std::make_shared<Connected>(), Unhandled::Warn);
}

bool SessionProvider::Initialized() const { return *asyncSession && (*asyncSession)->Active(); }

void SessionProvider::SetInitialized(bool) { throw InvalidOperationException("Use Session setter instead."); }

IAsyncKestSession& SessionProvider::Session() const {
  // Being attached is enough here, so an ended session is still returned until Update detaches it.
  // Write is stricter and needs an active one.
  if (!*asyncSession) throw InvalidOperationException(kNoSession);
  return **asyncSession;
}

void SessionProvider::Write(std::shared_ptr<WireObject> message) {
  if (!Initialized()) throw InvalidOperationException(kNoSession);
  Session().Write(std::move(message));
}

void SessionProvider::WriteSimpleMessage(std::string messageName) {
  Write(GenerateSimpleMessage(std::move(messageName)));
}

void SessionProvider::Logout() {
  const LogoutAnalytics& analytics = Static<LogoutAnalytics>();
  // Both callbacks are optional. Without log the report is skipped, and without systemLocaleName
  // the locale is empty text; the session is closed in either case.
  if (analytics.log) {
    const runtime::SystemInfo& system = runtime::Device::Current().system;
    JsonValue values;
    values["occured"] = UnixTimeUtil::ToUnixTimeMilliseconds(Time::LocalNow());
    values["session_id"] = *asyncSession ? (*asyncSession)->Version() : "";
    values["device_id"] = device::DeviceUniqueIdentifier::ID();
    values["device_type"] = runtime::ToText(system.Type());
    values["client_platform"] = runtime::ToText(system.platform);
    values["locale"] = analytics.systemLocaleName ? analytics.systemLocaleName() : "";
    analytics.log("AccountLogout", std::move(values));
  }
  Terminate(DisconnectReasons::Logout);
}

// Does nothing without a session. The pointer stays set, because Update still has to fetch the
// last messages and read the reason for the end from the session.
void SessionProvider::Terminate(DisconnectReasons reason) {
  if (*asyncSession) {
    (*asyncSession)->Close(reason);
  }
}

void SessionProvider::SetMessageFactory(std::shared_ptr<IMessageToCommandFactory> factory) {
  // Passing null removes the factory without a warning; messages then go to listeners alone.
  if (messageFactory && factory) {
    Log::Warning("Overriding existing message factory " + TypeOf(*messageFactory).ShortName() + " with " +
                 TypeOf(*factory).ShortName());
  }
  messageFactory = std::move(factory);
}

void SessionProvider::DispatchOfflineMessage(std::shared_ptr<HFIEvent> message, bool sanitize) {
  // Needs no attached session. Messages from the queue pass Ignore, but one without a listener is
  // logged here.
  handleMessage(sanitize ? CopyThroughJson(*message) : message, Unhandled::Warn);
}

void SessionProvider::Start() {
  // The lambda captures this, so OnDestroy has to drop the subscription.
  sceneLoads = runtime::Scenes::Loaded().Subscribe([this] { eventHandlers.Cleanup(); });
}

void SessionProvider::Update() {
  // This copy keeps the session alive for the whole call, even if a handler attaches another one
  // meanwhile.
  const auto session = *asyncSession;
  if (!session) return;

  drainQueue(*session);
  // Suspending the queue does not hold these events back, and they skip the command factory.
  while (const auto event = session->TryDequeueSilentReconnectEvent()) {
    dispatch(event, Unhandled::Warn);
  }
  if (session->Active()) return;

  // The session's thread may have queued its last messages since the queue was found empty.
  drainQueue(*session);
  // The session is still attached at this point, so a listener can reach it through Session().
  dispatch(GenerateDisconnect(session->DisconnectReason(), session->SocketErrorCode(), session->Exception(),
                              session->LatencyAverage(), session->GetElapsedSessionTime().count()),
           Unhandled::Warn);
  // A listener may have attached the next session already.
  if (*asyncSession == session) {
    asyncSession->reset();
  }
}

void SessionProvider::OnDestroy() {
  sceneLoads.Reset();
  eventHandlers.Clear();
  // Handlers are cleared before this, so they hear nothing of the closing. The qualified name
  // bypasses virtual dispatch: an override of Terminate does not run.
  SessionProvider::Terminate(DisconnectReasons::Logout);
}

void SessionProvider::OnApplicationQuit() {
  if (!Finder::TryFind<client::ExitApplicationControl>()) {
    Log::Warning(
        "Closing a session in OnApplicationQuit is unsafe. Add an ExitApplicationControl and an "
        "IApplicationQuitHandler instead.");
  }
}

void SessionProvider::handleMessage(const std::shared_ptr<HFIEvent>& message, Unhandled unhandled) {
  if (const auto command = messageFactory ? messageFactory->Create(message) : nullptr) {
    CommandUtil::Execute(command);
  }
  dispatch(message, unhandled);
}

void SessionProvider::dispatch(const std::shared_ptr<HFIEvent>& event, Unhandled unhandled) {
  // Only listeners count as handling. With Warn, a message that ran a command but had no listener
  // is still logged.
  if (!eventHandlers.DispatchEvent(*event) && unhandled == Unhandled::Warn) {
    Log::Warning("Dropping unhandled event: " + TypeOf(*event).FullName());
  }
}

void SessionProvider::drainQueue(IAsyncKestSession& session) {
  // The flag is read before each message, so a handler can suspend the queue from inside the loop.
  // If the second of three messages does so, the third stays queued for an Update after
  // ResumeQueue.
  while (!queueSuspended) {
    const auto message = session.GetNextMessage();
    if (!message) return;
    handleMessage(message, Unhandled::Ignore);
  }
}

}  // namespace hfi::core::session
