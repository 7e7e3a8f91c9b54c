/*
 * Does calendar arithmetic on a millisecond count. The calendar parts go through AsDateTime, which
 * checks the range, and are split into a date and a time of day, both rounded towards the past so
 * that times before 1970 work as well. Plain addition checks only for integer overflow, while
 * AddTimeSpan also demands a result inside the calendar.
 */
#include "serialization/records/kest_time.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/exceptions.h"
#include "runtime/core/time.h"

namespace hfi::core::kestServer {

namespace chrono = std::chrono;

KestTime::Moment KestTime::AsDateTime() const {
  if (!isInCalendar()) throw runtime::OutOfRangeException(fmt::format("{} is not a date.", timestamp));
  return Moment(chrono::milliseconds(timestamp));
}

KestTime::Moment KestTime::AsLocalTime() const {
  // The clock's own type spans only some centuries; beyond them the offset at its end serves.
  const Moment moment = AsDateTime();
  const Moment known = std::clamp(moment, Moment(chrono::sys_days(chrono::year(1900) / 1 / 1)),
                                  Moment(chrono::sys_days(chrono::year(2200) / 1 / 1)));
  // Only the offset comes from the clamped time; it is added to the real moment.
  return moment + chrono::duration_cast<chrono::milliseconds>(runtime::Time::ToLocal(known) - known);
}

int KestTime::Year() const { return static_cast<int>(date().year()); }
int KestTime::Month() const { return static_cast<int>(static_cast<unsigned>(date().month())); }
int KestTime::Day() const { return static_cast<int>(static_cast<unsigned>(date().day())); }
int KestTime::Hour() const { return static_cast<int>(chrono::hh_mm_ss(timeOfDay()).hours().count()); }
int KestTime::Minute() const { return static_cast<int>(chrono::hh_mm_ss(timeOfDay()).minutes().count()); }

KestTime KestTime::AddMonths(int months) const {
  chrono::year_month_day moved = date() + chrono::months(months);
  // January 31 plus one month gives February 31, which is not ok, and becomes February 28, or 29
  // in a leap year. The time of day is kept.
  if (!moved.ok()) {
    moved = moved.year() / moved.month() / chrono::last;
  }
  return KestTime((chrono::sys_days(moved) + timeOfDay()).time_since_epoch().count());
}

// Fractions count: 1.5 days become 129,600,000 milliseconds.
KestTime KestTime::AddDays(double days) const { return AddTimeSpan(days * chrono::days(1)); }
KestTime KestTime::AddHours(double hours) const { return AddTimeSpan(hours * chrono::hours(1)); }

KestTime KestTime::AddTimeSpan(Duration duration) const {
  // The trip through AsDateTime leaves the value as it is but throws when the sum is outside the
  // calendar.
  return KestTime((*this + duration).AsDateTime().time_since_epoch().count());
}

KestTime KestTime::operator+(Duration duration) const {
  std::int64_t sum = 0;
  // Written as a negated less-than so that NaN is refused too. The bound has to be tested before
  // the cast, which is undefined for a double that does not fit.
  if (!(std::abs(duration.count()) < 0x1p63) ||
      __builtin_add_overflow(timestamp, static_cast<std::int64_t>(duration.count()), &sum)) {
    throw runtime::OutOfRangeException("The time is out of range.");
  }
  return KestTime(sum);
}

KestTime::Duration KestTime::operator-(KestTime other) const {
  // Converts before subtracting, so timestamps far apart cannot overflow the integer type; beyond
  // 2^53 single milliseconds may be lost.
  return Duration(static_cast<double>(timestamp) - static_cast<double>(other.timestamp));
}

std::string KestTime::ToString(std::string_view pattern) const {
  if (!isInCalendar()) return std::to_string(timestamp);
  // Rounds down, not towards zero: a timestamp of -1 becomes second -1 and prints as 23:59:59 on
  // 1969-12-31.
  const std::time_t seconds = chrono::floor<chrono::seconds>(AsDateTime()).time_since_epoch().count();
  // The inner call wraps the pattern as a format field: %Y becomes {:%Y}.
  return fmt::format(fmt::runtime(fmt::format("{{:{}}}", pattern)), fmt::gmtime(seconds));
}

chrono::year_month_day KestTime::date() const { return chrono::floor<chrono::days>(AsDateTime()); }

// Never negative, because date() rounds down: a timestamp of -1 gives 23:59:59.999.
chrono::milliseconds KestTime::timeOfDay() const { return AsDateTime() - chrono::sys_days(date()); }

}  // namespace hfi::core::kestServer
