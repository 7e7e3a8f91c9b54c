#pragma once

#include "runtime/json/json.h"

/// Compact JSON as the platform services speak it.
namespace hfi::core::platform::json::JsonHelper {

template <class T>
std::string Serialize(const T& value) {
  return runtime::WriteJson(value, runtime::JsonDialect::Platform);
}

/// Leaves out the members that were added with `AddUnsent`.
template <class T>
std::string SerializeApi(const T& value) {
  return runtime::WriteJson(value, runtime::JsonDialect::PlatformApi);
}

/// Nothing for a blank text or a null; throws JsonError for any other text that is not a T.
template <class T>
runtime::JsonResult<T> Deserialize(std::string_view text) {
  return runtime::ReadJson<T>(text, runtime::JsonDialect::Platform);
}

}  // namespace hfi::core::platform::json::JsonHelper
