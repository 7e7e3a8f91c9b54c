/*
 * Formats two player records as text; the second leaves out its metadata, so records that differ
 * only there print alike.
 */
#include "serialization/messages/accounts.h"

#include "runtime/core/format.h"

namespace Tessel::messages {

std::string AccountIDUsername::ToString() const {
  return runtime::Format("AccountIDUsername({0},{1})", accountID, username);
}

std::string AccountIDUsernameMetadata::ToString() const {
  return runtime::Format("AccountIDUsernameMetadata({0},{1})", accountID, username);
}

}  // namespace Tessel::messages
