/*
 * Keeps all that is logged during its lifetime, and at the end fails the test for each error that
 * TakeErrors has not removed. Entries and errors share one mutex, since logging may happen on
 * other threads.
 */
#include "support/log_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>

using runtime::LogType;

LogRecorder::LogRecorder() {
  runtime::Log::SetPrinting(false);
  listening = runtime::Log::Listen([this](const runtime::LogEntry& entry) {
    const std::scoped_lock lock(mutex);
    entries.push_back(entry);
    // Any type besides these two counts as an error.
    if (entry.type != LogType::Log && entry.type != LogType::Warning) errors.push_back(entry.text);
  });
}

LogRecorder::~LogRecorder() {
  // The listener uses this object, so it goes first; the errors are then read without the lock.
  listening.reset();
  runtime::Log::SetPrinting(true);
  for (const std::string& error : errors) {
    ADD_FAILURE() << "Unexpected error in the log: " << error;
  }
}

std::vector<std::string> LogRecorder::Lines() const {
  const std::scoped_lock lock(mutex);
  std::vector<std::string> lines;
  for (const auto& entry : entries) {
    lines.push_back(entry.text);
  }
  return lines;
}

std::vector<std::string> LogRecorder::Lines(LogType type) const {
  const std::scoped_lock lock(mutex);
  std::vector<std::string> lines;
  for (const auto& entry : entries) {
    if (entry.type == type) lines.push_back(entry.text);
  }
  return lines;
}

bool LogRecorder::Contains(std::string_view fragment) const {
  // Lines takes the lock itself and returns a copy, which is searched without it.
  return std::ranges::any_of(Lines(),
                             [&](const auto& line) { return line.find(fragment) != std::string::npos; });
}

std::vector<std::string> LogRecorder::TakeErrors() {
  const std::scoped_lock lock(mutex);
  // The taken errors no longer fail the test, but their entries still show in Lines.
  return std::exchange(errors, {});
}
