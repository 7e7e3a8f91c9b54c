#include "app/start.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/main_scene.h"
#include "app/product.h"
#include "app/registrations.h"
#include "engine/screen/platform_util.h"
#include "platform/util/platform_util.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/audio/audio_output.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/core/exceptions.h"
#include "runtime/device/preferences.h"
#include "runtime/device/screen.h"
#include "runtime/net/network.h"
#include "runtime/scene/scenes.h"
#include "storage/settings/prefs.h"

namespace app {

namespace {

using namespace hfi::core::platformdependent;

Platform PlatformOf(DeviceClass deviceClass) {
  switch (deviceClass) {
    case DeviceClass::Phone:
      return QivPlatformUtil::PHONE;
    case DeviceClass::Tablet:
      return QivPlatformUtil::TABLET;
    case DeviceClass::Desktop:
      return QivPlatformUtil::DESKTOP;
  }
}

/// Gives the window the size and mode that it had last time. A first start leaves it as it was opened.
void RestoreScreen() {
  if (!runtime::Preferences::HasKey(Prefs().Screen.Key())) return;
  const auto stored = Prefs().Screen.Get();
  const ScreenResolution native = ScreenResolution::Native();
  if (stored.Resolution.Width <= 0 || stored.Resolution.Height <= 0) return;
  runtime::Screen::SetResolution(
      std::min(stored.Resolution.Width, native.Width), std::min(stored.Resolution.Height, native.Height),
      stored.IsWindowed ? runtime::WindowMode::Windowed : runtime::WindowMode::FullScreen);
}

/// Pictures of several megabytes are painted and dropped while the app starts, some of them on workers. Left
/// to itself, the allocator soon keeps such blocks in its heaps once they are freed, where they stay
/// resident; with a fixed threshold each goes back to the system as it is freed.
/// Smaller blocks are another matter: each picture that is drawn takes and frees the same few megabytes of
/// them, the software driver's included. The heap would hand back what is free at its top as soon as that
/// passes 128 KiB, and the next picture would take it again page by page, a fault for each page, on the
/// thread that draws; so it keeps more than a picture frees.
void SetUpTheHeap() {
#if defined(__GLIBC__)
  constexpr int kLargeBlockBytes = 256 * 1024;
  constexpr int kFreeTopKeptBytes = 16 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kFreeTopKeptBytes);
#endif
}

}  // namespace

void Start(const Options& options, std::shared_ptr<runtime::Device> device, Sound sound) {
  runtime::Network::Preload();
  SetUpTheHeap();
  runtime::Device::Install(std::move(device));
  runtime::Application::SetProductInfo(Product());
  if (options.configFile) {
    runtime::Application::SetConfigPath(*options.configFile);
  }
  hfi::core::platform::util::PlatformUtil::SetCommandLineToken(options.platformToken);
  PlatformUtil::SetCurrentPlatform(PlatformOf(options.deviceClass));
  auto output = sound == Sound::Speakers ? runtime::OpenSpeakers() : std::make_unique<runtime::AudioOutput>();
  runtime::AddStandardSounds(runtime::AudioController::Install(std::move(output)));

  RegisterModules();
  RegisterScenes();
  if (options.link) {
    runtime::Application::NotifyDeepLink(*options.link);
  }
  if (NeedsStartup(options.firstScene)) {
    if (!runtime::Scenes::Exists(options.firstScene)) {
      throw runtime::ArgumentException("There is no scene named '" + options.firstScene + "'.");
    }
    if (options.deviceClass == DeviceClass::Desktop && !options.size) {
      RestoreScreen();
    }
    OpenAfterStartup(options.firstScene);
    runtime::Scenes::LoadNow("Main");
  } else {
    runtime::Scenes::LoadNow(options.firstScene);
  }
}

}  // namespace app
