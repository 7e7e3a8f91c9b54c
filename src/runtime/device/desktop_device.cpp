#include "runtime/device/desktop_device.h"

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "runtime/core/format.h"
#include "runtime/core/guid.h"
#include "runtime/core/log.h"
#include "runtime/core/scope_exit.h"
#include "runtime/core/time.h"
#include "runtime/core/unicode.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "game-lodge";
constexpr double kReachabilityLifeSeconds = 1;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

fs::path UserFolder(const char* variable, const fs::path& belowHome) {
  const fs::path named = Environment(variable);
  return (named.is_absolute() ? named : Environment("HOME") / belowHome) / kFolderName;
}

SystemLanguage UserLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string name = Environment(variable); !name.empty()) return LanguageOfLocale(name);
  }
  return SystemLanguage::English;
}

/// What follows `label` and its colon on the first line of the file that starts with it.
std::string Field(const fs::path& file, std::string_view label = {}) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(label)) {
      return std::string(unicode::Trim(line.substr(label.empty() ? 0 : line.find(':') + 1)));
    }
  }
  return {};
}

std::uint64_t NumberField(const fs::path& file, std::string_view label = {}) {
  return std::strtoull(Field(file, label).c_str(), nullptr, 10);
}

int ProcessorMegahertz() {
  const std::uint64_t kilohertz = NumberField("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  return static_cast<int>(kilohertz != 0 ? kilohertz / 1000 : NumberField("/proc/cpuinfo", "cpu MHz"));
}

/// The machine's own id must not leave it, so this is a hash that is of no use to other programs.
std::string DeviceIdentifier() {
  const std::string machine = Field("/etc/machine-id");
  if (machine.empty()) return Guid::NewGuid().ToString();
  const boost::uuids::name_generator_sha1 hash(boost::uuids::ns::oid());
  return boost::uuids::to_string(hash(std::string(kFolderName) + machine));
}

SystemInfo ThisSystem() {
  utsname names{};
  uname(&names);
  const std::string model = Field("/sys/class/dmi/id/product_name");
  return {.language = UserLanguage(),
          .deviceModel = model.empty() ? "PC" : model,
          .deviceName = names.nodename,
          .deviceUniqueIdentifier = DeviceIdentifier(),
          .operatingSystem = Format("{0} {1} {2}", names.sysname, names.release, names.machine),
          .processorType = Field("/proc/cpuinfo", "model name"),
          .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
          .processorMegahertz = ProcessorMegahertz(),
          .memoryMegabytes = static_cast<int>(NumberField("/proc/meminfo", "MemTotal") / 1024)};
}

bool AnyInterfaceIsUp() {
  ifaddrs* interfaces = nullptr;
  // Where the list is withheld, let the requests find out.
  if (getifaddrs(&interfaces) != 0) return true;
  const ScopeExit release([interfaces] { freeifaddrs(interfaces); });
  for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    if ((entry->ifa_flags & IFF_UP) != 0) return true;
  }
  return false;
}

/// Without a scheme, the opener would take an address for an option or a local file.
bool HasScheme(std::string_view url) {
  const std::size_t end =
      url.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.");
  return end != std::string_view::npos && url[end] == ':' &&
         std::isalpha(static_cast<unsigned char>(url.front())) != 0;
}

void StartOpener(std::string target) {
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};
  // The opener repeats an address that it cannot open on its output, which is our log, and the addresses that
  // start a game carry the player's token.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  const ScopeExit release([&quiet] { posix_spawn_file_actions_destroy(&quiet); });
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program.c_str(), &quiet, nullptr, arguments.data(), environ)) {
    Log::Error(Format("Could not start {0}: {1}", program, std::generic_category().message(error)));
    return;
  }
  // The opener may live as long as the browser that it starts, so nobody waits for this thread.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

DesktopDevice::DesktopDevice(const std::optional<fs::path>& dataFolder) {
  if (dataFolder) {
    // A trailing separator would make the folder its own parent.
    folders.data = (fs::absolute(*dataFolder) / "").lexically_normal().parent_path();
    folders.cache = folders.data / "cache";
    folders.namedByUser = true;
  } else {
    folders.data = UserFolder("XDG_DATA_HOME", ".local/share") / "data";
    folders.cache = UserFolder("XDG_CACHE_HOME", ".cache") / "cache";
  }
  folders.assets = PackagedAssetsFolder();
  system = ThisSystem();
}

NetworkReachability DesktopDevice::Reachability() const {
  // Sessions ask in every frame.
  if (const double now = Time::RealtimeSinceStartup(); now >= nextReachabilityCheck) {
    nextReachabilityCheck = now + kReachabilityLifeSeconds;
    reachable = AnyInterfaceIsUp();
  }
  return reachable ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

MemoryUsage DesktopDevice::Memory() const {
  return {.usedBytes = NumberField("/proc/self/status", "VmRSS") * 1024,
          .freeBytes = NumberField("/proc/meminfo", "MemAvailable") * 1024};
}

void DesktopDevice::OpenUrl(const std::string& url) {
  if (!HasScheme(url)) {
    // The address stays out of the log: those that start a game carry a token.
    Log::Error("Refused to open an address without a scheme.");
    return;
  }
  StartOpener(url);
}

void DesktopDevice::Share(const ShareRequest& request) {
  SetClipboardText(request.text);
  if (!request.image.empty()) {
    StartOpener(fs::absolute(request.image));
  }
}

fs::path PackagedAssetsFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / kFolderName;
}

}  // namespace runtime
