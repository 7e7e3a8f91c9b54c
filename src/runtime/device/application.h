#pragma once

#include <filesystem>
#include <string>

#include "runtime/core/event.h"
#include "runtime/device/device_info.h"

/// The running app as the system sees it. Paths and system facts may be read on any thread.
namespace runtime::Application {

/// What the program says of itself; `main` fills it in.
struct Product {
  std::string name = "Application";
  /// Also the Android package name.
  std::string identifier = "app";
  std::string version = "0.0.0";
  /// False for a build that is meant for players.
  bool developmentBuild = false;
};

const Product& ProductInfo();
void SetProductInfo(Product product);

const std::filesystem::path& PersistentDataPath();
const std::filesystem::path& TemporaryCachePath();
const std::filesystem::path& AssetsPath();
/// The configuration that ships with the app: game.cfg among the assets, unless another file has been set.
std::filesystem::path ConfigPath();
void SetConfigPath(std::filesystem::path file);

const SystemInfo& System();
RuntimePlatform Platform();
SystemLanguage Language();
bool IsEditor();
bool IsMobilePlatform();
bool IsConsolePlatform();
/// Only desktops have one.
bool HasMouse();

NetworkReachability InternetReachability();
void OpenUrl(const std::string& url);

/// Handed to those who may hold up a quit. All of them are asked, also after a veto.
class QuitRequest {
 public:
  void Veto() { vetoed = true; }
  bool IsVetoed() const { return vetoed; }

 private:
  bool vetoed = false;
};

Event<QuitRequest&>& WantsToQuit();
/// Raised once, when a quit has been agreed.
Event<>& Quitting();
/// The one way out, for the app as for a closed window. Unless a `WantsToQuit` listener vetoes it, the app
/// ends after the current frame. A listener may itself call it.
void Quit();
bool HasQuit();

bool IsFocused();
bool IsPaused();
Event<bool>& FocusChanged();
Event<bool>& PauseChanged();
Event<>& LowMemory();

Event<const std::string&>& DeepLinkActivated();
/// The link that last started or activated the app; empty when there was none.
const std::string& DeepLink();

/// For the device, on the main thread. Components' hooks come first, then the events; what either throws is
/// logged.
void NotifyFocus(bool focused);
void NotifyPause(bool paused);
void NotifyLowMemory();
void NotifyDeepLink(std::string url);

}  // namespace runtime::Application
