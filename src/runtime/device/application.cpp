/*
 * Keeps the app's own state in one shared object and answers questions about paths, platform and
 * network from the installed device, so those need `Device::Install` first. The device reports
 * changes through the Notify functions, which update the state before they tell components and
 * listeners. Quitting asks the listeners first, then sets a flag that is not cleared here, tells
 * everyone and saves the preferences.
 */
#include "runtime/device/application.h"

#include <optional>
#include <utility>

#include "runtime/core/log.h"
#include "runtime/core/statics.h"
#include "runtime/device/device.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/world.h"

namespace runtime::Application {
namespace {

struct State {
  Product product;
  std::optional<std::filesystem::path> configPath;
  bool focused = true;
  bool paused = false;
  bool quit = false;
  std::string deepLink;

  Event<QuitRequest&> wantsToQuit;
  Event<> quitting;
  Event<bool> focusChanged;
  Event<bool> pauseChanged;
  Event<> lowMemory;
  Event<const std::string&> deepLinkActivated;
};

State& state() { return Static<State>(); }

// Calls one member function on the components that the world's broadcast reaches. The hook and its
// arguments are captured by value.
template <class Hook, class... Arguments>
void tellComponents(Hook hook, Arguments... arguments) {
  World::Get().Broadcast([=](Component& component) { (component.*hook)(arguments...); });
}

}  // namespace

const Product& ProductInfo() { return state().product; }
void SetProductInfo(Product product) { state().product = std::move(product); }

const std::filesystem::path& PersistentDataPath() { return Device::Current().folders.data; }
const std::filesystem::path& TemporaryCachePath() { return Device::Current().folders.cache; }
const std::filesystem::path& AssetsPath() { return Device::Current().folders.assets; }
// The default path is built even when another has been set, so this throws without an installed
// device in either case.
std::filesystem::path ConfigPath() { return state().configPath.value_or(AssetsPath() / "game.cfg"); }
void SetConfigPath(std::filesystem::path file) { state().configPath = std::move(file); }

const SystemInfo& System() { return Device::Current().system; }
RuntimePlatform Platform() { return System().platform; }
SystemLanguage Language() { return System().language; }

bool IsEditor() {
  using enum RuntimePlatform;
  return Platform() == OSXEditor || Platform() == WindowsEditor || Platform() == LinuxEditor;
}

bool IsMobilePlatform() { return System().Type() == DeviceType::Handheld; }
bool IsConsolePlatform() { return System().Type() == DeviceType::Console; }
bool HasMouse() { return System().Type() == DeviceType::Desktop; }

NetworkReachability InternetReachability() { return Device::Current().Reachability(); }
void OpenUrl(const std::string& url) { Device::Current().OpenUrl(url); }

Event<QuitRequest&>& WantsToQuit() { return state().wantsToQuit; }
Event<>& Quitting() { return state().quitting; }

void Quit() {
  if (HasQuit()) return;
  QuitRequest request;
  // The request lives outside the guarded call, so a veto given before some listener throws still
  // counts.
  RunLogged([&] { WantsToQuit().Invoke(request); });
  // A listener that called `Quit` itself may have completed the whole sequence by now; going on
  // would tell the components and raise `Quitting` a second time.
  if (request.IsVetoed() || HasQuit()) return;

  // Set before anyone is told, so that a hook or listener that calls `Quit` again returns at once.
  state().quit = true;
  tellComponents(&Component::OnApplicationQuit);
  RunLogged([] { Quitting().Invoke(); });
  // Comes last, so that preferences changed by the hooks and listeners above are saved too.
  Preferences::Save();
}

bool HasQuit() { return state().quit; }

bool IsFocused() { return state().focused; }
bool IsPaused() { return state().paused; }
Event<bool>& FocusChanged() { return state().focusChanged; }
Event<bool>& PauseChanged() { return state().pauseChanged; }
Event<>& LowMemory() { return state().lowMemory; }

Event<const std::string&>& DeepLinkActivated() { return state().deepLinkActivated; }
const std::string& DeepLink() { return state().deepLink; }

void NotifyFocus(bool focused) {
  // Stores the new value first, so listeners that ask `IsFocused` see it, and drops a repeated
  // report. The state starts as focused, so a first report of true tells nobody.
  if (std::exchange(state().focused, focused) == focused) return;
  tellComponents(&Component::OnApplicationFocus, focused);
  RunLogged([focused] { FocusChanged().Invoke(focused); });
}

void NotifyPause(bool paused) {
  if (std::exchange(state().paused, paused) == paused) return;
  tellComponents(&Component::OnApplicationPause, paused);
  RunLogged([paused] { PauseChanged().Invoke(paused); });
  // A paused app may be ended without further notice.
  if (paused) {
    Preferences::Save();
  }
}

void NotifyLowMemory() {
  RunLogged([] { LowMemory().Invoke(); });
}

void NotifyDeepLink(std::string url) {
  // Nothing is compared here: the same link arriving twice raises the event twice. Listeners get
  // the local string, which stays unchanged even if one of them causes another link to be stored.
  state().deepLink = url;
  RunLogged([&] { DeepLinkActivated().Invoke(url); });
}

}  // namespace runtime::Application
