/*
 * Builds the companion's scene: the framework's common parts with the prompts of each screen
 * group, then the campaign and score controllers and a holder that links the two. Starting a
 * campaign goes through that holder to reach the score log.
 */
#include "companions/barrowcrypts/barrowcrypts.h"

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/campaign/score_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/barrowcrypts/crypts_screen_controller.h"
#include "companions/barrowcrypts/screens/look.h"
#include "companions/barrowcrypts/screens/screens.h"
#include "companions/framework/screens/scene.h"

namespace crypts {
namespace {

shell::PromptTable Prompts() {
  shell::PromptTable table("barrowcrypts");
  AddCampaignPrompts(table);
  AddSetupPrompts(table);
  AddBoardPrompts(table);
  AddEndPrompts(table);
  return table;
}

}  // namespace

void BuildScene(SceneObject& scene) {
  const auto companion = companions::BuildCompanionScene<CryptsScreenController>(scene, kLook, Prompts());
  auto& campaign = companion.controllers.AddComponent<CryptsCampaignDataController>();
  auto& scores = companion.controllers.AddComponent<CryptsScoreDataController>();
  // The holder shares an object with the campaign controller, which looks it up with GetComponent
  // when a campaign starts.
  auto& holder = companion.controllers.AddComponent<CryptsDataController>();
  holder.campaignDataController = campaign;
  holder.scoreDataController = scores;
  companion.AddSection<CryptsCompanionsSection>(campaign);
  // This has to follow the scene's construction, since the backdrop is made there.
  companion.screen.background = companion.backdrop.Object();
}

}  // namespace crypts
