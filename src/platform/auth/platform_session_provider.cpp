/*
 * Stands in for a session where the platform token alone decides whether one exists, and passes
 * outgoing messages to a registered writer.
 */
#include "platform/auth/platform_session_provider.h"

#include "platform/vocabulary.h"

namespace platformCore::session {

bool PlatformSessionProvider::Initialized() const { return PlatformProvider::Token().has_value(); }

hfi::core::kestServer::IAsyncKestSession& PlatformSessionProvider::Session() const {
  throw InvalidOperationException("Cannot get AsyncKestSession from Session");
}

void PlatformSessionProvider::Write(std::shared_ptr<runtime::WireObject> message) {
  if (!writer) {
    // A null message is allowed for here and adds no text to the error.
    throw InvalidOperationException("PlatformSessionProvider does not support Write for message: " +
                                    (message ? message->ToString() : ""));
  }
  writer(std::move(message));
}

}  // namespace platformCore::session
