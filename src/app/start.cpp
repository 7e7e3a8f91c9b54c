#include "app/start.h"

#include "app/main_scene.h"
#include "app/product.h"
#include "app/registrations.h"
#include "engine/screen/platform_util.h"
#include "platform/util/platform_util.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/audio/audio_output.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/core/exceptions.h"
#include "runtime/scene/scenes.h"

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

}  // namespace

void Start(const Options& options, std::shared_ptr<runtime::Device> device, Sound sound) {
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
    OpenAfterStartup(options.firstScene);
    runtime::Scenes::LoadNow("Main");
  } else {
    runtime::Scenes::LoadNow(options.firstScene);
  }
}

}  // namespace app
