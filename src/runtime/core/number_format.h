#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime::detail {

/// Writes a number as a placeholder's specifier asks (see FormatList); nothing when the specifier is not
/// valid for it.
std::optional<std::string> FormatNumber(std::int64_t number, std::string_view specifier);
std::optional<std::string> FormatNumber(std::uint64_t number, std::string_view specifier);
std::optional<std::string> FormatNumber(float number, std::string_view specifier);
std::optional<std::string> FormatNumber(double number, std::string_view specifier);

}  // namespace runtime::detail
