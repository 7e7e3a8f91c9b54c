/*
 * Converts between moments and counts since the start of 1970 by plain duration arithmetic.
 */
#include "foundation/util/unix_time_util.h"

#include <string>

#include "runtime/core/exceptions.h"

namespace UnixTimeUtil {

using runtime::DateTime;
namespace chrono = std::chrono;

std::int64_t ToUnixTimeSeconds(DateTime moment) {
  return chrono::duration_cast<chrono::seconds>(moment - Epoch()).count();
}

std::int64_t ToUnixTimeMilliseconds(DateTime moment) {
  return chrono::duration_cast<chrono::milliseconds>(moment - Epoch()).count();
}

DateTime DateTimeFromMilliseconds(std::int64_t unixTime) {
  // The range is tested before the addition, which has no check of its own.
  if (unixTime < ToUnixTimeMilliseconds(DateTime::min()) ||
      unixTime > ToUnixTimeMilliseconds(DateTime::max())) {
    throw runtime::OutOfRangeException("Unix time out of range: " + std::to_string(unixTime));
  }
  return Epoch() + chrono::milliseconds(unixTime);
}

int ConvertMonthsToUnix(DateTime moment) {
  // Flooring keeps late 31 December 1969 in its own day, and so in month 0.
  const chrono::year_month_day date(chrono::floor<chrono::days>(moment));
  // The day plays no part: March 1971 is 14 months after January 1970, which makes it month 15.
  const auto sinceEpoch = date.year() / date.month() - chrono::year(1970) / chrono::January;
  return static_cast<int>(sinceEpoch.count()) + 1;
}

}  // namespace UnixTimeUtil
