/*
 * Sorts a sign-in reply into one of three typed pointers, which share ownership of the message.
 */
#include "serialization/messages/authentication.h"

#include "runtime/core/format.h"

namespace hfi::core::kestServer {

AuthenticationResult AuthenticationResult::FromMessage(const std::shared_ptr<NetworkMessageEvent>& message) {
  AuthenticationResult result{.success = std::dynamic_pointer_cast<AuthenticationSuccessful>(message),
                              .failure = std::dynamic_pointer_cast<AuthenticationFailed>(message),
                              .error = std::dynamic_pointer_cast<AuthenticationError>(message)};
  // A null message fails the three casts as well, so it reaches this branch just like a message of
  // another type.
  if (!result.success && !result.failure && !result.error) {
    throw runtime::ArgumentException("Unexpected msg: " + runtime::ToText(message));
  }
  return result;
}

}  // namespace hfi::core::kestServer
