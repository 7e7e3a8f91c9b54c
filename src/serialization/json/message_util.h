#pragma once

#include <optional>
#include <string>

#include "runtime/core/type_info.h"

namespace hfi::core::MessageUtil {

/// The name in the envelope of that kind of message; nothing for a type that is no message.
std::optional<std::string> MessageNameFromType(const runtime::TypeInfo& type);

template <class T>
std::optional<std::string> MessageName(const T& message) {
  return MessageNameFromType(runtime::TypeOf(message));
}

}  // namespace hfi::core::MessageUtil
