#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include "runtime/json/json_form.h"

namespace hfi::core::kestServer {

/// A point in the legacy server's time, in Unix milliseconds. It travels as a plain number.
class KestTime {
 public:
  using Moment = std::chrono::sys_time<std::chrono::milliseconds>;
  /// Fractions of a millisecond are dropped.
  using Duration = std::chrono::duration<double, std::milli>;

  constexpr KestTime() = default;
  constexpr explicit KestTime(std::int64_t timestamp) : timestamp(timestamp) {}
  static constexpr KestTime FromMilliseconds(std::int64_t milliseconds) { return KestTime(milliseconds); }
  /// The start of the year 1 and the end of the year 9999.
  static constexpr KestTime MinValue() { return KestTime(-62'135'596'800'000); }
  static constexpr KestTime MaxValue() { return KestTime(253'402'300'799'999); }

  std::int64_t Timestamp() const { return timestamp; }

  /// This and everything that goes by the calendar throw OutOfRangeException outside MinValue to MaxValue.
  Moment AsDateTime() const;
  /// What the device's clock reads at this moment.
  Moment AsLocalTime() const;

  /// All in UTC.
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;

  /// A day that the new month lacks becomes its last.
  KestTime AddMonths(int months) const;
  KestTime AddDays(double days) const;
  KestTime AddHours(double hours) const;
  KestTime AddTimeSpan(Duration duration) const;

  KestTime operator+(Duration duration) const;
  KestTime operator-(Duration duration) const { return *this + -duration; }
  Duration operator-(KestTime other) const;
  auto operator<=>(const KestTime&) const = default;

  /// In UTC, by a strftime pattern; the bare number when it lies outside the calendar.
  std::string ToString(std::string_view pattern = "%Y-%m-%d %H:%M:%S") const;

  static KestTime ReadJson(runtime::JsonReader& reader) {
    return KestTime(runtime::JsonForm<std::int64_t>::Read(reader));
  }
  void WriteJson(runtime::JsonWriter& writer) const { writer.WriteInteger(timestamp); }

 private:
  bool isInCalendar() const { return *this >= MinValue() && *this <= MaxValue(); }
  std::chrono::year_month_day date() const;
  std::chrono::milliseconds timeOfDay() const;

  std::int64_t timestamp = 0;
};

}  // namespace hfi::core::kestServer

template <>
struct std::hash<hfi::core::kestServer::KestTime> {
  std::size_t operator()(hfi::core::kestServer::KestTime time) const {
    return std::hash<std::int64_t>()(time.Timestamp());
  }
};
