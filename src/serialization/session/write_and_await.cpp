/*
 * Runs a send-and-wait command as a coroutine: it registers listeners, sends the message or
 * dispatches it locally, then yields frame by frame until a listener sets result.
 */
#include "serialization/session/write_and_await.h"

#include "foundation/util/enum_util.h"

namespace hfi::core::session {

Routine WriteToSessionAndAwaitResponseBase::execute() {
  const ScopeExit stopListening([this] {
    if (sessionProvider) {
      sessionProvider->RemoveListeners(this);
    }
  });
  // Listeners must be in place before the message goes out. An offline dispatch reaches them
  // before it returns, and may set result before the loop below starts.
  listenForAnswers();
  sessionProvider->AddListener<SessionProvider::Disconnected>(
      this, &WriteToSessionAndAwaitResponseBase::onDisconnected);

  if (dispatchOffline) {
    auto event = std::dynamic_pointer_cast<HFIEvent>(messageToWrite);
    if (!event) throw InvalidCastException("Only an event can be dispatched offline.");
    sessionProvider->DispatchOfflineMessage(std::move(event), /*sanitize=*/true);
  } else {
    sessionProvider->Write(messageToWrite);
  }

  while (result == SessionResponseResult::NONE) {
    co_yield NextFrame();
  }
}

void WriteToSessionAndAwaitResponseBase::onDisconnected(const SessionProvider::Disconnected& event) {
  // The first outcome stands: a disconnect after an answer does not turn it into an error.
  if (result != SessionResponseResult::NONE) return;
  result = SessionResponseResult::Error;
  const std::string text = "Disconnected. Reason: " + Utils::EnumUtil::NameOrNumber(event.reason);
  error = ErrorInfo(CoreErrors::UNEXPECTED_EXCEPTION, std::make_exception_ptr(runtime::Exception(text)));
}

}  // namespace hfi::core::session
