/*
 * Starts a program with fork and execve and talks to it through a socket for its input and a pipe
 * for its output. Whatever needs memory is prepared before the fork, and the child then makes
 * system calls until the program replaces it. Output collects in `unread`, from which lines are
 * cut. The process number is valid for signals only until the program is reaped, so Wait and
 * WaitAtMost stop the killer thread before reaping and keep the exit status, which Kill and
 * Terminate check first.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Passes the result through, or throws with errno when it is negative, as these calls report
// failure.
int Checked(int result, const char* call) {
  if (result < 0) {
    throw std::system_error(errno, std::generic_category(), call);
  }
  return result;
}

// The pointers lead into `texts`, which must outlive them and stay unchanged. The closing null
// marks the end of the list for execve.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

// An addition replaces an inherited entry of the same name: with "PATH" added, the inherited
// "PATH=/bin" is left out, so no name appears twice.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& additions) {
  std::vector<std::string> entries;
  for (char** inherited = environ; *inherited != nullptr; ++inherited) {
    const std::string entry = *inherited;
    if (!additions.contains(entry.substr(0, entry.find('=')))) {
      entries.push_back(entry);
    }
  }
  for (const auto& [name, value] : additions) {
    entries.push_back(name + "=" + value);
  }
  return entries;
}

// What follows runs in the child between fork and exec, so it makes system calls only.

bool WriteTo(const char* file, const std::string& text) {
  const int descriptor = open(file, O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  // Written in a single call because the kernel takes a user or group map in one write and refuses
  // a second.
  const bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(descriptor);
  return written;
}

/// Maps the user and group of the test to root of the new user namespace.
bool EnterOwnNamespaces(const std::string& userMap, const std::string& groupMap) {
  // The order counts. The new user namespace gives the rights needed for the mount namespace and
  // the mount call, and without privilege the kernel refuses a group map until setgroups is
  // denied.
  return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteTo("/proc/self/setgroups", "deny") &&
         WriteTo("/proc/self/uid_map", userMap) && WriteTo("/proc/self/gid_map", groupMap) &&
         // Nothing mounted here may reach the system's own namespace.
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool Join(const std::string& namespaceFile, int type) {
  const int descriptor = open(namespaceFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  // Passing the type makes the call fail if the file belongs to another kind of namespace.
  const bool joined = setns(descriptor, type) == 0;
  close(descriptor);
  return joined;
}

/// Joining a mount namespace moves the working folder to its root, so it is set again.
bool JoinNamespaces(const std::string& users, const std::string& mounts, const std::string& workingFolder) {
  // The user namespace comes first, as joining it gives the right to join the mount namespace.
  return Join(users, CLONE_NEWUSER) && Join(mounts, CLONE_NEWNS) && chdir(workingFolder.c_str()) == 0;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, const Options& options) {
  // Built before the fork, because another thread may hold the allocator's lock at that moment,
  // and a child that allocates would then wait for it for ever.
  std::vector<std::string> environment = EnvironmentWith(options.environment);
  const std::vector<char*> argumentPointers = PointersTo(arguments);
  const std::vector<char*> environmentPointers = PointersTo(environment);
  // Id inside, id outside, count: user 1000 gives "0 1000 1".
  const std::string userMap = "0 " + std::to_string(geteuid()) + " 1";
  const std::string groupMap = "0 " + std::to_string(getegid()) + " 1";
  const std::string namespaces = "/proc/" + std::to_string(options.namespacesOf) + "/ns/";
  const std::string users = namespaces + "user";
  const std::string mounts = namespaces + "mnt";
  const std::string workingFolder = std::filesystem::current_path();

  // The input is a socket because, unlike a pipe, it can be written without risking SIGPIPE.
  std::array<int, 2> toChild{};
  std::array<int, 2> fromChild{};
  // Close-on-exec keeps these ends out of other programs the test starts. One that inherited the
  // writing end of the output would keep it from ending. The copies made by dup2 lack the flag and
  // so reach the program.
  Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, toChild.data()), "socketpair");
  Checked(pipe2(fromChild.data(), O_CLOEXEC), "pipe2");

  id = Checked(fork(), "fork");
  if (id == 0) {
    // Linux sends this signal when the thread that forked ends, so that thread has to live as long
    // as the program is needed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    if (options.captureErrors) {
      dup2(fromChild[1], STDERR_FILENO);
    }
    if ((options.ownNamespaces && !EnterOwnNamespaces(userMap, groupMap)) ||
        (options.namespacesOf != 0 && !JoinNamespaces(users, mounts, workingFolder))) {
      // Leaves without exit handlers or flushing, since the buffers copied from the test would
      // otherwise be written twice.
      _exit(127);
    }
    execve(argumentPointers[0], argumentPointers.data(), environmentPointers.data());
    // Reached only if execve failed. The caller sees 127, the same status as for failed
    // namespaces.
    _exit(127);
  }
  // The parent must give up the child's ends. While it held the writing end of the pipe, reading
  // would never come to an end.
  close(toChild[0]);
  close(fromChild[1]);
  input = toChild[1];
  output = fromChild[0];
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : id(std::exchange(other.id, -1)),
      input(std::exchange(other.input, -1)),
      output(std::exchange(other.output, -1)),
      unread(std::move(other.unread)),
      exitStatus(other.exitStatus),
      killer(std::move(other.killer)) {}

ChildProcess::~ChildProcess() {
  // Moved from: the program and both descriptors belong to another object. Otherwise Kill also
  // reaps, so no zombie is left.
  if (id < 0) return;
  Kill();
  CloseInput();
  close(output);
}

void ChildProcess::WriteLine(std::string_view line) {
  const std::string text = std::string(line) + '\n';
  // Once the program has gone, MSG_NOSIGNAL turns the signal into an error, which is ignored.
  send(input, text.data(), text.size(), MSG_NOSIGNAL);
}

void ChildProcess::CloseInput() {
  if (input < 0) return;
  // Set to -1 so that the destructor, or a second call, does not close a descriptor that has been
  // given the same number since.
  close(std::exchange(input, -1));
}

std::optional<std::string> ChildProcess::ReadLine() {
  // With "ab\ncd" unread, the first call returns "ab" and keeps "cd". If the output then ends, the
  // next call returns "cd" although no line break follows, and the one after that returns none.
  while (unread.find('\n') == std::string::npos) {
    if (!readMore()) {
      return unread.empty() ? std::nullopt : std::optional(std::exchange(unread, {}));
    }
  }
  std::string line = unread.substr(0, unread.find('\n'));
  unread.erase(0, line.size() + 1);
  return line;
}

std::string ChildProcess::ReadToEnd() {
  while (readMore()) {
  }
  return std::exchange(unread, {});
}

void ChildProcess::Kill() {
  if (id < 0 || exitStatus) return;
  kill(id, SIGKILL);
  Wait();
}

void ChildProcess::KillAfter(std::chrono::milliseconds delay) {
  if (id < 0) return;
  // The number, not this object, which may move meanwhile.
  killer = std::jthread([program = id, delay](const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any calledOff;
    std::unique_lock lock(mutex);
    calledOff.wait_for(lock, stop, delay, [] { return false; });
    if (!stop.stop_requested()) kill(program, SIGKILL);
  });
}

void ChildProcess::Terminate() {
  if (id < 0 || exitStatus) return;
  // Only asks. The program may go on for a while, and Wait is still needed for its status.
  kill(id, SIGTERM);
}

int ChildProcess::Wait() {
  // Waiting for -1 would reap whichever child ends first.
  if (id < 0) throw std::logic_error("This process has moved to another ChildProcess.");
  // Once the program is reaped its number may be given to another.
  killer = {};
  if (!exitStatus) {
    int status = 0;
    waitpid(id, &status, 0);
    // A program killed by SIGKILL, signal 9, gives 137. The status is kept, because a process can
    // be reaped only once.
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *exitStatus;
}

std::optional<int> ChildProcess::WaitAtMost(std::chrono::milliseconds patience) {
  if (id < 0) throw std::logic_error("This process has moved to another ChildProcess.");
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  while (!exitStatus) {
    // Seen ended but not yet reaped, so that a pending kill is called off while the number is still its own.
    siginfo_t ended{};
    // WNOWAIT leaves the ended program unreaped, which reserves its number. With WNOHANG the call
    // also returns 0 when nothing has ended, so the process number filled in has to be checked
    // too.
    if (waitid(P_PID, static_cast<id_t>(id), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        ended.si_pid == id) {
      killer = {};
      int status = 0;
      waitpid(id, &status, 0);
      exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (std::chrono::steady_clock::now() >= giveUp) {
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return exitStatus;
}

bool ChildProcess::readMore() {
  pollfd waiting{.fd = output, .events = POLLIN, .revents = 0};
  // The patience starts afresh with each block, so a program that keeps writing may take longer in
  // all.
  const auto patience = static_cast<int>(std::chrono::milliseconds(kPatience).count());
  if (Checked(poll(&waiting, 1, patience), "poll") == 0) {
    throw std::runtime_error("The child process has stopped answering.");
  }
  std::array<char, 4096> block{};
  const ssize_t count = read(output, block.data(), block.size());
  // The end of the output and a failed read are treated alike: nothing more will come.
  if (count <= 0) return false;
  unread.append(block.data(), static_cast<std::size_t>(count));
  return true;
}
