#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// A program started by a test, with its standard input and output piped. It never outlives this
/// object or the test process.
class ChildProcess {
 public:
  struct Options {
    /// Added to the test's own environment.
    std::map<std::string, std::string> environment = {};
    /// Reads standard error along with standard output, instead of sharing the test's.
    bool captureErrors = false;
  };

  /// Long enough for a busy machine; only a failing test waits this long.
  static constexpr std::chrono::seconds kPatience{120};

  /// `arguments` starts with the path of the program.
  explicit ChildProcess(std::vector<std::string> arguments) : ChildProcess(std::move(arguments), Options{}) {}
  ChildProcess(std::vector<std::string> arguments, const Options& options);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Does nothing once the program has ended.
  void WriteLine(std::string_view line);
  void CloseInput();

  /// None once the output has ended. Throws when the program stays silent for `kPatience`.
  std::optional<std::string> ReadLine();
  std::string ReadToEnd();

  /// Asks the program to end, as Ctrl+C would.
  void Terminate();
  /// Ends it at once, as a crash would.
  void Kill();
  /// The same once `delay` has passed, whatever this thread is busy with by then; `Wait` calls it off.
  void KillAfter(std::chrono::milliseconds delay);
  /// The exit status, or 128 plus the signal that ended the program.
  int Wait();

 private:
  bool readMore();

  pid_t id = -1;
  int input = -1;
  int output = -1;
  std::string unread;
  std::optional<int> exitStatus;
  std::jthread killer;
};
