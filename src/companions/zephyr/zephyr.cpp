/*
 * Builds the companion's scene and registers its screens. BuildScene hands the look and the merged
 * prompts to the shared companion builder, then hangs the data section and the playmat on what it
 * returns. Register covers the same groups of screens as Prompts, so a new group needs an entry in
 * both.
 */
#include "companions/zephyr/zephyr.h"

#include "companions/framework/screens/scene.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "companions/zephyr/screens/look.h"
#include "companions/zephyr/screens/playmat.h"
#include "companions/zephyr/screens/zephyr_screens.h"

namespace zephyr {
namespace {

shell::PromptTable Prompts() {
  shell::PromptTable table("zephyr");
  AddPlaymatPrompts(table);
  AddFrontendPrompts(table);
  AddWizardPrompts(table);
  AddRoundPrompts(table);
  AddBlitzPrompts(table);
  AddUtilityPrompts(table);
  return table;
}

}  // namespace

void BuildScene(SceneObject& scene) {
  // The pile viewer is a menu, and opens over the playmat's controls, which have no scope.
  const auto companion = companions::BuildCompanionScene<ZephyrScreenController>(
      scene, kLook, Prompts(), shell::Unscoped::BehindMenus);
  companion.AddSection<ZephyrCompanionsSection>(companion.controllers.AddComponent<ZephyrDataController>());
  // Comes last because the animator slot belongs to the screen controller that BuildCompanionScene
  // has just made.
  companion.screen.rootAnimator = BuildPlaymat(scene);
}

void Register() {
  RegisterPlaymatScreens();
  RegisterFrontendScreens();
  RegisterWizardScreens();
  RegisterRoundScreens();
  RegisterBlitzScreens();
  RegisterUtilityScreens();
}

}  // namespace zephyr
