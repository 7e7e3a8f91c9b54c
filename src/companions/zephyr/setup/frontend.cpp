/*
 * Takes the table from the choice of boxes to the first step of a new or resumed game. The two
 * choice screens write their toggles straight into the data controller's `ExpansionLevel`, and the
 * landing reads it to show symbols and to choose the first step. Starting a mode resets the leader
 * and rival lists before the next screen opens, so later steps find their places already laid out.
 * The small components at the end serve single widgets: a leader's toggle, a leader's starting
 * resources and a picture that depends on the expansions.
 */
#include "companions/zephyr/setup/frontend.h"

#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "companions/zephyr/prompts/round_prompts.h"
#include "companions/zephyr/setup/flow.h"
#include "content/analytics/analytics_manager.h"
#include "content/analytics/hub_events.h"
#include "content/web/web_request_command.h"
#include "engine/scene/hierarchy.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"
#include "runtime/device/application.h"
#include "runtime/json/json.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/toggle.h"
#include "storage/settings/lodge_prefs.h"
#include "storage/settings/prefs.h"
#include "theme/parts/graphics.h"

namespace zephyr {
namespace {

using enum ZephyrExpansionLevel;
using hfi::core::networking::commands::HfiWebRequestCommand;
using qiv::analytics::AnalyticsManager;

/// The hub's own pages, which a player may visit from the landing.
constexpr const char* kLodgePage = "https://lodge.example/companions";

using SceneObjectUtil::SetShown;

}  // namespace

void ZephyrBaseGameChoicePromptBehaviour::initialize() {
  dataController = Data();
  // Set without notifying: `Event_ToggleExpansion` reads both toggles, so an event raised here
  // could store the second one's old state before the next line has set it.
  baseGameToggle->SetIsOnWithoutNotify(dataController->Includes(Base));
  tidefallToggle->SetIsOnWithoutNotify(dataController->Includes(Tidefall));
  updateContinue();
}

void ZephyrBaseGameChoicePromptBehaviour::updateContinue() {
  // At least one of these two boxes is needed to go on; Gearworks and Evergreen do not count here,
  // as they are chosen on the next screen.
  continueButton->SetInteractable(dataController->Includes(Base) || dataController->Includes(Tidefall));
}

void ZephyrBaseGameChoicePromptBehaviour::Event_ToggleExpansion() {
  ZephyrExpansionLevel& level = dataController->ExpansionLevel;
  // Both flags are taken afresh from the toggles, whichever of them changed. `level` is a
  // reference, so the data controller holds the result before `updateContinue` reads it.
  level = WithFlag(WithFlag(level, Base, baseGameToggle->IsOn()), Tidefall, tidefallToggle->IsOn());
  updateContinue();
}

void ZephyrBaseGameChoicePromptBehaviour::Event_Continue() { Screen().GotoExpansionChoice(); }

void ZephyrBaseGameChoicePromptBehaviour::Event_BackToLodgeApp() {
  AnalyticsManager::LogAnalyticsMessage(
      std::make_shared<ldg::analytics::LDGAnalyticsReturnFromOfflineGame>("Zephyr"));
  Screen().GotoToLodgeApp();
}

void ZephyrExpansionChoicePromptBehavior::initialize() {
  dataController = Data();
  gearworksToggle->SetIsOnWithoutNotify(dataController->Includes(Gearworks));
  evergreenToggle->SetIsOnWithoutNotify(dataController->Includes(Evergreen));
}

void ZephyrExpansionChoicePromptBehavior::Event_ToggleExpansion() {
  ZephyrExpansionLevel& level = dataController->ExpansionLevel;
  level = WithFlag(WithFlag(level, Gearworks, gearworksToggle->IsOn()), Evergreen, evergreenToggle->IsOn());
}

void ZephyrExpansionChoicePromptBehavior::Event_Continue() { Screen().GotoGameLanding(false); }

void ZephyrExpansionChoicePromptBehavior::Event_Back() { Screen().GotoBaseGameChoice(); }

void ZephyrLandingBehavior::initialize() {
  dataController = Data();
  screenController = Screen();
  if (LDGButton) {
    // The stored answer is shown at once, and the routine corrects it when the web replies.
    // Without a button there is no request either.
    LDGButton->SetActive(LodgePrefs().LDGButtonVisible.Get());
    StartRoutine(checkLDGButtonEnabled());
  }
  SetShown(resumeGame, Prompt()->PromptResumeGame);
  SetShown(gearworksSymbol, dataController->Includes(Gearworks));
  SetShown(evergreenSymbol, dataController->Includes(Evergreen));
}

// Asks the web whether the button should show, and remembers the answer for the next landing. A
// failed request, an unreadable reply or one of the wrong shape ends the routine early, leaving
// both the button and the stored value as they were. The environment is lowered for the address,
// so "QA" asks for "qa/ldg.json".
Routine ZephyrLandingBehavior::checkLDGButtonEnabled() {
  const std::string url =
      LodgePrefs().SwitchboardURL.Get() + runtime::unicode::ToLower(Prefs().Environment.Get()) + "/ldg.json";
  Log::Info("CheckLDGButtonEnabled url: " + url, this);
  const auto request = Make<HfiWebRequestCommand>(url);
  co_yield request;
  if (request->Status().Failed() || !request->Response().Success()) {
    Log::Info(runtime::Format("Did not get a successful error code back from ldg enabled status: {0}",
                              request->Status().ToString()),
              this);
    co_return;
  }
  const std::string body = request->Response().Text().value_or("");
  Log::Info("got response: " + body, this);
  bool enabled = false;
  try {
    const runtime::JsonValue reply = runtime::ParseJson(body);
    // Only a real boolean counts: {"enabled": "true"} holds a string and changes nothing.
    if (!reply.is_object() || !reply.contains("enabled") || !reply["enabled"].is_boolean()) co_return;
    enabled = reply["enabled"].get<bool>();
  } catch (const runtime::JsonError&) {
    co_return;
  }
  auto& stored = LodgePrefs().LDGButtonVisible;
  Log::Info(runtime::Format("enabled: {0}, LDGButtonVisible: {1}", enabled, stored.Get()), this);
  if (enabled != stored.Get()) {
    stored.Set(enabled);
    LDGButton->SetActive(enabled);
  }
}

void ZephyrLandingBehavior::Event_LandingOpen() { screenController->GameReady(); }

void ZephyrLandingBehavior::Event_StartGame(int gameModeNum) {
  const auto mode = static_cast<ZephyrGameMode>(gameModeNum);
  // Only a saved game that would be lost needs the question; otherwise the mode starts straight
  // away.
  if (dataController->HoldsOtherGame()) {
    StartRoutine(startOverOtherGame(mode));
  } else {
    startGame(mode);
  }
}

Routine ZephyrLandingBehavior::startOverOtherGame(ZephyrGameMode mode) {
  const auto question = std::make_shared<ConfirmOrCancelPrompt>(
      "zephyr.replaceGame.title", "zephyr.replaceGame.body", "zephyr.replaceGame.confirm",
      "zephyr.replaceGame.cancel", Flavors{"Zephyr", dataController->LevelText()});
  co_yield Display(screenController->PopupScope(), question);
  // The result is read once the popup has been yielded on. Unless the player confirmed,
  // `startGame` is not reached and the data controller keeps its state.
  if (question->Result()) {
    startGame(mode);
  }
}

void ZephyrLandingBehavior::startGame(ZephyrGameMode mode) {
  ZephyrDataController& data = *dataController;
  const int gameModeNum = static_cast<int>(mode);
  data.GameMode = mode;
  // Sizes the lists to the places of the mode and fills them with `None`, which also wipes the
  // picks of an abandoned set-up. Solo's `prepare(1, 2, 1, 1)` gives one leader place, two rival
  // places, a minimum of one leader and one player.
  const auto prepare = [&data](int leaderSlots, int rivalSlots, int minLeaders, int players) {
    data.leaders.assign(leaderSlots, ZephyrLeaders::None);
    data.rivals.assign(rivalSlots, ZephyrLeaders::None);
    data.minLeaderCount = minLeaders;
    data.playerCount = players;
  };
  // The number stands in as the logged name until a case below replaces it.
  std::string modeName = std::to_string(gameModeNum);
  switch (mode) {
    case ZephyrGameMode::Solo:
      prepare(1, 2, 1, 1);
      ShowScreen<ZephyrChooseLeaderPrompt>(1, false, Expansion());
      modeName = "Solo";
      break;
    case ZephyrGameMode::TwoPlayer:
      prepare(2, 1, 2, 2);
      // Tidefall brings a rival into the two-player game, so that rival is chosen first; without
      // it the set-up goes straight to the first player.
      if (data.Includes(Tidefall)) {
        ShowScreen<ZephyrChooseRivalsPrompt>(2, Expansion());
      } else {
        ShowScreen<ZephyrFirstPlayerPrompt>(2, Expansion());
      }
      modeName = "TwoPlayer";
      break;
    case ZephyrGameMode::TRIAD:
    case ZephyrGameMode::Blitz:
      // Places for the largest table but a minimum of three leaders, and no rivals. COFFER starts
      // switched off, and the first player screen can turn it on.
      prepare(kMostPlayers, 0, 3, 3);
      data.COFFEREnabled = false;
      modeName = mode == ZephyrGameMode::TRIAD ? "TRIAD" : "Blitz";
      ShowScreen<ZephyrFirstPlayerPrompt>(3, Flavors{data.GameModePromptFlavor(), data.LevelText()});
      break;
  }
  AnalyticsManager::LogAnalyticsMessage(std::make_shared<ldg::analytics::EMCAAnalyticsGameStart>(modeName));
}

void ZephyrLandingBehavior::Event_ResumeGame() {
  Prompt()->Dismiss();
  // Must come before the player count is read, since the branch below depends on the game being
  // resumed. One or two players return to the playmat; larger tables see the announcement first.
  dataController->PrepareResumeGameInProgress();
  if (dataController->playerCount == 1 || dataController->playerCount == 2) {
    screenController->GotoPlaymat();
  } else {
    ShowScreen<ZephyrSubcommitteeAnnouncementPrompt>(dataController->playerCount, true, false, Expansion());
  }
}

void ZephyrLandingBehavior::Event_Back() { screenController->GotoExpansionChoice(); }

void ZephyrLandingBehavior::Event_Settings() { screenController->OpenSettings(true); }

void ZephyrLandingBehavior::Event_About() { screenController->OpenAbout(); }

void ZephyrLandingBehavior::Event_ReturnToLDG() {
  const std::string url = Prefs().Environment.Get() == "QA" ? std::string(kLodgePage) + "/qa/index.html"
                                                            : std::string(kLodgePage);
  Log::Info("Opening LDG URL: " + url, this);
  runtime::Application::OpenUrl(url);
}

// Splits the toggle's single on/off event in two, each carrying the leader, so that a listener
// needs no access to the toggle itself.
void ZephyrLeaderSelection::Event_Select(bool selected) {
  if (selected) {
    onSelected.Invoke(leader);
  } else {
    onUnselected.Invoke(leader);
  }
}

void ZephyrDifficultyLeaderResources::SetLeaderResources(ZephyrLeaders leader, int difficulty,
                                                         bool isFirstPlayer) {
  const auto entry = std::ranges::find(resourcesByLeader, leader, &LeaderResources::leader);
  // A leader without an entry changes nothing on the screen.
  if (entry == resourcesByLeader.end()) return;
  // Brassjack has a pair of objects of his own in place of the common pair. Exactly one of the
  // four conditions below holds: Brassjack at difficulty 2 shows only
  // `leader14NonNoviceResources`. Setting all of them each time clears what an earlier difficulty
  // showed.
  const bool automaton = leader == ZephyrLeaders::Brassjack;
  SetShown(entry->noviceResources, !automaton && difficulty == 0);
  SetShown(entry->nonNoviceResources, !automaton && difficulty != 0);
  SetShown(entry->leader14NoviceResources, automaton && difficulty == 0);
  SetShown(entry->leader14NonNoviceResources, automaton && difficulty != 0);
  SetShown(entry->firstPlayerBonusResources, isFirstPlayer && leader == ZephyrLeaders::Quill);
}

void ZephyrExpansionImageRenderer::Start() {
  const auto& data = Data();
  // The order of the list is its priority: a pair for two expansions together must stand before a
  // pair for just one of them, or the single one wins. With no match the image is left alone.
  for (const ExpansionSpritePair& pair : expansionSpritePairs) {
    if (data.Includes(pair.expansion)) {
      image->Load(pair.sprite);
      return;
    }
  }
}

}  // namespace zephyr
