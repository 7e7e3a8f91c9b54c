#include "companions/barrow/views/landing.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/board_generator.h"
#include "companions/barrow/views/campaign.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/roster.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/framework/services/volume_settings.h"
#include "content/analytics/analytics_manager.h"
#include "content/analytics/hub_events.h"
#include "foundation/commands/command_executor.h"
#include "runtime/device/application.h"
#include "runtime/scene/scenes.h"
#include "shell/lodge_scenes.h"
#include "shell/scenes/change_scene.h"

namespace barrow {
namespace {

void Select(int expansionIndex) {
  BarrowDataManager& data = BarrowDataManager::Get();
  const auto& expansions = data.Content().expansions;
  if (expansionIndex < 0 || expansionIndex >= std::ssize(expansions)) {
    Log::Error(fmt::format("[BarrowLandingScreen] There is no expansion {}.", expansionIndex));
    return;
  }
  data.SetExpansion(expansions[expansionIndex]);
}

void ShowPlayerSelect(GameMode mode) {
  BarrowDataManager::Get().currentMode = mode;
  BarrowScreenController& screen = BarrowScreenController::Get();
  screen.Show<BarrowPlayerSelect>(screen.playerSelectName);
}

void ShowCampaignSelect() {
  BarrowDataManager::Get().currentMode = GameMode::SoloCampaign;
  BarrowScreenController& screen = BarrowScreenController::Get();
  screen.Show<BarrowCampaignSelect>(screen.campaignSelectViewName);
}

}  // namespace

void BarrowLandingScreen::gotoCampaignSelect(int expansionIndex) {
  Select(expansionIndex);
  ShowCampaignSelect();
}

void BarrowLandingScreen::gotoModeSelect(int expansionIndex) {
  Select(expansionIndex);
  BarrowScreenController& screen = BarrowScreenController::Get();
  screen.Show<BarrowModeSelect>(screen.selectModeViewName);
}

void BarrowLandingScreen::gotoBoardGenerator(int expansionIndex) {
  Select(expansionIndex);
  BarrowScreenController& screen = BarrowScreenController::Get();
  screen.Show<BoardGeneratorView>(screen.boardGeneratorViewName);
}

void BarrowLandingScreen::gotoPlayerSelect() {
  BarrowScreenController& screen = BarrowScreenController::Get();
  screen.Show<BarrowPlayerSelect>(screen.playerSelectName);
}

void BarrowLandingScreen::gotoRoster() {
  BarrowScreenController& screen = BarrowScreenController::Get();
  screen.Show<RosterScreen>(screen.rosterName);
}

void BarrowLandingScreen::gotoWebSite() { runtime::Application::OpenUrl(webSiteURL); }

void BarrowLandingScreen::openSettings() {
  BarrowScreenController& screen = BarrowScreenController::Get();
  screen.ShowPopup<companions::SettingsDialog>(screen.settingsDialogName);
}

void BarrowLandingScreen::goBack() {
  const std::string game = runtime::Scenes::ActiveName() == "barrow" ? "Barrow" : "BarrowAdrift";
  qiv::analytics::AnalyticsManager::LogAnalyticsMessage(
      std::make_shared<ldg::analytics::LDGAnalyticsReturnFromOfflineGame>(game));
  // On the command executor, which waits for the scene change to be endorsed and for memory to be freed.
  hfi::core::commands::CommandExecutor::Get().Execute(Make<ChangeScene>(LodgeScenes().Shelf));
}

void BarrowModeSelect::playMulti() { ShowPlayerSelect(GameMode::Multiplayer); }

void BarrowModeSelect::playSolo() { ShowPlayerSelect(GameMode::Solo); }

void BarrowModeSelect::gotoCampaignSelect() { ShowCampaignSelect(); }

void BarrowModeSelect::goBack() { BarrowScreenController::Get().ShowLanding(); }

}  // namespace barrow
