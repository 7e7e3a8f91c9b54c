/*
 * Checks the shipped content from two sides: that a fault in a content file is reported by file
 * and entry, and that the chapters built from the content can be won. The first test damages one
 * value in memory as the file is read and expects the reader to throw. The second opens both
 * editions in turn and plays their campaign chapter by chapter through PlayThrough. Winning a
 * chapter is what moves the campaign on to the next one.
 */
#include "companions/barrow/data/content_place.h"
#include "model_test.h"

namespace barrow {
namespace {

using BarrowContentTest = ModelTest;

TEST_F(BarrowContentTest, AFaultIsReportedWithItsFileAndEntry) {
  struct Case {
    std::string file;
    std::string pointer;
    Json value;
    std::string error;
  };
  // The fault and its report may lie apart: with old_forge as the second board piece, it is
  // events[1] that fails, as its place cold_well has gone from the board. The expected text is the
  // beginning of the message after the file name.
  const Case cases[] = {
      {"edition", "/artifacts/1/key", "bone_comb", "artifacts[1].key: \"bone_comb\" is used twice."},
      {"edition", "/pieces/0/color", "#12345G", "pieces[0].color: A colour is written #RRGGBB"},
      {"edition", "/allies/0/image", "art/nobody", "allies[0]: There is no picture"},
      {"encounter", "/events/1/id", 1, "events[1].id: 1 is used twice."},
      {"encounter", "/events", Json::array(), "events: 3 categories need"},
      {"solo", "/quests/0/invalidDiscards", {1, 2, 3, 4}, "quests[0].invalidDiscards: Two positions"},
      {"solo", "/bonuses", Json::array(), "bonuses: One must always be available."},
      {"solo", "/enemyEvents/2/penalties/0", "gout", "enemyEvents[2].penalties[0]: Nothing has the key"},
      {"chapter1", "/boardPieces/1", "old_forge", "events[1]: \"cold_well\" is not on this chapter's board."},
      {"chapter1", "/boardPieces/1", "bee_hollow",
       "boardPieces[1]: \"bee_hollow\" is the other side of a module that this board has."},
      {"chapter1", "/boardPieces/1", "moor_gate", "boardPieces[1]: \"moor_gate\" is no side of a module."},
      {"chapter1", "/grades/1/completionSetupIndex", 3, "grades[1].completionSetupIndex: 3 is not between"},
      {"chapter2", "/events/2/triggers/4/events/0", "home",
       "events[2].triggers[4].events[0]: \"home\" belongs"},
  };
  for (const Case& fault : cases) {
    // This has to equal the name that the reader passes to readFile. Otherwise nothing is damaged,
    // nothing is thrown and the case fails.
    const std::string damaged = "barrow/" + fault.file + ".json";
    const auto readFile = [&](const std::string& file) {
      Json content = runtime::ParseJson(companions::detail::ReadCompanionFile(file));
      if (file == damaged) {
        content[Json::json_pointer(fault.pointer)] = fault.value;
      }
      return content.dump();
    };
    EXPECT_THAT([&] { BarrowContent::Read("barrow", readFile); },
                testing::ThrowsMessage<runtime::JsonError>(testing::HasSubstr(damaged + ": " + fault.error)));
  }
}

/// Goes round the board, and completes each event that is offered once in each place.
void PlayThrough(SoloCampaignEncounter& encounter) {
  // Subscribed before GameBegin, so that a choice raised by that first trigger is answered too.
  const Subscription choices = encounter.onAllyChoice.Subscribe(
      [](const AllyChoice& choice) { choice.onChosen(choice.allies.back()); });
  encounter.ExecuteTrigger(Trigger::GameBegin);
  // Several rounds, because completing an event in one place can enable one in a place already
  // passed.
  for (int round = 0; round < 3; ++round) {
    for (const LocationPtr& location : encounter.locations) {
      encounter.MoveTo(location->data);
      for (const auto& event : encounter.events) {
        if (encounter.completed) return;
        if (event->IsListed() && event->isEnabled) {
          encounter.CompleteEvent(*event);
        }
      }
    }
  }
}

TEST_F(BarrowContentTest, EveryChapterOfBothEditionsCanBeWonWithAllItsGoalsAndTheBestGrade) {
  for (const Edition& edition : {kBarrowEdition, kAdriftEdition}) {
    Reopen(edition);
    const CampaignPtr played =
        ToCampaign(data->selectedExpansion->soloCampaigns.front(), data->unnamedPlayer);
    SoloCampaign& campaign = *played;
    while (const SoloCampaignEncounterData* chapter = campaign.GetNextEncounter()) {
      SCOPED_TRACE(chapter->encounterName);
      data->InitializeSoloCampaignEncounter(campaign, *chapter);
      SoloCampaignEncounter& encounter = *campaign.encounter;
      PlayThrough(encounter);

      // An assertion that leaves the test, since a chapter that is not won could be offered by
      // GetNextEncounter again without end.
      ASSERT_TRUE(encounter.completed);
      for (const GoalData& goal : chapter->goals) {
        EXPECT_GT(encounter.GetValueFor(goal.quantityField), 0);
      }
      if (!chapter->scoringCriteria.empty()) {
        // The recovered artifact and both values have to be set before Rate, which grades from
        // them.
        encounter.artifactsRecovered = {encounter.artifacts.back()->key};
        encounter.SetValueFor(PlayerValues::TotalScore, 70);
        encounter.SetValueFor(PlayerValues::HeartsRemaining, 5);
        encounter.Rate();
      }
      // Compares addresses: the final grade points into the chapter's own list, whose last entry
      // is the best.
      EXPECT_EQ(encounter.getCompletionSetup().finalGrade, &chapter->grades.back());
    }
  }
}

}  // namespace
}  // namespace barrow
