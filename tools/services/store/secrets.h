#pragma once

#include <string>
#include <string_view>

// Whatever these return is hexadecimal text.
namespace services {

/// Unpredictable; twice as many characters as `bytes`.
std::string RandomSecret(int bytes);
/// HMAC-SHA256.
std::string Sign(std::string_view key, std::string_view message);
/// PBKDF2 over HMAC-SHA256.
std::string HashPassword(std::string_view password, std::string_view salt, int rounds);
/// Takes no longer for a near miss than for a far one.
bool SecretsMatch(std::string_view left, std::string_view right);

}  // namespace services
