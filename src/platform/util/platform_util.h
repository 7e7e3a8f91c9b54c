#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/ids/platform_token.h"

namespace hfi::core::platform::authentication {

/// Whether the token has what the services need to check it. Only they can tell whether it is genuine.
bool IsValid(const std::optional<PlatformToken>& token);

}  // namespace hfi::core::platform::authentication

namespace hfi::core::platform::util::PlatformUtil {

/// Unix milliseconds.
std::int64_t GetUtcTime();

/// "Name+0001" gives "Name".
std::string StripFriendCode(std::string_view screenName);

/// The value of the option --token, with which a launcher passes its sign-in on: a token's JSON in Base64.
void SetCommandLineToken(std::string encoded);
/// Nothing on a mobile platform, without the option, or (with a log entry) when its value is no token.
std::optional<authentication::PlatformToken> GetPlatformTokenFromCommandLine();

}  // namespace hfi::core::platform::util::PlatformUtil
