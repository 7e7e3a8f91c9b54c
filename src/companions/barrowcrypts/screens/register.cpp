/*
 * Registers the companion's prompt screens under names that begin with "barrowcrypts/", each with
 * a function that makes its prompt. `Register` hands these functions to `Add`, and `Step` writes
 * them for prompts that need just a flavor and a number. The campaign and the scores are shared
 * objects, so a function that needs a certain state sets it, mostly through `Sample`, before it
 * makes the prompt. That happens when the function runs, not while `Register` builds the list.
 */
#include <algorithm>

#include "companions/barrowcrypts/barrowcrypts.h"
#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/campaign/score_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/barrowcrypts/crypts_prompt.h"
#include "companions/barrowcrypts/prompts/records.h"
#include "companions/framework/screens/scene.h"
#include "shell/prompts/standard_prompts.h"

namespace crypts {
namespace {

/// A campaign in the given chapter, with a little done, as the screens are looked at.
CryptsCampaignDataController& Sample(int chapter, int round = 1) {
  // The campaign is started first and its fields set afterwards, so the chapter, round and colours
  // below stand when a caller goes on to change more through the returned reference.
  CryptsCampaignDataController& data = CampaignData();
  data.StartNewCampaign("Hollowmere");
  data.chapterNumber = chapter;
  data.currentRound = round;
  data.playerColor = 1;
  data.rivalColor = 2;
  data.chosenPlayerColor = true;
  return data;
}

void SampleScores() {
  CryptsScoreDataController& scores = Scores();
  // Assigns the whole list, so running this again does not pile up players. The three entries
  // cover a player with two results, one with a single result and one with none.
  scores.model.players = {
      {"Hollowmere",
       {{0, 1, 63, true, false, 4, 3, 5, {0, 0, 1, 0, 0, 0, 0}, "Escaped", 1},
        {0, 2, 41, false, false, 2, 2, 1, {1, 0, 0, 0, 0, 0, 0}, "Rescued", 1}}},
      {"The Lantern Club", {{2, 5, 57, true, false, 6, 0, 0, {0, 0, 0, 0, 1, 1, 0}, "Escaped", 3}}},
      {"Ashcairn", {}}};
}

const CryptsCampaignChapterDefinition& ChapterOf(int chapter) {
  // Chapters count from 1 and the list from 0, so chapter 3 reads index 2. The number is not
  // checked: it must be at least 1 and at most the number of chapters.
  return CampaignContent().Chapters()[static_cast<std::size_t>(chapter - 1)];
}

// The result of the search is dereferenced at once, so the id has to belong to an event of that
// very chapter.
const EventDefinition& EventOf(int chapter, std::string_view id) { return *ChapterOf(chapter).FindEvent(id); }

void Add(const std::string& name, std::function<PromptPtr()> make) {
  companions::RegisterPromptScreen("barrowcrypts/" + name, BuildScene, std::move(make));
}

std::function<PromptPtr()> Step(const char* flavor, int number, int chapter = 1) {
  // Captures the pointer and not the text, so `flavor` must outlive the function, as a string
  // literal does. `number` goes to the prompt and `chapter` to the campaign, and the two may
  // differ.
  return [flavor, number, chapter] {
    Sample(chapter);
    return std::make_shared<CryptsIntPrompt>(number, ModalScope::None, Flavors{flavor});
  };
}

}  // namespace

void Register() {
  Add("Landing", Step("LandingScreenCrypts", 0));
  Add("Campaigns", [] {
    // Besides being set up, this campaign is persisted before the prompt is made.
    Sample(1).PersistGameInProgress();
    return std::make_shared<CryptsNamePrompt>(0, ModalScope::None, Flavors{"BarrowCampaignSelectCrypts"});
  });
  Add("NewCampaign", [] {
    return std::make_shared<CryptsNamePrompt>(0, ModalScope::None, Flavors{"NewCampaignViewCrypts"});
  });
  Add("CampaignReady", [] { return std::make_shared<CampaignReadyPrompt>(Sample(2).modelFileName, 2); });
  Add("PlayerColor", [] {
    // `Sample` marks the colour as chosen; this takes it back, so that the choice is still open.
    Sample(1).chosenPlayerColor = false;
    return std::make_shared<CryptsIntPrompt>(0, ModalScope::None, Flavors{"PlayerSelectCrypts"});
  });
  Add("RivalColor", Step("RivalSelectCrypts", 0));
  Add("RivalInfo", Step("RivalInfoCrypts", 0));
  Add("Difficulty", Step("DifficultySelectionCrypts", 0));
  Add("ModeSelect", Step("BarrowModeSelectCrypts", 0));
  Add("Roster", [] {
    SampleScores();
    return std::make_shared<CryptsIntPrompt>(0, ModalScope::None, Flavors{"RosterScreenCrypts"});
  });
  Add("RosterEmpty", Step("RosterScreenCrypts", 0));

  Add("Prologue", Step("PrologueCrypts", 1));
  Add("Prologue6", Step("PrologueCrypts", 6, 6));
  Add("MapSetup", Step("MapSetupCrypts", 4, 3));
  // 18 is the highest variant that `BuildTileDeckSetup` builds, shown with the campaign in chapter
  // 6.
  Add("TileDeckSetup", Step("TileDeckSetupCrypts", 18, 6));
  Add("BarrowAreaSetup", Step("BarrowAreaSetupCrypts", 5, 3));
  Add("RageTrackSetup", Step("RageTrackSetupCrypts", 6, 6));
  Add("SetAside", Step("SetAsideCrypts", 5, 5));
  Add("ChapterStart", Step("ChapterStartCrypts", 1));
  Add("Instructions", Step("InstructionsCrypts", 1));
  Add("CollapseRules", Step("CollapseRules", 3, 3));
  Add("RageIncrease", [] {
    using hfi::core::ui::match::prompt::prompts::FlavoredDismissablePrompt;
    return std::make_shared<FlavoredDismissablePrompt>(nullptr, Flavors{"RageIncrease"});
  });
  Add("Menu", [] { return std::make_shared<CryptsSettingsPrompt>(Flavors{"BarrowMenuCrypts"}); });
  Add("InstructionsMenu", Step("BarrowInstructionsMenuCrypts", 1));
  Add("Confirm", [] {
    return std::make_shared<ConfirmPrompt>("confirm.game.over.title", "CRPT.SC_3_03.alert", "ok",
                                           Flavors{kFlavor});
  });
  Add("ConfirmOrCancel", [] {
    return std::make_shared<ConfirmOrCancelPrompt>("CRPT.resign.title", "CRPT.resign.body", "generic.yes",
                                                   "generic.no", Flavors{kFlavor});
  });

  Add("Board", [] {
    // Past the stale air of round 3, which is still in force, with the sealed door and its tiles to open.
    CryptsCampaignDataController& data = Sample(1, 3);
    // `GameplayPrompt` is given no arguments, so the state this entry wants has to be in the
    // shared campaign before it is made.
    data.completedEvents = {"EV_1_01", "EV_1_02", "EV_1_03", "EV_1_04"};
    return std::make_shared<GameplayPrompt>();
  });
  Add("Event", [] {
    Sample(1);
    return std::make_shared<EventPrompt>(EventOf(1, "EV_1_02"));
  });
  Add("Choice", [] {
    Sample(2);
    return std::make_shared<EventPrompt>(EventOf(2, "EV_2_03"));
  });
  Add("TileChoice", [] {
    // The choice is recorded for the same event that the prompt opens on, so it already exists
    // when the prompt is made.
    Sample(3).SetEventChoice("EV_3_03", 1);
    return std::make_shared<EventPrompt>(EventOf(3, "EV_3_03"));
  });
  Add("PrisonerChoice", [] {
    // The completed list also takes ids that do not begin with "EV_", here as in the portal's
    // entry.
    Sample(5).completedEvents = {"EV_5_01", "PR_24"};
    return std::make_shared<EventPrompt>(EventOf(5, "EV_5_02"));
  });
  Add("TileDetails", [] {
    Sample(1);
    return std::make_shared<EventTileDetailsPrompt>(EventOf(1, "EV_1_05"));
  });
  Add("Portal", [] {
    Sample(4).completedEvents = {"EV_4_01", "PT_4_01"};
    // Chapter 4 must have at least one portal, as `front` on an empty list is undefined; the same
    // goes for the collapses of chapter 1 below.
    return std::make_shared<PortalPrompt>(ChapterOf(4).portals.front());
  });
  Add("Collapse", [] {
    Sample(1);
    return std::make_shared<CollapsePrompt>(ChapterOf(1).collapses.front());
  });
  Add("PlayerStatus", [] {
    Sample(1);
    return std::make_shared<PlayerStatusPrompt>();
  });
  Add("TrashCards", [] {
    Sample(1, 3);
    // Null means that no collapse is passed; the next entry passes one.
    return std::make_shared<TrashCardsPrompt>(nullptr);
  });
  Add("TrashCardsRowWipe", [] {
    Sample(1, 8);
    const auto& collapses = ChapterOf(1).Collapses();
    // Finds the first collapse whose `isRowWipe` is true. The iterator is dereferenced unchecked,
    // so chapter 1 must keep at least one row wipe.
    return std::make_shared<TrashCardsPrompt>(
        &*std::ranges::find(collapses, true, &CollapseDefinition::isRowWipe));
  });
  Add("SelectArtifacts",
      [] { return std::make_shared<SelectArtifactsPrompt>(std::vector<std::string>{"artifact_10"}); });
  Add("ScoreEntry", [] {
    Sample(4).playerStatus = PlayerStatus::Escaped;
    return std::make_shared<ScoreEntryPrompt>();
  });
  Add("BadResult", [] {
    Sample(2);
    // The bad result takes the last scoring screen and the completed chapters take the first, so
    // the order of that list in the content matters.
    return std::make_shared<BadResultPrompt>(ChapterOf(2).scoringScreens.back());
  });
  Add("ChapterComplete", [] {
    Sample(2);
    return std::make_shared<ChapterCompletePrompt>("Lantern", ChapterOf(2).scoringScreens.front());
  });
  Add("ChapterComplete6", [] {
    Sample(6);
    return std::make_shared<ChapterCompletePrompt>("Beacon", ChapterOf(6).scoringScreens.front());
  });
  Add("CampaignComplete", [] { return std::make_shared<CampaignCompletePrompt>("Lantern"); });
}

}  // namespace crypts
