#pragma once

#include <atomic>
#include <chrono>

namespace runtime {

using DateTime = std::chrono::system_clock::time_point;

/// Where the runtime takes the time from. Any thread may read it.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since the clock was made; never goes back.
  virtual double Elapsed() const = 0;
  virtual DateTime UtcNow() const = 0;
  /// What local time is ahead of UTC at that moment.
  virtual std::chrono::seconds UtcOffset(DateTime moment) const = 0;
};

class SystemClock : public Clock {
 public:
  double Elapsed() const override;
  DateTime UtcNow() const override;
  std::chrono::seconds UtcOffset(DateTime moment) const override;

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to, for tests and the drive tool.
class SteppedClock : public Clock {
 public:
  void Advance(double seconds) { elapsed += seconds; }
  void SetUtcNow(DateTime now);
  void SetUtcOffset(std::chrono::seconds value) { offset = value; }

  double Elapsed() const override { return elapsed; }
  DateTime UtcNow() const override;
  std::chrono::seconds UtcOffset(DateTime) const override { return offset; }

 private:
  std::atomic<double> elapsed = 0;
  DateTime start = std::chrono::system_clock::now();
  std::chrono::seconds offset{0};
};

}  // namespace runtime
