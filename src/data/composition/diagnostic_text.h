#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/core/format.h"
#include "runtime/core/type_info.h"

namespace hfi::core::data {

/// Any value's text for a log line; one that has no text gives the name of its type.
template <class T>
std::string DiagnosticText(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::convertible_to<T, std::string_view> ||
                runtime::detail::HasFreeToString<T> || requires { value.ToString(); }) {
    return runtime::ToText(value);
  } else if constexpr (requires { *value, static_cast<bool>(value); }) {
    return value ? DiagnosticText(*value) : std::string();
  } else {
    return runtime::TypeOf(value).FullName();
  }
}

}  // namespace hfi::core::data
