/*
 * Supplies the hub's own steps of start-up: version, links, attributes, preferences and the first
 * scenes. Links must be set up before firstSceneCommand runs, because a link that started the
 * process sets the flag it reads. That routine then fits the scene names to the device, shows the
 * splash for its time, and goes on to the shelves, where the rating prompt gets its chance.
 */
#include "hub/startup/lodge_init.h"

#include "content/analytics/analytics_manager.h"
#include "content/analytics/hub_events.h"
#include "engine/app/client_version.h"
#include "engine/screen/platform_util.h"
#include "foundation/logging/debug.h"
#include "foundation/text/l.h"
#include "hub/startup/lodge_attributes.h"
#include "hub/startup/lodge_client_version.h"
#include "runtime/device/application.h"
#include "shell/app/rate_prompt_handler.h"
#include "shell/lodge_scenes.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_names.h"
#include "storage/settings/lodge_prefs.h"
#include "storage/settings/prefs.h"

namespace {

constexpr std::uint32_t kDesktopStoreId = 4'180'300'000;

// Any platform other than a phone or a tablet gets the desktop scene.
std::string WithDeviceExtension(const std::string& scene) {
  using namespace hfi::core::platformdependent;
  switch (PlatformUtil::CurrentPlatform()) {
    case QivPlatformUtil::PHONE:
      return LodgeSceneNames::WithPhoneExtension(scene);
    case QivPlatformUtil::TABLET:
      return LodgeSceneNames::WithTabletExtension(scene);
    default:
      return LodgeSceneNames::WithDesktopExtension(scene);
  }
}

}  // namespace

void LodgeInit::initClientVersion() {
  ClientVersion::SetVersion(LodgeClientVersion::Version);
  client = "ldg";
}

void LodgeInit::initDeepLinking() {
  runtime::Application::DeepLinkActivated().AddListener(this, &LodgeInit::Instance_LinkActivated);
  // The link that started the process came before anybody could listen.
  if (const std::string& link = runtime::Application::DeepLink(); !link.empty()) {
    Instance_LinkActivated(link);
  }
}

void LodgeInit::initAttributes() {
  Tessel::attributes::AttributeDefinitions::Initialize(LodgeAttributes::Definitions());
}

void LodgeInit::configureSharedPrefs() { LodgePrefs(); }

std::uint32_t LodgeInit::getSteamAppID() const { return kDesktopStoreId; }

void LodgeInit::Instance_LinkActivated(const std::string& link) {
  // The query stays out of the log: in links between the apps it carries the player's token.
  Logging::Debug::LogFormat("Instance_LinkActivated {0}", link.substr(0, link.find('?')));
  // Set both for the link that started the process and for one that arrives while it runs.
  // firstSceneCommand reads it at its beginning, so a later link no longer leads to the analytics
  // message there.
  launchedFromLink = true;
}

Routine LodgeInit::firstSceneCommand() {
  if (launchedFromLink) {
    qiv::analytics::AnalyticsManager::LogAnalyticsMessage(
        std::make_shared<ldg::analytics::LDGAnalyticsReturnedFromGame>());
  }
  // Has to come before continueToMenus, which reads the shelf's name from the same shared object.
  initPlatformScenes();
  co_yield Make<ChangeScene>(LodgeScenes().Splash, /*forced=*/true);
  co_yield WaitForSeconds(splashDuration);
  co_yield continueToMenus();
}

// Overwrites the shared names in place, so a second call would start from names that already went
// through WithDeviceExtension. The splash is left out and keeps one name on every device.
void LodgeInit::initPlatformScenes() {
  LodgeSceneNames& scenes = LodgeScenes();
  scenes.Shelf = WithDeviceExtension(scenes.Shelf);
  scenes.Companions = WithDeviceExtension(scenes.Companions);
  // The shelves are the hub's menus, to which a logout returns.
  SceneNames::Menus() = scenes.Shelf;
}

Routine LodgeInit::continueToMenus() {
  co_yield Make<ChangeScene>(LodgeScenes().Shelf, /*forced=*/true);
  tryShowRatePrompt();
}

void LodgeInit::tryShowRatePrompt() {
  namespace RatePromptHandler = hfi::core::rateprompt::RatePromptHandler;
  // The texts go in before the count, so they are in place should the new count bring up the
  // prompt.
  RatePromptHandler::SetupRatePromptText({.header = L::LT("rateprompt.header"),
                                          .body = L::LT("rateprompt.body"),
                                          .rateTheAppButton = L::LT("rateprompt.ratebutton"),
                                          .remindMeLaterButton = L::LT("rateprompt.remindbutton"),
                                          .rejectButton = L::LT("rateprompt.rejectbutton")});
  RatePromptHandler::UpdateSignificantEventCount(Prefs().SignificantEventCount);
}
