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
    /// Starts the program as root of a user namespace of its own, with a mount namespace of its own, so that
    /// it may mount what only it and the programs started in its namespaces see. This needs no privilege
    /// where the system allows such namespaces; where it does not, the program ends at once with 127.
    bool ownNamespaces = false;
    /// Starts the program in the user and mount namespaces of this process, such as one started with
    /// `ownNamespaces`, in the test's working folder.
    pid_t namespacesOf = 0;
  };

  /// Long enough for a busy machine; only a failing test waits this long.
  static constexpr std::chrono::seconds kPatience{120};

  /// `arguments` starts with the path of the program.
  explicit ChildProcess(std::vector<std::string> arguments) : ChildProcess(std::move(arguments), Options{}) {}
  ChildProcess(std::vector<std::string> arguments, const Options& options);
  /// The program, its pipes and a pending `KillAfter` move along; the object moved from owns nothing, and
  /// ending it leaves the program be.
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&&) = delete;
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
  /// The same, if the program ends within `patience`; a pending `KillAfter` stays as it was while it runs.
  std::optional<int> WaitAtMost(std::chrono::milliseconds patience);

  /// -1 once moved from.
  pid_t Id() const { return id; }

 private:
  bool readMore();

  pid_t id = -1;
  int input = -1;
  int output = -1;
  std::string unread;
  std::optional<int> exitStatus;
  std::jthread killer;
};
