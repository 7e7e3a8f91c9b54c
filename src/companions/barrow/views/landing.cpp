/*
 * Turns the choices on the landing and mode screens into changes of screen. A chosen expansion
 * goes into the shared data manager and a chosen mode into its currentMode before the next screen
 * is shown, because the player selection reads the mode from there instead of being told it. The
 * developer shortcuts seat a game themselves, show its gameplay screen and open a view in it a
 * frame later.
 */
#include "companions/barrow/views/landing.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/board_generator.h"
#include "companions/barrow/views/campaign.h"
#include "companions/barrow/views/gameplay.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/roster.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/barrow/views/solo.h"
#include "companions/framework/services/volume_settings.h"
#include "content/analytics/analytics_manager.h"
#include "content/analytics/hub_events.h"
#include "runtime/device/application.h"
#include "runtime/input/input.h"
#include "runtime/scene/scenes.h"

namespace barrow {
namespace {

// An index outside the list is logged and leaves the earlier choice in place. With two expansions,
// 0 and 1 are taken and 2 is refused.
void Select(int expansionIndex) {
  BarrowDataManager& data = Data();
  const auto& expansions = data.Content().expansions;
  if (expansionIndex < 0 || expansionIndex >= std::ssize(expansions)) {
    Log::Error(fmt::format("[BarrowLandingScreen] There is no expansion {}.", expansionIndex));
    return;
  }
  data.SetExpansion(expansions[expansionIndex]);
}

// The mode is stored before the screen is shown, since BarrowPlayerSelect picks its texts, seats
// and start condition by it.
void ShowPlayerSelect(GameMode mode) {
  Data().currentMode = mode;
  BarrowScreenController& screen = Screen();
  screen.Show<BarrowPlayerSelect>(screen.playerSelectName);
}

void ShowCampaignSelect() {
  Data().currentMode = GameMode::SoloCampaign;
  BarrowScreenController& screen = Screen();
  screen.Show<BarrowCampaignSelect>(screen.campaignSelectViewName);
}

enum class Shortcut { Scoring, Encounter, Solo };

/// A game with that many unnamed players in the first colours.
void SeatTestGame(int numPlayers) {
  BarrowDataManager& data = Data();
  const auto& pieces = data.Content().pieces;
  std::vector<PlayerInitData> seats;
  // Stops at the shorter of the two counts, so asking for four with three pieces seats three. Each
  // seat keeps a pointer into the content's list of pieces, which must therefore stay in place
  // while the seats are used.
  for (int seat = 0; seat < numPlayers && seat < std::ssize(pieces); ++seat) {
    seats.push_back({true, &pieces[seat], data.unnamedPlayer});
  }
  data.startNewGame(seats);
}

// Takes its arguments by value, because the routine goes on after the call that made it has
// returned.
Routine RunShortcut(Shortcut shortcut, int numPlayers) {
  BarrowDataManager& data = Data();
  BarrowScreenController& screen = Screen();
  // An expansion that was chosen earlier is kept; otherwise the first one serves.
  if (!data.selectedExpansion) Select(0);
  SeatTestGame(shortcut == Shortcut::Solo ? 1 : numPlayers);
  if (shortcut == Shortcut::Solo) {
    data.currentMode = GameMode::Solo;
    const Ref<SoloGameplay> gameplay = screen.Show<SoloGameplay>(screen.gameplaySoloName);
    // Gives the new screen a frame before a view is opened in it. The reference is tested
    // afterwards, as the screen may be gone by then.
    co_yield NextFrame();
    data.InitializeSoloEncounter(data.selectedExpansion->soloEncounters.front());
    Log::Info("[BarrowLandingScreen] Initialized encounter:" +
              data.gameInProgress->soloEncounter->ToString());
    if (gameplay) gameplay->displaySoloEncounterView(nullptr);
    co_return;
  }
  data.currentMode = GameMode::Multiplayer;
  const Ref<MultiplayerGameplay> gameplay = screen.Show<MultiplayerGameplay>(screen.gameplayMultiplayerName);
  co_yield NextFrame();
  if (!gameplay) co_return;
  // The score sheet is opened here without setting up an encounter first.
  if (shortcut == Shortcut::Scoring) {
    gameplay->displayScoreView(nullptr);
    co_return;
  }
  data.InitializeEncounter(data.selectedExpansion->encounters.front());
  Log::Info("[BarrowLandingScreen] Initialized encounter:" + data.gameInProgress->encounter->ToString());
  gameplay->displayEncounterView(nullptr);
}

// Does nothing when there is no Managers object to run the routine.
void StartShortcut(Shortcut shortcut, int numPlayers) {
  if (const Ref<companions::Managers> managers = companions::Managers::Get()) {
    managers->StartRoutine(RunShortcut(shortcut, numPlayers));
  }
}

}  // namespace

void BarrowLandingScreen::createTestGameAndGotoScoring(int numPlayers) {
  StartShortcut(Shortcut::Scoring, numPlayers);
}

void BarrowLandingScreen::createTestGameAndGotoEncounter(int numPlayers) {
  StartShortcut(Shortcut::Encounter, numPlayers);
}

void BarrowLandingScreen::createSoloEncounter() { StartShortcut(Shortcut::Solo, 1); }

void LandingShortcutKeys::Update() {
  using runtime::Input, runtime::KeyCode;
  // Leaves before any key is read unless this is a development build with a landing to act on.
  if (!runtime::Application::ProductInfo().developmentBuild || !landing) return;
  if (!Input::GetKey(KeyCode::LeftControl) && !Input::GetKey(KeyCode::RightControl)) return;
  for (const auto& [key, players] :
       {std::pair{KeyCode::Alpha2, 2}, {KeyCode::Alpha3, 3}, {KeyCode::Alpha4, 4}}) {
    if (Input::GetKeyDown(key)) landing->createTestGameAndGotoEncounter(players);
  }
  if (Input::GetKeyDown(KeyCode::S)) landing->createTestGameAndGotoScoring(2);
  if (Input::GetKeyDown(KeyCode::O)) landing->createSoloEncounter();
}

void BarrowLandingScreen::gotoCampaignSelect(int expansionIndex) {
  Select(expansionIndex);
  ShowCampaignSelect();
}

void BarrowLandingScreen::gotoModeSelect(int expansionIndex) {
  Select(expansionIndex);
  BarrowScreenController& screen = Screen();
  screen.Show<BarrowModeSelect>(screen.selectModeViewName);
}

void BarrowLandingScreen::gotoBoardGenerator(int expansionIndex) {
  Select(expansionIndex);
  BarrowScreenController& screen = Screen();
  screen.Show<BoardGeneratorView>(screen.boardGeneratorViewName);
}

// Leaves currentMode as it is, so the seats appear for whichever mode was set last.
void BarrowLandingScreen::gotoPlayerSelect() {
  BarrowScreenController& screen = Screen();
  screen.Show<BarrowPlayerSelect>(screen.playerSelectName);
}

void BarrowLandingScreen::gotoRoster() {
  BarrowScreenController& screen = Screen();
  screen.Show<RosterScreen>(screen.rosterName);
}

void BarrowLandingScreen::gotoWebSite() { runtime::Application::OpenUrl(webSiteURL); }

void BarrowLandingScreen::openSettings() {
  BarrowScreenController& screen = Screen();
  screen.ShowPopup<companions::SettingsDialog>(screen.settingsDialogName);
}

void BarrowLandingScreen::goBack() {
  // The active scene tells the edition: "barrow" is reported as "Barrow", and any other name as
  // "BarrowAdrift".
  const std::string game = runtime::Scenes::ActiveName() == "barrow" ? "Barrow" : "BarrowAdrift";
  qiv::analytics::AnalyticsManager::LogAnalyticsMessage(
      std::make_shared<ldg::analytics::LDGAnalyticsReturnFromOfflineGame>(game));
  Screen().GotoToLodgeApp();
}

// Uses the expansion that gotoModeSelect stored earlier; the mode screen chooses none itself.
void BarrowModeSelect::playMulti() { ShowPlayerSelect(GameMode::Multiplayer); }

void BarrowModeSelect::playSolo() { ShowPlayerSelect(GameMode::Solo); }

void BarrowModeSelect::gotoCampaignSelect() { ShowCampaignSelect(); }

void BarrowModeSelect::goBack() { Screen().ShowLanding(); }

}  // namespace barrow
