/*
 * Tests the campaign's data against real save files and content: saving, resuming and restarting
 * chapters, years, titles and grades, card draws, event conditions, and the faults that parsing
 * must report. Most tests start a campaign on the shared controller, set its public fields to the
 * state they need, and then read the result from the controller or back from disk. Order matters
 * in them, since ResetCurrentProgress clears the live chapter, PersistGameInProgress writes it
 * under its chapter number, and a resume needs LoadSavedCampaign before
 * PrepareResumeGameInProgress.
 */
#include <cmath>
#include <memory>

#include "companions/tamarind/campaign/predicates.h"
#include "runtime/scene/templates.h"
#include "tamarind/tamarind_test.h"

namespace {

using namespace tamarind;
using testing::ElementsAre, testing::HasSubstr;

class CampaignData : public TamarindTest {
 protected:
  CampaignData() { EnterQuietly(); }

  /// A chapter entry of the file, as written.
  static runtime::JsonValue Chapters(const std::string& name) {
    // The file is read anew on each call, so the assertions see what was saved rather than what
    // the controller holds in memory.
    return Read(CampaignFile(name)).at("chapters");
  }
};

/// A backdrop's animation that notes how often it opened and closed.
class NotedAnims : public hfi::core::ui::prompt::behaviours::PromptAnims {
 public:
  // Counts and finishes at once, so running a spawn or despawn to its end waits for no animation.
  Routine AnimateOpen() override {
    ++opened;
    co_return;
  }
  Routine AnimateClose() override {
    ++closed;
    co_return;
  }

  int opened = 0;
  int closed = 0;
};

/// The backdrops that the instantiator holds, and which it shows now.
std::vector<std::string> Shown(const TMDBackgroundInstantiator& backgrounds) {
  // Lists the children of the instantiator's own object, in their order; a backdrop counts as
  // shown for as long as it is a child there.
  std::vector<std::string> names;
  for (const Ref<SceneObject>& child : backgrounds.sceneObject().Children())
    names.push_back(child->Name());
  return names;
}

// One backdrop at a time, the first of its chapter's, opened and closed through the animation of its
// template; a change of chapter shows only after the backdrop shown has gone.
TEST_F(CampaignData, ShowsTheBackdropOfTheLiveChapterOneAtATime) {
  TMDBackgroundInstantiator& backgrounds = *Finder::Find<TMDScreenController>().backgroundInstantiator;
  const auto backdrop = [](std::string name) {
    // The name is captured by value because the template is called during a later Spawn, when the
    // lambda's parameter is gone.
    return Ref(runtime::MakeTemplate([name](SceneObject& parent) -> SceneObject& {
      SceneObject& made = parent.CreateChild(name);
      made.AddComponent<NotedAnims>();
      return made;
    }));
  };
  // Chapter 2 has two entries, so that the test can tell that the first one wins; chapter 4 has
  // none.
  backgrounds.chapterBackgrounds = {{2, backdrop("First")}, {2, backdrop("Second")}, {3, backdrop("Third")}};
  TMDCampaignDataController& campaign = Campaign();

  RunToEnd(backgrounds.Spawn());
  EXPECT_THAT(Shown(backgrounds), ElementsAre()) << "no campaign";
  campaign.chapterNumber = 4;
  RunToEnd(backgrounds.Spawn());
  EXPECT_THAT(Shown(backgrounds), ElementsAre()) << "a chapter without a backdrop";

  campaign.chapterNumber = 2;
  RunToEnd(backgrounds.Spawn());
  ASSERT_THAT(Shown(backgrounds), ElementsAre("First"));
  // Held across the change of chapter: the same component must later show one opening and one
  // closing.
  const Ref<NotedAnims> first = backgrounds.sceneObject().Child(0).GetComponent<NotedAnims>();
  EXPECT_EQ(first->opened, 1);
  campaign.chapterNumber = 3;
  // A Spawn while a backdrop is up does nothing, even though the chapter is now 3: "First" is
  // neither replaced nor opened a second time.
  RunToEnd(backgrounds.Spawn());
  EXPECT_THAT(Shown(backgrounds), ElementsAre("First"));
  EXPECT_EQ(first->opened, 1);

  RunToEnd(backgrounds.Despawn());
  // Read before the next frame runs, because by the end of that frame the backdrop has left the
  // instantiator.
  EXPECT_EQ(first->closed, 1);
  RunFrames(1);
  EXPECT_THAT(Shown(backgrounds), ElementsAre());
  // A Despawn with nothing shown must also come to its end, and must not keep the next Spawn from
  // bringing up chapter 3's backdrop.
  RunToEnd(backgrounds.Despawn());
  RunToEnd(backgrounds.Spawn());
  EXPECT_THAT(Shown(backgrounds), ElementsAre("Third"));
}

TEST_F(CampaignData, StartsANewCampaignInChapterOneAndAddsItsPlayer) {
  Campaign().StartNewCampaign("First");
  Campaign().PersistGameInProgress();

  const runtime::JsonValue file = Read(CampaignFile("First"));
  // 36 characters is the length of a UUID written with hyphens: 32 digits and 4 hyphens.
  EXPECT_EQ(file.at("campaignID").get<std::string>().size(), 36U);
  EXPECT_EQ(file.at("playerName"), "First");
  const runtime::JsonValue chapter = file.at("chapters").at(0);
  EXPECT_EQ(chapter.at("chapterNumber"), 1);
  EXPECT_EQ(chapter.at("currentRound"), 1);
  EXPECT_EQ(chapter.at("bandits"), 1);
  EXPECT_EQ(chapter.at("bullets"), 0);
  EXPECT_EQ(chapter.at("cows"), 0);
  EXPECT_EQ(Read(ScoreFile()).at("players").at(0).at("playerName"), "First");
}

TEST_F(CampaignData, KeepsOneEntryPerChapterWithTheLiveOneLast) {
  TMDCampaignDataController& campaign = Campaign();
  campaign.StartNewCampaign("Trail");
  campaign.currentRound = 5;
  campaign.CompleteEvent("EV_1_01");
  campaign.PersistGameInProgress();
  // The whole text is compared, so saving an unchanged state twice may neither append a second
  // entry for the chapter nor alter a single character.
  const std::string once = runtime::ReadFile(CampaignFile("Trail"));
  campaign.PersistGameInProgress();
  EXPECT_EQ(runtime::ReadFile(CampaignFile("Trail")), once);

  // The reset comes before the new chapter number, so that chapter 2 starts without the round and
  // the completed event of chapter 1, whose entry stays in the file as it was.
  campaign.ResetCurrentProgress();
  campaign.chapterNumber = 2;
  campaign.PersistGameInProgress();
  campaign.currentRound = 3;
  campaign.PersistGameInProgress();
  // Chapter 2 was saved twice, in rounds 1 and 3, and still has one entry: a save replaces the
  // entry of its own chapter and appends one only for a new chapter.
  EXPECT_EQ(Chapters("Trail").size(), 2U);
  EXPECT_EQ(Chapters("Trail").at(0).at("currentRound"), 5);
  EXPECT_EQ(Chapters("Trail").at(1).at("currentRound"), 3);

  // A reset without a change of chapter is a restart. It takes chapter 2's entry back from round 3
  // to round 1 and leaves chapter 1's round and events alone.
  campaign.ResetCurrentProgress();
  campaign.PersistGameInProgress();
  EXPECT_EQ(Chapters("Trail").at(1).at("currentRound"), 1);
  EXPECT_EQ(Chapters("Trail").at(0).at("completedEvents"), runtime::JsonValue::array({"EV_1_01"}));
}

TEST_F(CampaignData, ResumesTheLastChapterAndFillsWhatTheFileLacks) {
  // The entry for chapter 3 has no completed events and no event choices. These must come out
  // empty rather than make the load fail, and nothing of chapter 1's round 8 may be taken over.
  Write(CampaignFile("Old"), R"({"playerName": "Old", "campaignID": "0f8fad5b-d9cb-469f-a165-70867728950e",
    "chapters": [{"chapterNumber": 1, "currentRound": 8, "earnedTitle": "Deputy"},
                 {"chapterNumber": 3, "currentRound": 5, "bandits": 4, "bullets": 2}]})");
  TMDCampaignDataController& campaign = Campaign();
  campaign.LoadSavedCampaign("Old");
  ASSERT_TRUE(campaign.CanResume());
  campaign.PrepareResumeGameInProgress();
  EXPECT_EQ(campaign.chapterNumber, 3);
  EXPECT_EQ(campaign.currentRound, 5);
  EXPECT_EQ(campaign.bandits, 4);
  EXPECT_TRUE(campaign.CompletedEvents().empty());
  EXPECT_TRUE(campaign.EventChoices().empty());
  EXPECT_TRUE(campaign.SavedDataExistsForChapter());
}

// The row that a chapter's score sheet had taken belongs to that chapter alone: it comes back with the
// chapter, and goes with a restart, a new campaign, or another campaign's chapter.
TEST_F(CampaignData, KeepsTheScoreRowOfItsChapterOnly) {
  TMDCampaignDataController& campaign = Campaign();
  const auto kept = [](const std::string& name) {
    // Looks at the last entry, which is the live chapter's, and asks whether the key was written
    // at all, not what it holds.
    return Read(CampaignFile(name)).at("chapters").back().contains("scoreInProgress");
  };
  Write(CampaignFile("Other"),
        R"({"playerName": "Other", "campaignID": "0f8fad5b-d9cb-469f-a165-70867728950e",
    "chapters": [{"chapterNumber": 2, "currentRound": 8}]})");
  campaign.StartNewCampaign("Trail");
  campaign.currentRound = 8;
  campaign.scoreInProgress = PlayerScore{.playerName = "Trail", .horseshoes = -2, .buildings = 20};
  campaign.PersistGameInProgress();
  // Emptied in memory, so that the row found after the resume can only have come from the file.
  campaign.scoreInProgress.reset();
  campaign.LoadSavedCampaign("Trail");
  campaign.PrepareResumeGameInProgress();
  ASSERT_TRUE(campaign.scoreInProgress);
  EXPECT_EQ(campaign.scoreInProgress->horseshoes, -2);
  EXPECT_EQ(campaign.scoreInProgress->buildings, 20);

  // This campaign's entry has no row, so resuming it must clear the one that "Trail" has just left
  // in memory.
  campaign.LoadSavedCampaign("Other");
  campaign.PrepareResumeGameInProgress();
  EXPECT_FALSE(campaign.scoreInProgress) << "another campaign";

  // Resuming "Trail" brings its row back first; otherwise the restart would have nothing to drop.
  campaign.LoadSavedCampaign("Trail");
  campaign.PrepareResumeGameInProgress();
  campaign.ResetCurrentProgress();
  campaign.PersistGameInProgress();
  EXPECT_FALSE(kept("Trail")) << "a restart";

  // Set by hand so that StartNewCampaign finds a row of the campaign before, which must not reach
  // the new file.
  campaign.scoreInProgress = PlayerScore{.playerName = "Trail"};
  campaign.StartNewCampaign("Third");
  campaign.PersistGameInProgress();
  EXPECT_FALSE(kept("Third")) << "a new campaign";
}

TEST_F(CampaignData, ListsNamesUpToTheirFirstDotAndNoHiddenFiles) {
  // Both names are cut to "abc", and the list keeps the duplicate instead of merging the two
  // files.
  Write(CampaignFile("abc"), "{}");
  Write(CampaignFile("abc.old"), "{}");
  // A write cut short where no staging folder could be had, and a file that the system keeps.
  Write(CampaignFile(".0f8fad5b-d9cb-469f-a165-70867728950e"), R"({"playerNa)");
  Write(CampaignFile(".DS_Store"), "x");
  EXPECT_THAT(Campaign().GetSaveFileNames(), ElementsAre("abc", "abc"));
}

TEST_F(CampaignData, CountsTheYearsOfTheRounds) {
  // Years have unequal lengths: rounds 1 to 3 are year 1, 4 and 5 year 2, 6 and 7 year 3, and 8
  // alone year 4. Rounds outside 1 to 8 give 0.
  for (const auto& [round, year] :
       {std::pair{0, 0}, {1, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 0}}) {
    EXPECT_EQ(TMDCampaignDataController::YearOf(round), year) << round;
  }
}

TEST_F(CampaignData, GradesTheAverageOfTheChapterTitles) {
  TMDCampaignDataController& campaign = Campaign();
  campaign.campaignDefinition.titleChart = {
      {Titles::Ranger, 3}, {Titles::MysteriousStranger, 5}, {Titles::Marshal, 4}};
  campaign.campaignDefinition.gradeChart = {{"C", 3, 4}, {"B", 4, 5}};
  // Saves one chapter per title, numbered from 1, and grades the result. Number and title are set
  // after the reset so that it cannot undo them.
  const auto gradeOf = [&](const std::vector<std::string>& titles) {
    campaign.StartNewCampaign("Graded");
    for (std::size_t chapter = 0; chapter < titles.size(); ++chapter) {
      campaign.ResetCurrentProgress();
      campaign.chapterNumber = static_cast<int>(chapter) + 1;
      campaign.earnedTitle = titles[chapter];
      campaign.PersistGameInProgress();
    }
    return campaign.CalculateCampaignGrade();
  };
  // The points are 3, 5 and 4, an average of 12 / 3 = 4. That is the upper bound of C and the
  // lower bound of B, so a row includes its lower bound and excludes its upper one.
  EXPECT_EQ(gradeOf({"Ranger", "MysteriousStranger", "Marshal"}), "B");
  EXPECT_EQ(gradeOf({"Ranger", "Ranger", "Ranger"}), "C");
  // An unknown title counts nothing, and an average below every row has no grade.
  EXPECT_EQ(gradeOf({"Ranger", "Nobody"}), std::nullopt);
}

TEST_F(CampaignData, DrawsTheSpecialCardsWhenTheirTimeComes) {
  TMDCampaignDataController& campaign = Campaign();
  campaign.StartNewCampaign("Cards");
  campaign.chapterNumber = 3;
  EXPECT_EQ(campaign.GetCurrentChapterData()->DrawBanditCard(campaign)->banditCardID, "Special_01");
  campaign.chapterNumber = 4;
  campaign.wranglingCompetitionYear = 2;
  const TMDCampaignChapterDefinition& fair = *campaign.GetCurrentChapterData();
  EXPECT_EQ(fair.DrawBanditCard(campaign)->banditCardID, "Special_Wrangle_01");
  // Once drawn it is spent, and random cards follow until the deck is empty.
  std::vector<std::string> drawn;
  while (const BanditCardDefinition* card = fair.DrawBanditCard(campaign))
    drawn.push_back(card->banditCardID);
  // One less than the deck, since the special card drawn above belongs to this deck and was
  // already recorded as drawn.
  EXPECT_EQ(drawn.size(), fair.banditDeck.size() - 1);
  EXPECT_EQ(std::ranges::count(drawn, "Special_Wrangle_01"), 0);
  EXPECT_EQ(fair.DrawBanditCard(campaign), nullptr);
  // The 1 is the card drawn in chapter 3: the chapter number was changed without a reset, so the
  // list of drawn cards carried over.
  EXPECT_EQ(campaign.DrawnBanditCards().size(), 1 + fair.banditDeck.size());
}

TEST_F(CampaignData, GivesTheTitleOfTheHalfOpenRange) {
  TMDCampaignDataController& campaign = Campaign();
  // The ranges meet at 20, which belongs to the second: 19 gives Deputy and 20 Ranger. A total
  // outside all ranges, such as 30 or -4, falls back to Sidekick.
  const ScoringMethod method{.titleChart = {{Titles::Deputy, 10, 20}, {Titles::Ranger, 20, 30}}};
  for (const auto& [score, title] : {std::pair{10, Titles::Deputy},
                                     {19, Titles::Deputy},
                                     {20, Titles::Ranger},
                                     {30, Titles::Sidekick},
                                     {-4, Titles::Sidekick}}) {
    campaign.totalScore = score;
    EXPECT_EQ(method.GetTitle(campaign), title) << score;
  }
}

TEST_F(CampaignData, ChartsEveryChapterFromNoPointsAndStillNamesALowerTotalSidekick) {
  TMDCampaignDataController& campaign = Campaign();
  campaign.totalScore = -6;
  for (const TMDCampaignChapterDefinition& chapter : campaign.campaignDefinition.chapters) {
    // Must stop the test on an empty chart, because calling front() on an empty container is
    // undefined.
    ASSERT_FALSE(chapter.scoringMethod.titleChart.empty());
    EXPECT_EQ(chapter.scoringMethod.titleChart.front().minPoints, 0);
    EXPECT_EQ(chapter.scoringMethod.GetTitle(campaign), Titles::Sidekick);
  }
}

PredicateEntry Entry(std::string_view json) {
  // Builds a condition from its JSON text, where `kind` selects the predicate that `definition`
  // then points to.
  return runtime::ReadContent<PredicateEntry>("test.json", json);
}

TEST_F(CampaignData, TestsTheConditionsAgainstTheLiveChapter) {
  TMDCampaignDataController& campaign = Campaign();
  campaign.StartNewCampaign("Conditions");
  campaign.CompleteEvent("A");
  campaign.SetEventChoice("C", 2);
  campaign.bandits = 2;
  campaign.currentRound = 6;
  campaign.wranglingCompetitionYear = 2;
  campaign.playerWrangleTotal = 4;
  campaign.millbrookWrangleTotal = 9;
  // The edge cases matter here. With no event IDs, "all completed" holds and "any completed" does
  // not. An event never decided, such as D, does not match choice 0. NumBandits holds only below
  // its number: 2 bandits pass 3 but not 2. Repeated IDs count each time: A, A, B reaches 2 with
  // only A completed, while A, A yields no uncompleted event.
  const std::pair<const char*, bool> cases[] = {
      {R"({"kind": "AllEventsCompletedPredicate"})", true},
      {R"({"kind": "AnyEventsCompletedPredicate"})", false},
      {R"({"kind": "AllEventsNotCompletedPredicate", "eventIDs": ["B"]})", true},
      {R"({"kind": "AnyEventsNotCompletedPredicate", "eventIDs": ["A", "B"]})", true},
      {R"({"kind": "EventChoicePredicate", "eventID": "C", "requiredChoice": 2})", true},
      {R"({"kind": "EventChoicePredicate", "eventID": "D", "requiredChoice": 0})", false},
      {R"({"kind": "AnyEventChoicePredicate", "choices": [{"eventID": "C", "requiredChoice": 1}]})", false},
      {R"({"kind": "NumBanditsPredicate", "numBandits": 3})", true},
      {R"({"kind": "NumBanditsPredicate", "numBandits": 2})", false},
      {R"({"kind": "OnRoundsPredicate", "rounds": [5, 6]})", true},
      {R"({"kind": "SomeEventsCompletedPredicate", "eventIDs": ["A", "A", "B"], "numEventsRequired": 2})",
       true},
      {R"({"kind": "SomeEventsNotCompletedPredicate", "eventIDs": ["A", "B", "E"], "numEventsRequired": 1})",
       true},
      {R"({"kind": "SomeEventsNotCompletedPredicate", "eventIDs": ["A", "A"], "numEventsRequired": 1})",
       false},
      {R"({"kind": "AllBanditCardsNotDrawnPredicate", "banditCardIDs": ["X"]})", true},
      {R"({"kind": "WranglingCompetitionEndingPredicate"})", true},
      {R"({"kind": "WranglingCompetitionLostLessThan5Predicate"})", true},
      {R"({"kind": "WranglingCompetitionLost5OrMorePredicate"})", false},
      {R"({"kind": "WranglingCompetitionTiedPredicate"})", false},
      {R"({"kind": "WranglingCompetitionWonPredicate"})", false},
  };
  for (const auto& [json, holds] : cases) {
    EXPECT_EQ(Entry(json).definition->IsValid(campaign), holds) << json;
  }
  // The competition's year 2 covers rounds 4 and 5. The ending condition held in round 6, the
  // first of year 3, and must not hold yet in round 5.
  campaign.currentRound = 5;
  EXPECT_FALSE(Entry(R"({"kind": "WranglingCompetitionEndingPredicate"})").definition->IsValid(campaign));
}

TEST_F(CampaignData, LetsOneEventOfARandomGroupComeUpAtATime) {
  TMDCampaignDataController& campaign = Campaign();
  campaign.StartNewCampaign("Rumours");
  campaign.chapterNumber = 5;
  campaign.currentRound = 3;
  const TMDCampaignChapterDefinition& chapter = *campaign.GetCurrentChapterData();
  // The outcome is random, so the list is built many times; one lucky build would prove little.
  for (int rebuild = 0; rebuild < 40; ++rebuild) {
    int rumours = 0;
    // The IDs are compared as strings, so the test below takes those up to and including
    // "EV_5_03", and each match adds 1.
    for (const EventDefinition* event : chapter.ValidEvents(campaign))
      rumours += event->eventID <= "EV_5_03";
    EXPECT_LE(rumours, 1);
  }
  // Knocked out, a random condition fails its next test and then takes part again.
  const RandomPredicate& alone = *FirstRandomPredicate(*chapter.FindEvent("EV_5_01"));
  alone.Invalidate();
  // IsValid changes state although it is called through a const reference: this failing test uses
  // up the knock-out and raises the flag again. Calling it twice is therefore not the same as
  // calling it once.
  EXPECT_FALSE(alone.IsValid(campaign));
  EXPECT_TRUE(alone.Flag());
}

TEST_F(CampaignData, DrawsARandomGroupsChancesAmongItsLiveEventsOnly) {
  // Returns one fixed value for each draw, so the boundary of a chance can be tested exactly.
  struct Draws : runtime::RandomSource {
    explicit Draws(float value) : value(value) {}
    int Range(int min, int /*max*/) override { return min; }
    float Value() override { return value; }
    float value;
  };
  TMDCampaignDataController& campaign = Campaign();
  campaign.StartNewCampaign("Rumours");
  campaign.chapterNumber = 5;
  campaign.currentRound = 3;
  const TMDCampaignChapterDefinition& chapter = *campaign.GetCurrentChapterData();
  const RandomPredicate& first = *FirstRandomPredicate(*chapter.FindEvent("EV_5_01"));
  const auto others = first.dependentEvents;
  ASSERT_FALSE(others.empty());
  // Each event of the group gets an equal part, the first one included: with two others the share
  // is 1 / 3.
  const float share = 1.0F / static_cast<float>(others.size() + 1);

  // The highest draw below its share brings the first event up and knocks the others out; its share itself
  // does not.
  runtime::Random::SetSource(std::make_unique<Draws>(std::nextafter(share, 0.0F)));
  EXPECT_TRUE(first.IsValid(campaign));
  for (const std::string& other : others)
    EXPECT_FALSE(FirstRandomPredicate(*chapter.FindEvent(other))->Flag()) << other;
  // Testing each of the others once uses up its knock-out, so the next draw does not start with
  // their flags still down.
  for (const std::string& other : others)
    FirstRandomPredicate(*chapter.FindEvent(other))->IsValid(campaign);
  runtime::Random::SetSource(std::make_unique<Draws>(share));
  // A draw must lie strictly below the share to pass; a draw equal to it fails.
  EXPECT_FALSE(first.IsValid(campaign));

  // Once the others are done, even the highest draw of all brings it up.
  for (const std::string& other : others)
    campaign.CompleteEvent(other);
  runtime::Random::SetSource(std::make_unique<Draws>(1.0F));
  // With the others completed the share would be 1 / 1, and the draw of 1.0 equals it. It passes
  // all the same, so the last live event of a group does not depend on the strict comparison
  // above.
  EXPECT_TRUE(first.IsValid(campaign));
  runtime::Random::Seed(1);
}

TEST_F(CampaignData, RefusesContentThatCannotBePlayed) {
  // A chapter with these entries before its scoring method.
  const auto faultOf = [](std::string_view entries) {
    // Doubled braces stand for literal ones in the format string, and the single pair takes the
    // entries. Each non-empty entry text must end in a comma, as "scoringMethod" follows directly.
    const std::string json = fmt::format(
        R"({{"chapterNameKey": "TMD.chapter1.name", "chapterFlavorKey": "TMD.chapter1.flavor",
      "chapterRulesKey": "TMD.chapter1.rules", "chapterFlavorImageName": "chapter1_flavor", "chapterRulesImageName": "rules_board",
      {} "scoringMethod": {{"titleChart": [{{"title": "Deputy", "minPoints": 0, "maxPoints": 10}}]}}}})",
        entries);
    try {
      companions::ParseContent<TMDCampaignChapterDefinition>("tamarind/campaign.json", json);
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    // An empty result means that the content was accepted, which fails each case below, since none
    // of the expected faults is empty.
    return std::string();
  };
  // The first two cases have no bandit deck either, yet their messages must name the fault in the
  // event. The third has no entries at all, so the deck's size is what gets reported.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("events": [{"eventID": "E", "eventType": "ChoicePopup", "choiceButtonKeys": ["TMD.ev_2_01.choice0"],
                      "numChoices": 0, "buttonLabelKey": "TMD.ev_1_01.button"}],)",
       "tamarind/campaign.json: events[0].numChoices"},
      {R"("events": [{"eventID": "E", "eventType": "Popup", "buttonLabelKey": "TMD.ev_1_01.button",
                      "validPredicates": [{"kind": "SometimesPredicate"}]}],)",
       "SometimesPredicate"},
      {"", "banditDeck: holds fewer than seven cards"},
  };
  for (const auto& [entries, fault] : cases) {
    EXPECT_THAT(faultOf(entries), HasSubstr(fault));
  }
}

}  // namespace
