#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime::crypto {

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Skips white space. None for any other stray character, or for wrong padding.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace runtime::crypto
