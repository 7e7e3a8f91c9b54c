/*
 * Starts a Barrow scene and decides what it opens with: the game in progress, a campaign or the
 * landing view. The start-up readies the status icons, waits a frame and hands over to the scene's
 * SceneInit, which sets the mode and shows the view to resume. A game without an encounter is
 * dropped from memory first, so that the later checks see no game.
 */
#include "companions/barrow/views/screen_controller.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/campaign.h"
#include "companions/barrow/views/gameplay.h"
#include "companions/barrow/views/landing.h"
#include "companions/barrow/views/solo.h"

namespace barrow {

// Throws std::bad_cast if the current controller is not a Barrow one.
BarrowScreenController& BarrowScreenController::Get() {
  return dynamic_cast<BarrowScreenController&>(*companions::Managers::Get()->csc);
}

void BarrowScreenController::ShowLanding() { Show<BarrowLandingScreen>(landingName); }

const StatusIcon& BarrowScreenController::getStatusIcon(PlayerStatus status) {
  // Covers a call that comes before startUp has filled the map. The reference returned stays valid
  // through a later fill, which overwrites the entries in place.
  if (statusIconMap.empty()) fillStatusIcons();
  return statusIconMap.at(status);
}

void BarrowScreenController::fillStatusIcons() {
  // If a status is listed twice, the later entry wins.
  for (const StatusIcon& icon : statusIcons) {
    statusIconMap[icon.status] = icon;
  }
}

Routine BarrowScreenController::startUp() {
  // The base start applies the sound switch at once, rather than at its next change.
  co_yield ScreenController::startUp();
  fillStatusIcons();
  co_yield NextFrame();
  if (companions::Managers::Get() && sceneInit) {
    co_yield sceneInit->Init();
  }
}

namespace {

/// The base game shows the encounter at the end of the frame in which its gameplay view came, the space
/// edition a frame later.
enum class EncounterAfter { EndOfFrame, NextFrame };

Routine ResumeMultiplayer(BarrowScreenController& screen, EncounterAfter wait) {
  Log::Info("[BarrowScreenController] Resuming multiplayer game.");
  const Ref<MultiplayerGameplay> gameplay = screen.Show<MultiplayerGameplay>(screen.gameplayMultiplayerName);
  if (wait == EncounterAfter::EndOfFrame) {
    co_yield WaitForEndOfFrame();
  } else {
    co_yield NextFrame();
  }
  // The view may have gone during the wait. No earlier step leads here, hence the null.
  if (gameplay) gameplay->displayEncounterView(nullptr);
}

Routine ResumeSolo(BarrowScreenController& screen) {
  const Ref<SoloGameplay> gameplay = screen.Show<SoloGameplay>(screen.gameplaySoloName);
  co_yield NextFrame();
  if (gameplay) gameplay->displaySoloEncounterView(nullptr);
}

/// A game with neither encounter cannot be played; its file is left as it is.
bool KeepOnlyPlayableGame(BarrowDataManager& data) {
  // No game at all and a playable game both leave here, and the return tells them apart.
  if (!data.gameInProgress || data.gameInProgress->encounter || data.gameInProgress->soloEncounter) {
    return data.gameInProgress != nullptr;
  }
  Log::Warning("[BarrowScreenController] The game in progress has no encounter, so it is not resumed.");
  data.gameInProgress = nullptr;
  return false;
}

}  // namespace

Routine BarrowSceneInit::Init() {
  BarrowScreenController& screen = Screen();
  BarrowDataManager& data = Data();
  if (!KeepOnlyPlayableGame(data)) {
    screen.ShowLanding();
  } else if (data.gameInProgress->soloEncounter) {
    // A solo encounter decides the mode even if the game has the other kind too.
    data.currentMode = GameMode::Solo;
    co_yield ResumeSolo(screen);
  } else {
    data.currentMode = GameMode::Multiplayer;
    co_yield ResumeMultiplayer(screen, EncounterAfter::EndOfFrame);
  }
}

Routine BarrowAdriftSceneInit::Init() {
  BarrowScreenController& screen = Screen();
  BarrowDataManager& data = Data();
  if (KeepOnlyPlayableGame(data)) {
    if (data.gameInProgress->soloEncounter) {
      data.currentMode = GameMode::Solo;
      co_yield ResumeSolo(screen);
    } else {
      data.currentMode = GameMode::Multiplayer;
      co_yield ResumeMultiplayer(screen, EncounterAfter::NextFrame);
    }
  } else if (data.campaignInProgress && data.campaignInProgress->Initialized()) {
    // Also reached when an unplayable game has just been dropped: the campaign is next in line,
    // and the landing view comes last.
    data.currentMode = GameMode::SoloCampaign;
    if (const Ref<CampaignGameplay> gameplay =
            screen.Show<CampaignGameplay>(screen.gameplaySoloCampaignName)) {
      gameplay->Init(/*showSetup=*/false);
    }
  } else if (data.campaignInProgress && !data.campaignInProgress->Initialized()) {
    Log::Info("[BarrowAdriftSceneInit] Discontinuing campaign because we are not initialized.");
    data.DiscontinueCampaign();
    screen.ShowLanding();
  } else {
    screen.ShowLanding();
  }
}

}  // namespace barrow
