#include "app/start.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/main_scene.h"
#include "app/product.h"
#include "app/registrations.h"
#include "engine/app/client_version.h"
#include "engine/screen/platform_util.h"
#include "hub/startup/lodge_client_version.h"
#include "platform/util/platform_util.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/audio/audio_output.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/core/exceptions.h"
#include "runtime/core/main_thread.h"
#include "runtime/device/screen.h"
#include "runtime/net/network.h"
#include "runtime/scene/scenes.h"
#include "shell/scenes/scene_names.h"
#include "storage/settings/prefs.h"
#include "storage/settings/prefs/pref_storage.h"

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
/// The setting is asked whether it was ever stored, since it lies under several keys and none is its own. The
/// window learns the display's sizes only once it is open, so the size is bounded by them in the first frame,
/// before the scene that stores the screen's settings starts.
void RestoreScreen() {
  using hfi::core::settings::playerPrefs::PrefStorage;
  const auto stored = PrefStorage<hfi::core::video::settings::ScreenSettings>::TryGet(Prefs().Screen.Key());
  if (!stored || stored->Resolution.Width <= 0 || stored->Resolution.Height <= 0) return;
  runtime::MainThread::Post([settings = *stored] {
    const ScreenResolution native = ScreenResolution::Native();
    runtime::Device::Current().SetResolution(
        std::min(settings.Resolution.Width, native.Width),
        std::min(settings.Resolution.Height, native.Height),
        settings.IsWindowed ? runtime::WindowMode::Windowed : runtime::WindowMode::FullScreen);
  });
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
  const bool startsUp = NeedsStartup(options.firstScene);
  if (startsUp && !runtime::Scenes::Exists(options.firstScene)) {
    throw runtime::ArgumentException("There is no scene named '" + options.firstScene + "'.");
  }
  if (startsUp || options.firstScene == SceneNames::Main) {
    if (options.deviceClass == DeviceClass::Desktop && !options.size) {
      RestoreScreen();
    }
    runtime::Screen::RestoreQualityLevel();
  }
  if (startsUp) {
    OpenAfterStartup(options.firstScene);
    runtime::Scenes::LoadNow(SceneNames::Main);
  } else {
    if (options.firstScene != SceneNames::Main) {
      // A scene that stands alone comes without the start-up that would set the version its screens show.
      ClientVersion::SetVersion(LodgeClientVersion::Version);
    }
    runtime::Scenes::LoadNow(options.firstScene);
  }
}

}  // namespace app
