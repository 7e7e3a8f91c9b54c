/*
 * Puts together the companion scene in two editions from one template, whose flag picks the look,
 * the scene name, the data edition and the start component. Build first lets the shared framework
 * make the screen, the controllers' object and the view stack, then fills in what belongs to this
 * game: the data manager, the functions that build its views, and the status icons. The two public
 * functions just choose the flag.
 */
#include "companions/barrow/barrow.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/opening_crawl.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/framework/screens/scene.h"
#include "companions/framework/screens/shared_screens.h"
#include "companions/framework/views/managers.h"

namespace barrow {
namespace {

using theme::Tone;

template <bool kAdrift>
void Build(SceneObject& scene) {
  const companions::Look& look = kAdrift ? kAdriftLook : kBarrowLook;
  const auto companion =
      companions::BuildCompanionScene<BarrowScreenController>(scene, look, shell::PromptTable(look.alias));
  companion.AddSection<BarrowCompanionsSection>().sceneName = kAdrift ? kAdriftSceneName : kSceneName;
  companions::Managers& managers = companions::BuildViewStack(scene, companion.screen, look);
  managers.cdm =
      companion.controllers.AddComponent<BarrowDataManager>(kAdrift ? kAdriftEdition : kBarrowEdition);

  BarrowScreenController& screen = companion.screen;
  // These fields receive functions, not finished views, so assigning them builds nothing yet.
  // Landing, player select and roster differ by edition; the other builders are the same for both.
  screen.landingName = BuildLanding<kAdrift>;
  screen.selectModeViewName = BuildModeSelect;
  screen.playerSelectName = BuildPlayerSelect<kAdrift>;
  screen.selectPlayerViewName = BuildSelectPlayer;
  screen.createNewPlayerViewName = BuildCreateNewPlayer;
  screen.rosterName = BuildRoster<kAdrift>;
  screen.boardGeneratorViewName = BuildBoardGenerator;
  screen.gameplayMultiplayerName = BuildMultiplayerGameplay;
  screen.gameplaySoloName = BuildSoloGameplay;
  screen.statusDialogName = BuildStatusDialog;
  screen.artifactDialogName = BuildArtifactDialog;
  screen.keypadDialogName = BuildKeypadDialog;
  screen.settingsDialogName = companions::BuildSettingsDialog;
  screen.campaignSelectViewName = BuildCampaignSelect;
  screen.campaignViewName = BuildCampaignView;
  screen.campaignMessageName = BuildCampaignMessage;
  screen.selectAllyDialogName = BuildSelectAlly;
  screen.campaignOptionsMenuName = BuildCampaignOptions;
  screen.gameplaySoloCampaignName = BuildCampaignGameplay;
  // Surfaced and Escaped share a tone, as do Lost and Captured, so the icon is what tells them
  // apart.
  screen.statusIcons = {{PlayerStatus::Unknown, "help", Tone::Muted},
                        {PlayerStatus::Lost, "sentiment_very_dissatisfied", Tone::Bad},
                        {PlayerStatus::Surfaced, "wb_twilight", Tone::Good},
                        {PlayerStatus::Escaped, "directions_run", Tone::Good},
                        {PlayerStatus::Captured, "lock", Tone::Bad}};
  AddCrawlMusic(kAdrift);
  // The two components are different types, so the choice is made while compiling, and each
  // edition holds just its own.
  if constexpr (kAdrift) {
    screen.sceneInit = companion.controllers.AddComponent<BarrowAdriftSceneInit>();
  } else {
    screen.sceneInit = companion.controllers.AddComponent<BarrowSceneInit>();
  }
}

}  // namespace

void BuildScene(SceneObject& scene) { Build<false>(scene); }

void BuildAdriftScene(SceneObject& scene) { Build<true>(scene); }

}  // namespace barrow
