#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

/// Servers know the platforms by these names and numbers.
enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  Switch = 32,
};
BOOST_DESCRIBE_ENUM(RuntimePlatform, OSXEditor, OSXPlayer, WindowsPlayer, WindowsEditor, IPhonePlayer,
                    Android, LinuxPlayer, LinuxEditor, Switch)

enum class DeviceType { Unknown, Handheld, Console, Desktop };

enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

enum class SystemLanguage {
  Unknown,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
};

std::string_view ToString(RuntimePlatform platform);
std::string_view ToString(DeviceType type);
std::string_view ToString(SystemLanguage language);

/// The language of a locale name such as "de_AT.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view localeName);

struct DeviceFolders {
  /// The app's own files, kept across updates.
  std::filesystem::path data;
  /// Files that may vanish at any time.
  std::filesystem::path cache;
  /// The read-only assets that ship with the program.
  std::filesystem::path assets;
  /// The user chose the data folder, and the cache lies inside it.
  bool namedByUser = false;
};

struct GraphicsInfo {
  std::string deviceName = "None";
  int deviceId = 0;
  int memoryMegabytes = 1024;
  int shaderLevel = 35;
  int tier = 2;
  bool multiThreaded = false;
};

/// What does not change while the app runs.
struct SystemInfo {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  SystemLanguage language = SystemLanguage::English;
  std::string deviceModel;
  std::string deviceName;
  std::string deviceUniqueIdentifier;
  std::string operatingSystem;
  std::string processorType;
  int processorCount = 0;
  int processorMegahertz = 0;
  int memoryMegabytes = 0;
  GraphicsInfo graphics;

  DeviceType Type() const;
};

struct MemoryUsage {
  /// By this process.
  std::uint64_t usedBytes = 0;
  std::uint64_t freeBytes = 0;
};

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;

  bool operator==(const Resolution&) const = default;
};

enum class WindowMode { Windowed, FullScreen };

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The orientations that automatic rotation may choose from.
struct AutoRotation {
  bool portrait = true;
  bool portraitUpsideDown = true;
  bool landscapeLeft = true;
  bool landscapeRight = true;

  bool operator==(const AutoRotation&) const = default;
};

/// Pixels at each edge of the screen that notches and system bars cover.
struct ScreenInsets {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
};

/// The area that the app draws into, in pixels.
struct DisplayInfo {
  int width = 1280;
  int height = 720;
  /// 0 when unknown.
  float dpi = 96;
  WindowMode mode = WindowMode::Windowed;
  ScreenInsets insets;
  /// The full-screen modes from small to large; the last is the native one.
  std::vector<Resolution> resolutions{{1280, 720}, {1600, 900}, {1920, 1080}};
};

/// What the app has asked of the display. The frame loop and the renderer follow it.
struct DisplaySettings {
  static constexpr int kPlatformFrameRate = -1;
  static constexpr int kHighestQuality = 2;

  int targetFrameRate = kPlatformFrameRate;
  bool verticalSync = true;
  int qualityLevel = kHighestQuality;
  bool keepAwake = false;
  bool cursorVisible = true;
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  AutoRotation autoRotation;
};

/// A mouse cursor: RGBA bytes with the top row first, and the hot spot counted from the top left.
struct CursorImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  int hotSpotX = 0;
  int hotSpotY = 0;
};

}  // namespace runtime
