/*
 * Assembles the Tamarind companion's scene. The shared builder gets the look and one prompt table,
 * filled in turn by landing, campaign, board and scoring; the game's own controllers, companions
 * section and chapter backgrounds are then attached to what it returns.
 */
#include "companions/tamarind/tamarind.h"

#include "companions/framework/screens/scene.h"
#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "companions/tamarind/scores/score_data_controller.h"
#include "companions/tamarind/screens/look.h"
#include "companions/tamarind/screens/screens.h"

namespace tamarind {
namespace {

shell::PromptTable Prompts() {
  shell::PromptTable table("tamarind");
  AddLandingPrompts(table);
  AddCampaignPrompts(table);
  AddBoardPrompts(table);
  AddScoringPrompts(table);
  return table;
}

}  // namespace

void BuildScene(SceneObject& scene) {
  const auto companion = companions::BuildCompanionScene<TMDScreenController>(scene, kLook, Prompts());
  auto& campaign = companion.controllers.AddComponent<TMDCampaignDataController>();
  auto& scores = companion.controllers.AddComponent<TMDScoreDataController>();
  auto& data = companion.controllers.AddComponent<TMDDataController>();
  // The campaign and score controllers are created first because the data controller is handed
  // references to both here, and the companions section also needs the campaign one.
  data.campaignDataController = campaign;
  data.scoreDataController = scores;
  companion.AddSection<TMDCompanionsSection>(campaign);

  auto& backgrounds = companion.backdrop.Stack().Named("ChapterBackgrounds").Add<TMDBackgroundInstantiator>();
  BuildBackgrounds(companion.backdrop, backgrounds);
  companion.screen.backgroundInstantiator = backgrounds;
}

}  // namespace tamarind
