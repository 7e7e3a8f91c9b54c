#pragma once

#include <boost/describe/enum.hpp>

namespace hfi::core::match {

/// How a match is played. Saves and lobby messages carry the names.
enum class MatchType { PBM, Tutorial, Solo, Friend, PassAndPlay };
BOOST_DESCRIBE_ENUM(MatchType, PBM, Tutorial, Solo, Friend, PassAndPlay)

}  // namespace hfi::core::match
