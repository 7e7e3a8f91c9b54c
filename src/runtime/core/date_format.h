#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

/// The day, in UTC, in the numbers and order of a locale such as "de-DE". Empty when it cannot be written.
std::string ShortDate(std::int64_t unixMilliseconds, std::string_view locale);

}  // namespace runtime
