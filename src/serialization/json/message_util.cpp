/*
 * Gives a type's short name as its message name if the type passes IsA for either of two message
 * bases, and nothing otherwise.
 */
#include "serialization/json/message_util.h"

#include "serialization/json/network_message_event.h"

namespace hfi::core::MessageUtil {

std::optional<std::string> MessageNameFromType(const runtime::TypeInfo& type) {
  const bool isMessage = type.IsA(runtime::TypeOf<runtime::JsonMessage>()) ||
                         type.IsA(runtime::TypeOf<Tessel::json::events::NetworkMessageEvent>());
  if (!isMessage) return std::nullopt;
  return type.ShortName();
}

}  // namespace hfi::core::MessageUtil
