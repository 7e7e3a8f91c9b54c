/*
 * Leads the table through difficulty, Bladewardens, variants, rival set-up, first player and
 * Morrow set-up. The screens share their state through the data controller, while the number of
 * human players is handed from prompt to prompt. An event handler either shows the neighbouring
 * step or dismisses its prompt and calls `StartTableGame`. The way back is worked out from the
 * player count, the expansions or a flag on the prompt, not from a history, so a change to one
 * step's forward route needs the matching change in the next step's `Event_GoBack`.
 */
#include "companions/zephyr/setup/wizard.h"

#include <algorithm>

#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/setup/flow.h"
#include "companions/zephyr/setup/frontend.h"
#include "engine/scene/hierarchy.h"
#include "foundation/util/list_util.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/toggle.h"
#include "storage/settings/lodge_prefs.h"
#include "theme/parts/graphics.h"

namespace zephyr {
namespace {

using enum ZephyrExpansionLevel;

// Levels count from 0, so Advisor (2) and Paragon (3) are the expert ones.
constexpr int kFirstExpertDifficulty = 2;

using SceneObjectUtil::SetShown;

}  // namespace

Flavors RivalSetupFlavors() {
  Flavors flavors = Expansion();
  const auto& rivals = Data().rivals;
  // One test for both leaders, so the flavour is added once even when Quill and Dunmore are both
  // rivals.
  if (std::ranges::count(rivals, ZephyrLeaders::Quill) > 0 ||
      std::ranges::count(rivals, ZephyrLeaders::Dunmore) > 0) {
    flavors.push_back("Streamlined");
  }
  return flavors;
}

void ZephyrFirstPlayerPromptBehavior::initialize() {
  dataController = Data();
  SetShown(expertOnlyInstructions, dataController->difficulty >= kFirstExpertDifficulty);
}

void ZephyrFirstPlayerPromptBehavior::Event_BeginGame() {
  Prompt()->Dismiss();
  StartTableGame(Prompt()->HumanPlayers);
}

void ZephyrFirstPlayerPromptBehavior::Event_YesRandom() {
  ShowScreen<ZephyrChooseLeaderPrompt>(Prompt()->HumanPlayers, true, ModeAndExpansion());
}

void ZephyrFirstPlayerPromptBehavior::Event_NoRandom() {
  const int humanPlayers = Prompt()->HumanPlayers;
  // The `true` comes back as `BackToStart`, so that going back from the Morrow set-up returns here
  // and not to the random draw. Larger tables choose their leaders instead.
  if (humanPlayers == 1 || humanPlayers == 2) {
    ShowScreen<ZephyrMorrowSetupPrompt>(humanPlayers, true, Expansion());
  } else {
    ShowScreen<ZephyrChooseLeaderPrompt>(humanPlayers, false, ModeAndExpansion());
  }
}

void ZephyrFirstPlayerPromptBehavior::Event_YesCOFFER() {
  dataController->COFFEREnabled = true;
  ShowScreen<ZephyrChooseLeaderPrompt>(Prompt()->HumanPlayers, false, ModeAndExpansion());
}

void ZephyrFirstPlayerPromptBehavior::Event_NoCOFFER() {
  dataController->COFFEREnabled = false;
  ShowScreen<ZephyrChooseLeaderPrompt>(Prompt()->HumanPlayers, false, ModeAndExpansion());
}

void ZephyrFirstPlayerPromptBehavior::Event_Help() { ShowHelp(ModeAndExpansion()); }

// Mirrors the routes that lead here: solo comes from the Bladewardens, two players with Tidefall
// from the rival set-up, and the others straight from the landing.
void ZephyrFirstPlayerPromptBehavior::Event_GoBack() {
  const int humanPlayers = Prompt()->HumanPlayers;
  if (humanPlayers == 1) {
    ShowScreen<ZephyrBladewardensPrompt>(1, Expansion());
  } else if (humanPlayers == 2 && dataController->Includes(Tidefall)) {
    ShowScreen<ZephyrRivalSetupPrompt>(2, RivalSetupFlavors());
  } else {
    ShowLanding();
  }
}

void ZephyrMorrowSetupPromptBehavior::Event_BeginGame() {
  Prompt()->Dismiss();
  StartTableGame(Prompt()->HumanPlayers);
}

void ZephyrMorrowSetupPromptBehavior::Event_GoBack() {
  if (Prompt()->BackToStart) {
    ShowScreen<ZephyrFirstPlayerPrompt>(Prompt()->HumanPlayers, Expansion());
  } else {
    ShowScreen<ZephyrRandomFirstPlayerPrompt>(Prompt()->HumanPlayers, Expansion());
  }
}

void ZephyrRivalSetupPromptBehaviour::initialize() {
  const auto& rivals = Data().rivals;
  // Only the first rival decides the portrait. An empty list counts as `None`, which hides the
  // portrait of every real leader.
  const ZephyrLeaders first = rivals.empty() ? ZephyrLeaders::None : rivals.front();
  for (const LeaderPortrait& pair : leaderPortraits) {
    SetShown(pair.portrait, pair.leader == first);
  }
}

void ZephyrRivalSetupPromptBehaviour::Event_Continue() {
  ShowScreen<ZephyrFirstPlayerPrompt>(Prompt()->HumanPlayers, Expansion());
}

void ZephyrRivalSetupPromptBehaviour::Event_GoBack() {
  ShowScreen<ZephyrChooseRivalsPrompt>(Prompt()->HumanPlayers, Expansion());
}

void ZephyrVariantsPromptBehaviour::initialize() { dataController = Data(); }

void ZephyrVariantsPromptBehaviour::Event_BeginGame() {
  Prompt()->Dismiss();
  StartTableGame(Prompt()->HumanPlayers);
}

void ZephyrVariantsPromptBehaviour::Event_GoBack() {
  ShowScreen<ZephyrBladewardensPrompt>(Prompt()->HumanPlayers, Expansion());
}

void ZephyrDifficultyPromptBehavior::Start() {
  dataController = Data();
  std::vector<ZephyrLeaders> candidates;
  // Leaders go in before rivals, and empty places are dropped, so the slots fill without gaps. One
  // leader and two rivals take slots 0 to 2, and any further slot is hidden below.
  for (const auto& list : {dataController->leaders, dataController->rivals}) {
    std::ranges::copy_if(list, std::back_inserter(candidates),
                         [](ZephyrLeaders leader) { return leader != ZephyrLeaders::None; });
  }
  for (size_t slot = 0; slot < leaderSlotImages.size(); ++slot) {
    const bool filled = slot < candidates.size();
    leaderSlotImages[slot]->sceneObject().SetActive(filled);
    if (filled) {
      // Slot 0 is the player's own leader, so Mirren appears unmasked there and masked in the
      // later slots.
      const bool masked = slot > 0 && candidates[slot] == ZephyrLeaders::Mirren;
      leaderSlotImages[slot]->Load(masked ? leader16RivalSprite : PortraitOf(candidates[slot]));
    }
  }
  // A stored level outside the range is pulled to the nearest valid one before it serves as an
  // index.
  const int stored = std::clamp(dataController->difficulty, 0, kDifficultyCount - 1);
  // Set with notification on purpose: `SetDifficulty` is bound to the option, and its routine
  // fills in the rest of the screen.
  difficultyOptions.at(stored)->SetIsOn(true);
}

void ZephyrDifficultyPromptBehavior::Event_PickRandom() {
  std::vector<Ref<runtime::Toggle>> candidates;
  // Draws only among the options that are off, so a pick changes the level and raises the event.
  std::ranges::copy_if(difficultyOptions, std::back_inserter(candidates),
                       [](const Ref<runtime::Toggle>& option) { return !option->IsOn(); });
  if (candidates.empty()) return;
  Utils::ListUtil::AtRandom(candidates)->SetIsOn(true);
}

void ZephyrDifficultyPromptBehavior::SetDifficulty(bool setOn) {
  if (!setOn) return;
  StartRoutine(setDifficulty());
}

Routine ZephyrDifficultyPromptBehavior::setDifficulty() {
  // Waits a frame for the toggles to settle. The search below takes the first option that is on:
  // in a move from 1 to 3, an option 1 still on would be read as the choice.
  co_yield NextFrame();
  const auto chosen =
      std::ranges::find_if(difficultyOptions, [](const auto& option) { return option->IsOn(); });
  if (chosen == difficultyOptions.end()) co_return;
  const int level = static_cast<int>(chosen - difficultyOptions.begin());
  dataController->difficulty = level;
  // Everything that depends on the level is hidden first and the chosen objects are shown after.
  // In the other order, an object on both lists would end up hidden.
  for (const Ref<SceneObject>& dependent : difficultyDependents) {
    SetShown(dependent, false);
  }
  // The position of the option is cast to the enum, so the options must stand in its order, from
  // Mercenary at 0 to Paragon at 3.
  const auto pair = std::ranges::find(difficultyObjects, static_cast<ZephyrDifficulties>(level),
                                      &DifficultyObjectArrayPair::difficulty);
  if (pair == difficultyObjects.end()) throw InvalidOperationException("A difficulty has nothing to show.");
  for (const Ref<SceneObject>& shown : pair->objectsToShow) {
    SetShown(shown, true);
  }
  if (dataController->Includes(Evergreen)) {
    for (const Ref<SceneObject>& shown : showForEvergreen) {
      SetShown(shown, true);
    }
  }
  const auto& leaders = dataController->leaders;
  const auto& rivals = dataController->rivals;
  // The first entry belongs to the player's own leader, who counts as first player. Rivals follow
  // one place later, so rival 0 uses entry 1 and rival 1 entry 2; the loop stops at the end of the
  // shorter list.
  if (!leaderResources.empty() && !leaders.empty()) {
    leaderResources[0]->SetLeaderResources(leaders[0], level, true);
  }
  for (size_t rival = 0; rival < rivals.size() && rival + 1 < leaderResources.size(); ++rival) {
    leaderResources[rival + 1]->SetLeaderResources(rivals[rival], level, false);
  }
  // Saved last, after the level has been found and shown.
  LodgePrefs().ZephyrDifficulty.Set(level);
}

void ZephyrDifficultyPromptBehavior::Event_Continue() {
  ShowScreen<ZephyrBladewardensPrompt>(Prompt()->HumanPlayers, Expansion());
}

void ZephyrDifficultyPromptBehavior::Event_GoBack() {
  ShowScreen<ZephyrChooseRivalsPrompt>(Prompt()->HumanPlayers, Expansion());
}

void ZephyrBladewardensPromptBehavior::Start() {
  dataController = Data();
  // Clamped because `at` below throws on a level without a key.
  const int level = std::clamp(dataController->difficulty, 0, kDifficultyCount - 1);
  for (size_t option = 0; option < difficultyOptions.size(); ++option) {
    SetShown(difficultyOptions[option], static_cast<int>(option) == level);
  }
  instructions->SetText(L::LT(instructionKeys.at(level)));
  if (dataController->Includes(Tidefall)) {
    // Must agree with `Event_Continue`: the button says "begin" exactly when pressing it starts
    // the game, with Tidefall and a level below expert.
    const bool begins = level < kFirstExpertDifficulty;
    SetShown(readyToBeginHeader, begins);
    nextButtonText->SetText(L::LT(begins ? beginLocKey : nextLocKey));
  } else {
    SetShown(readyToBeginHeader, false);
    nextButtonText->SetText(L::LT(nextLocKey));
  }
}

void ZephyrBladewardensPromptBehavior::Event_Continue() {
  const int humanPlayers = Prompt()->HumanPlayers;
  // Without Tidefall the first player is still to be settled. With it, difficulty 1 starts the
  // game at once, while difficulty 2 goes on to the variants.
  if (!dataController->Includes(Tidefall)) {
    ShowScreen<ZephyrFirstPlayerPrompt>(humanPlayers, Expansion());
  } else if (dataController->difficulty < kFirstExpertDifficulty) {
    Prompt()->Dismiss();
    StartTableGame(humanPlayers);
  } else {
    ShowScreen<ZephyrVariantsPrompt>(humanPlayers, Expansion());
  }
}

void ZephyrBladewardensPromptBehavior::Event_GoBack() {
  ShowScreen<ZephyrDifficultyPrompt>(Prompt()->HumanPlayers, Expansion());
}

}  // namespace zephyr
