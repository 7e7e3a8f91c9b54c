/*
 * Fills the registries that start-up needs before it can load a scene: first the modules' own,
 * then the table from scene names to the functions that build them. NeedsStartup then tells
 * start-up whether the requested scene can be loaded at once or has to wait behind Main.
 */
#include "app/registrations.h"

#include <algorithm>
#include <array>

#include "app/command_line.h"
#include "app/main_scene.h"
#include "app/showroom.h"
#include "companions/barrow/barrow.h"
#include "companions/barrowcrypts/barrowcrypts.h"
#include "companions/framework/framework.h"
#include "companions/tamarind/tamarind.h"
#include "companions/zephyr/zephyr.h"
#include "content/content.h"
#include "hub/hub.h"
#include "lobby/lobby.h"
#include "online/online.h"
#include "runtime/scene/scenes.h"
#include "shell/lodge_scenes.h"
#include "shell/scenes/scene_names.h"
#include "shell/screens/debug_panels.h"
#include "shell/shell.h"
#include "storage/account/account_messages.h"
#include "theme/screen_registry.h"
#include "theme/theme.h"

namespace app {

void RegisterModules() {
  theme::Register();
  content::Register();
  RegisterAccountMessages();
  shell::Register();
  online::Register();
  lobby::Register();
  hub::Register();
  companions::Register();
  zephyr::Register();
  barrow::Register();
  tamarind::Register();
  crypts::Register();
}

void RegisterScenes() {
  using runtime::Scenes::Register;
  Register(kObbLoaderScene, BuildObbLoader);
  Register(SceneNames::Main, BuildMain);
  Register(SceneNames::Loading, BuildLoading);
  Register(LodgeScenes().Splash, BuildSplash);
  Register(zephyr::kSceneName, zephyr::BuildScene);
  Register(barrow::kSceneName, barrow::BuildScene);
  Register(barrow::kAdriftSceneName, barrow::BuildAdriftScene);
  Register(tamarind::kSceneName, tamarind::BuildScene);
  Register(crypts::kSceneName, crypts::BuildScene);
  Register("Showroom", BuildShowroom);
  Register("Gallery", BuildGallery);
  Register("Console", shell::BuildConsoleScene);
}

// A name outside the list counts as needing start-up, even an unregistered one, which leads
// start-up to check that the scene exists. "barrow" gives true, so Main loads first; "Showroom"
// gives false and is loaded directly.
bool NeedsStartup(const std::string& scene) {
  // Keep the count equal to the entries: a spare element would be an empty view, which an empty
  // name would match.
  static constexpr std::array<std::string_view, 5> kSelfSufficient{
      kObbLoaderScene, SceneNames::Main, "Showroom", "Gallery", theme::Screens::kPreviewScene};
  return std::ranges::find(kSelfSufficient, scene) == kSelfSufficient.end();
}

}  // namespace app
