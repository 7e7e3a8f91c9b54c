#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "runtime/device/device_info.h"

namespace app {

enum class DeviceClass { Desktop, Tablet, Phone };

enum class Program {
  /// `lodge`, for players.
  Window,
  /// `lodge-drive`, which takes a few options more.
  Drive,
};

/// Where Android starts unless told otherwise.
inline constexpr char kObbLoaderScene[] = "ObbLoader";

struct Options {
  std::optional<std::filesystem::path> dataFolder;
  std::optional<std::filesystem::path> configFile;
  std::optional<runtime::Resolution> size;
  DeviceClass deviceClass = DeviceClass::Desktop;
  std::string firstScene = "Main";
  /// A launcher's sign-in, still encoded.
  std::string platformToken;
  /// A link that the app is opened with.
  std::optional<std::string> link;

  /// For the drive tool only.
  std::optional<std::uint64_t> seed;
  bool android = false;
  runtime::SystemLanguage language = runtime::SystemLanguage::English;
  std::optional<std::filesystem::path> assetsFolder;
  /// Frames keep to the wall clock, as in the window, instead of running as fast as they can.
  bool realTime = false;
};

/// The options or, once help, the version or a mistake has been printed, the status to exit with.
std::variant<Options, int> ParseCommandLine(Program program, int count, const char* const* arguments);

}  // namespace app
