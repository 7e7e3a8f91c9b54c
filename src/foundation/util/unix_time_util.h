#pragma once

#include <cstdint>

#include "runtime/core/clock.h"

/// Nothing here converts between time zones: a local reading gives a count that is off by the zone's offset,
/// and messages and saves carry it so.
namespace UnixTimeUtil {

constexpr runtime::DateTime Epoch() { return {}; }

/// Both truncate toward zero.
std::int64_t ToUnixTimeSeconds(runtime::DateTime moment);
std::int64_t ToUnixTimeMilliseconds(runtime::DateTime moment);

/// Throws OutOfRangeException for a moment that a DateTime cannot hold.
runtime::DateTime DateTimeFromMilliseconds(std::int64_t unixTime);

/// January 1970 is month 1.
int ConvertMonthsToUnix(runtime::DateTime moment);

}  // namespace UnixTimeUtil
