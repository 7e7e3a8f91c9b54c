/*
 * Enters the hub's box templates, scenes, splash and other screens in their registries.
 */
#include "hub/hub.h"

#include "hub/screens/landing_scene.h"
#include "hub/screens/lobby_previews.h"
#include "hub/screens/news/news_section.h"
#include "hub/screens/previews.h"
#include "hub/screens/room/boxes.h"
#include "hub/screens/shelf_scene.h"
#include "hub/screens/splash.h"
#include "runtime/scene/scenes.h"
#include "shell/lodge_scenes.h"
#include "theme/screen_registry.h"

namespace hub {

namespace {

/// One layout serves every device.
void RegisterForEachDevice(const std::string& name, const runtime::SceneBuilder& build) {
  runtime::Scenes::Register(LodgeSceneNames::WithPhoneExtension(name), build);
  runtime::Scenes::Register(LodgeSceneNames::WithTabletExtension(name), build);
  runtime::Scenes::Register(LodgeSceneNames::WithDesktopExtension(name), build);
}

// Makes eight registrations: three each for the shelf and the companions scene, one per kind of
// device, and one each for the lobby and the landing scene.
void RegisterScenes() {
  const LodgeSceneNames names;
  RegisterForEachDevice(names.Shelf, BuildShelfScene);
  RegisterForEachDevice(names.Companions, BuildCompanionsScene);
  // The lobby and the landing scene go in under the bare name, with no device extension.
  runtime::Scenes::Register(names.Lobby, BuildLobbyScene);
  runtime::Scenes::Register(names.Landing, BuildLandingScene);
}

}  // namespace

void Register() {
  room::RegisterBoxTemplates();
  RegisterScenes();
  theme::Screens::Register("hub/Splash", BuildSplash);
  RegisterHubScreens();
  RegisterLobbyPreviews();
  RegisterNews();
}

}  // namespace hub
