/*
 * Formats a chat line as "[time] name : message", passing the timestamp through KestTime and
 * leaving out account and metadata.
 */
#include "serialization/messages/chat.h"

#include "runtime/core/format.h"
#include "serialization/records/kest_time.h"

namespace Tessel::game::messages::chat {

std::string GameChatMessage::ToString() const {
  return runtime::Format("[{0}] {1} : {2}", hfi::core::kestServer::KestTime(timestamp), screenName, message);
}

}  // namespace Tessel::game::messages::chat
