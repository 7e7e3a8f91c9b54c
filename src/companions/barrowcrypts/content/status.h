#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <string_view>

namespace crypts {

/// How a chapter ended. The campaign file holds it by name.
enum class PlayerStatus : int { Invalid = 0, Escaped = 1, Rescued = 2, Died = 3 };
BOOST_DESCRIBE_ENUM(PlayerStatus, Invalid, Escaped, Rescued, Died)

std::string ToString(PlayerStatus status);
/// `Invalid` for a name that is none of the four.
PlayerStatus ParsePlayerStatus(std::string_view name);

}  // namespace crypts
