#pragma once

#include <memory>
#include <string_view>

#include "platform/messages/typed_message.h"

namespace hfi::core::platform::websocket::PlatformMessageTypes {

/// Makes a message from a frame's body. Throws JsonError when a value is not of its member's kind.
using Reader = std::shared_ptr<TypedMessage> (*)(const WebSocketMessage& frame);

/// The reader of the incoming message with exactly that name, or null.
Reader GetType(std::string_view typeName);

/// The message in a frame's text; null when its type is unknown. Throws JsonError.
std::shared_ptr<TypedMessage> ReadFrame(std::string_view text);

}  // namespace hfi::core::platform::websocket::PlatformMessageTypes
