/*
 * Runs the campaign's rules on the model without screens: events gate one another, allies and
 * artifacts pass from chapter to chapter, and the save is edited and loaded again. The fixture
 * starts a campaign for one player; its helpers look up the chapter in progress at each call, so
 * after NextChapter or Reopen they answer for the new one. A chapter is initialized, made current
 * by ContinueCampaign, then begun with GameBegin. Tests that read the save run frames first, so
 * that changes have been written.
 */
#include "companions/barrow/data/content_place.h"
#include "companions/barrow/rules/scoring_criteria.h"
#include "companions/barrow/rules/triggers.h"
#include "model_test.h"

namespace barrow {
namespace {

using testing::ElementsAre;
using enum PlayerValues;

class BarrowCampaignTest : public ModelTest {
 protected:
  BarrowCampaignTest() {
    const CampaignPtr started = ToCampaign(data->selectedExpansion->soloCampaigns.front(), AddPlayer("Ann"));
    data->InitializeSoloCampaign(started);
    data->ContinueCampaign(started);
    Current().ExecuteTrigger(Trigger::GameBegin);
  }

  SoloCampaignEncounter& Current() const { return *data->campaignInProgress->encounter; }

  void NextChapter() const {
    data->InitializeSoloCampaignEncounter(*data->campaignInProgress,
                                          *data->campaignInProgress->GetNextEncounter());
    data->ContinueCampaign(data->campaignInProgress);
    Current().ExecuteTrigger(Trigger::GameBegin);
  }

  // Finds the record by its key, then the live event that belongs to that record. The key has to
  // be one of the current chapter's.
  CampaignEvent& EventCalled(const std::string& key) const {
    return *Current().GetEventForData(
        &*std::ranges::find(Current().data->events, key, &CampaignEventData::key));
  }

  void MoveTo(const std::string& key) const {
    Current().MoveTo(&*std::ranges::find(data->Content().allBoardPieces, key, &BoardPieceData::key));
  }

  void Complete(const std::string& key) const { Current().CompleteEvent(EventCalled(key)); }

  template <class T>
  static std::vector<std::string> Keys(const std::vector<const T*>& records) {
    std::vector<std::string> keys;
    std::ranges::transform(records, std::back_inserter(keys), &T::key);
    return keys;
  }
};

TEST_F(BarrowCampaignTest, EventsFollowThePlayerAndChangeTheBoard) {
  std::vector<std::string> told;
  // Listens only from here on, after GameBegin in the constructor, so told holds nothing from the
  // chapter's start.
  const Subscription messages =
      Current().onMessage.Subscribe([&](const CampaignMessage& message) { told.push_back(message.icon); });
  const CampaignEvent& search = EventCalled("search");
  EXPECT_TRUE(search.IsListed());
  EXPECT_FALSE(search.isEnabled);

  MoveTo("root_cellar");
  Complete("search");
  EXPECT_FALSE(search.isEnabled);
  EXPECT_FALSE(EventCalled("haul").isAdded);
  EXPECT_THAT(Current().currentLocation->iconKeys, ElementsAre("searched", ""));

  MoveTo("cold_well");
  EXPECT_TRUE(search.isEnabled);
  Complete("search");
  EXPECT_TRUE(EventCalled("haul").isEnabled);

  MoveTo("kings_chamber");
  // The same place is entered twice on purpose: told ends with three different icons, so going
  // where one stands repeats no message.
  MoveTo("kings_chamber");
  EXPECT_TRUE(EventCalled("haul").IsListed());
  EXPECT_FALSE(EventCalled("haul").isEnabled);
  EXPECT_THAT(told, ElementsAre("grass", "record_voice_over", "local_fire_department"));
}

TEST_F(BarrowCampaignTest, PrerequisitesBeaconsAndEarlierEventsGateLaterOnes) {
  NextChapter();
  Complete("iron_ward");
  Complete("wax_ward");
  EXPECT_FALSE(EventCalled("bind").isAdded);
  Complete("water_ward");
  EXPECT_TRUE(EventCalled("bind").IsListed());

  NextChapter();
  MoveTo("amber_vein");
  EXPECT_FALSE(EventCalled("crown").isEnabled);
  Complete("prop");
  MoveTo("cold_well");
  Complete("hang_lamp");
  EXPECT_TRUE(EventCalled("call_diggers").isEnabled);
  // The same place as before the prop and the lamp, when the crown was disabled: the place alone
  // does not enable it. Leaving the well in turn disables the call to the diggers.
  MoveTo("amber_vein");
  EXPECT_TRUE(EventCalled("crown").isEnabled);
  EXPECT_FALSE(EventCalled("call_diggers").isEnabled);
}

TEST_F(BarrowCampaignTest, AnEventsOwnRulesRunBeforeItIsEnabledCompletedOrTakenAway) {
  // Passes each file on unchanged but for chapter 1, which gains three events. The test finds them
  // again by their ids, 9001 to 9003; their name is borrowed from the chapter's first event.
  const auto readFile = [](const std::string& file) {
    Json content = runtime::ParseJson(companions::detail::ReadCompanionFile(file));
    if (file == "barrow/chapter1.json") {
      const std::string name = content["events"][0]["eventName"].get<std::string>();
      const auto event = [&](int id, std::string key, bool added, Json triggers) {
        return Json{{"id", id},          {"key", std::move(key)},   {"eventName", name},
                    {"style", "Normal"}, {"addedByDefault", added}, {"triggers", std::move(triggers)}};
      };
      content["events"].push_back(event(
          9001, "open_way", true,
          {{{"name", "TriggerActiveOnStartup"}, {"id", 9101}, {"makeEnabled", true}},
           {{"name", "TriggerAddEvents"}, {"id", 9102}, {"events", {"sealed_door"}}, {"makeEnabled", true}},
           {{"name", "TriggerRemoveEvent"}, {"id", 9103}}}));
      content["events"].push_back(
          event(9002, "sealed_door", false,
                {{{"name", "TriggerDisabledIfEventIncomplete"}, {"id", 9104}, {"evt", "dormant"}}}));
      content["events"].push_back(
          event(9003, "dormant", false,
                {{{"name", "TriggerActiveOnStartup"}, {"id", 9105}, {"makeEnabled", true}}}));
    }
    return content.dump();
  };
  const std::unique_ptr<BarrowContent> content = BarrowContent::Read("barrow", readFile);
  const auto encounter =
      std::make_shared<SoloCampaignEncounter>(*content->soloCampaignEncounters.Saved(1), *content);
  const auto called = [&](int id) -> CampaignEvent& {
    return *encounter->GetEventForData(content->campaignEvents.Saved(id));
  };
  CampaignEvent& opener = called(9001);
  const CampaignEvent& door = called(9002);
  const CampaignEvent& dormant = called(9003);

  encounter->ExecuteTrigger(Trigger::GameBegin);
  EXPECT_TRUE(opener.IsListed() && opener.isEnabled);
  // Its startup rule would enable it, but the event has not been added, so it stays inactive.
  EXPECT_FALSE(dormant.isActive);

  encounter->CompleteEvent(opener);
  EXPECT_TRUE(door.IsListed());
  // The opener added the door with makeEnabled, and that holds for the moment although the dormant
  // event is incomplete. The door's own rule takes effect with the move below, which disables it
  // but leaves it listed.
  EXPECT_TRUE(door.isEnabled);
  EXPECT_TRUE(opener.isCompleted);
  EXPECT_FALSE(opener.isAdded);
  EXPECT_FALSE(dormant.isActive);

  encounter->MoveTo(encounter->locations[1]->data);
  EXPECT_TRUE(door.IsListed());
  EXPECT_FALSE(door.isEnabled);
}

TEST_F(BarrowCampaignTest, AlliesAndArtifactsCarryOverThroughASave) {
  Complete("ewes");
  Current().artifactsRecovered = {"bone_comb"};
  NextChapter();
  EXPECT_THAT(Keys(Current().allies), ElementsAre("pib"));
  EXPECT_THAT(Keys(Current().artifacts), ElementsAre("amber_beads", "bronze_torc", "drinking_horn"));

  const Subscription choices =
      Current().onAllyChoice.Subscribe([](const AllyChoice& choice) { choice.onChosen(choice.allies[1]); });
  Complete("companion");
  Complete("bind");
  // Set just before the save is reopened, so the next deal rests on what the file kept. Of the
  // three artifacts the torc was recovered and drops out, the other two stay, and boar_helm joins
  // them.
  Current().artifactsRecovered = {"bronze_torc"};
  Reopen();
  NextChapter();
  EXPECT_THAT(Keys(Current().allies), ElementsAre("corvin"));
  EXPECT_THAT(Keys(Current().artifacts), ElementsAre("amber_beads", "drinking_horn", "boar_helm"));
}

TEST_F(BarrowCampaignTest, RestartingAChapterReplacesOnlyItAndDealsItsArtifactsFromTheOneBefore) {
  Complete("ewes");
  Current().artifactsRecovered = {"bone_comb"};
  NextChapter();
  const SoloCampaign& campaign = *data->campaignInProgress;
  // Holding both pointers keeps the chapters alive, so the comparisons by identity below cannot be
  // fooled by a new chapter at a freed address.
  const CampaignEncounterPtr first = campaign.encounters.front();
  const CampaignEncounterPtr played = campaign.encounter;
  Current().MoveTo(Current().locations.back()->data);
  RunFrames();

  // Only the current chapter can be taken out.
  data->campaignInProgress->RemoveEncounter(*first);
  ASSERT_EQ(campaign.encounters.size(), 2);
  EXPECT_EQ(campaign.encounter, played);

  data->ResetCurrentCampaignEncounter(*data->campaignInProgress);
  data->ContinueCampaign(data->campaignInProgress);
  RunFrames();
  ASSERT_EQ(campaign.encounters.size(), 2);
  EXPECT_EQ(campaign.encounters.front(), first);
  EXPECT_NE(campaign.encounter, played);
  EXPECT_EQ(campaign.encounter->data, played->data);
  EXPECT_EQ(Current().currentTurn, -1);
  EXPECT_THAT(Keys(Current().artifacts), ElementsAre("amber_beads", "bronze_torc", "drinking_horn"));

  // The fresh chapter is the one whose changes are written.
  Current().MoveTo(Current().locations.back()->data);
  RunFrames();
  const Json saved = ReadSave(data->modelPath)["soloCampaigns"][0]["encounters"];
  ASSERT_EQ(saved.size(), 2);
  EXPECT_EQ(saved[1]["currentTurn"], -1);
  EXPECT_EQ(saved[1]["locationIndex"],
            std::ranges::find(Current().locations, Current().currentLocation) - Current().locations.begin());
}

TEST_F(BarrowCampaignTest, ChoosingAnAllyAlreadyAtHandIsStillWrittenDown) {
  NextChapter();
  std::optional<AllyChoice> asked;
  const Subscription choices =
      Current().onAllyChoice.Subscribe([&](const AllyChoice& choice) { asked = choice; });
  Complete("companion");
  ASSERT_TRUE(asked);
  const AllyData* chosen = asked->allies.front();
  // Puts the ally at hand while the choice is still open, and lets that be written. The answer
  // below then leaves the allies as they are, yet has to reach the file in the rule's values.
  Current().AddAlly(chosen);
  RunFrames();

  asked->onChosen(chosen);
  RunFrames();
  const Json saved = ReadSave(data->modelPath)["soloCampaigns"][0]["encounters"][1]["events"];
  const auto companion = std::ranges::find(saved, EventCalled("companion").data->id,
                                           [](const Json& event) { return event["dataID"].get<int>(); });
  ASSERT_NE(companion, saved.end());
  EXPECT_EQ((*companion)["triggerData"][1]["values"], Json::array({std::to_string(chosen->id)}));
  EXPECT_THAT(Keys(Current().allies), ElementsAre(chosen->key));
}

TEST_F(BarrowCampaignTest, ItReopensAsItWasWithoutBeingWrittenAgain) {
  MoveTo("badger_run");
  Complete("search");
  Complete("ewes");
  RunFrames();
  Json saved = ReadSave(data->modelPath);
  EXPECT_EQ(saved["soloCampaigns"][0]["encounters"][0]["serializedValues"],
            Json::parse(R"([{"key": "MarketItems", "value": 3}])"));

  // The file gets the same data in the layout of dump(), so comparing it as text after Reopen
  // shows that loading left it alone. The last comparison is of parsed data, since the layout of a
  // new write may differ.
  runtime::ReplaceFile(data->modelPath, saved.dump());
  Reopen();
  EXPECT_EQ(runtime::ReadFile(data->modelPath), saved.dump());
  EXPECT_EQ(Current().currentLocation->data->key, "badger_run");
  EXPECT_FALSE(data->soloCampaignNameAvailable("ANN"));
  Current().emitChanged();
  RunFrames();
  EXPECT_EQ(ReadSave(data->modelPath), saved);
}

TEST_F(BarrowCampaignTest, ASaveFromOtherContentGainsWhatIsNewAndLosesWhatIsGone) {
  RunFrames();
  EditSave(data->modelPath, [](Json& model) {
    Json& encounter = model["soloCampaigns"][0]["encounters"][0];
    // 999 matches no record. The event is dropped and made anew at the end of the list, which is
    // why how_to_move comes last; the next event's rule likewise returns at the end of its
    // triggers. Unknown artifacts and allies are dropped, so of 999 and 3 only ally 3, pib, is
    // left.
    encounter["events"][0]["dataID"] = 999;
    encounter["events"][1]["triggerData"][0]["dataID"] = 999;
    encounter["artifactKeys"].push_back("unheard_of");
    encounter["allyIDs"] = {999, 3};
  });
  Reopen();
  log.TakeErrors();

  EXPECT_EQ(Current().events.size(), Current().data->events.size());
  EXPECT_EQ(Current().events.back()->data->key, "how_to_move");
  EXPECT_EQ(EventCalled("search").triggers.back().data, EventCalled("search").data->triggers.front().get());
  EXPECT_THAT(Keys(Current().artifacts), ElementsAre("bone_comb"));
  EXPECT_THAT(Keys(Current().allies), ElementsAre("pib"));
}

TEST_F(BarrowCampaignTest, AChosenAllyIsSavedAsItsNumberAndAnythingElseRestoresNone) {
  const CampaignEventTriggerData& rule = *EventCalled("search").data->triggers.front();
  const auto restored = [&](std::vector<std::string> values) {
    return CampaignEventTrigger::FromTrigger(rule, {.values = std::move(values)}, data->Content())
        .selectedAlly;
  };
  ASSERT_NE(restored({"3"}), nullptr);
  EXPECT_EQ(restored({"3"})->key, "pib");
  EXPECT_EQ(restored({}), nullptr);
  // The whole text has to be a number that names an ally. std::stoi would take "3x" and " 3" for
  // 3, and would throw on the last one, which is beyond a 32-bit int.
  for (const std::string saved : {"", "3x", " 3", "-3", "0", "99999999999"}) {
    EXPECT_EQ(restored({saved}), nullptr) << saved;
  }
}

TEST_F(BarrowCampaignTest, OneThatDoesNotResolveIsHiddenAndWrittenBackUnchanged) {
  RunFrames();
  const Json sound = ReadSave(data->modelPath);
  // Paths within the saved campaign, each with one value that cannot be resolved: an unknown
  // number, no chapters at all, an index past the places, a missing place or a wrong type.
  const std::pair<std::string, Json> faults[] = {{"/dataID", 77},
                                                 {"/encounters", Json::array()},
                                                 {"/encounters/0/encounterID", 0},
                                                 {"/encounters/0/locationIndex", 7},
                                                 {"/encounters/0/locations/2", nullptr},
                                                 {"/encounters/0/events", "none"}};
  for (const auto& [pointer, value] : faults) {
    SCOPED_TRACE(pointer);
    // Starts from the sound save in each round, so the faults do not add up and the players
    // written below are Ann and Bo, two, every time.
    Json damaged = sound;
    damaged["soloCampaigns"][0][Json::json_pointer(pointer)] = value;
    runtime::ReplaceFile(data->modelPath, damaged.dump());
    Reopen();
    log.TakeErrors();
    EXPECT_FALSE(data->campaignInProgress);
    EXPECT_TRUE(data->model.soloCampaigns.empty());

    AddPlayer("Bo");
    RunFrames();
    EXPECT_EQ(ReadSave(data->modelPath)["players"].size(), 2);
    EXPECT_EQ(ReadSave(data->modelPath)["soloCampaigns"], damaged["soloCampaigns"]);
  }
}

TEST_F(BarrowCampaignTest, TheRatingGivesTheGradeWithAndWithoutTheGoals) {
  SoloCampaignEncounter& encounter = Current();
  const std::vector<GradeThreshold>& grades = encounter.data->grades;
  encounter.artifactsRecovered = {"bone_comb"};
  encounter.SetValueFor(TotalScore, 9);
  encounter.SetValueFor(Tokens, 7);
  encounter.SetValueFor(MarketItems, 3);
  encounter.Rate();
  // The second call must not add to the first: the rating stays 6 and does not become 12. The
  // artifact gives 1, the 9 points less 10, in tens, round down to -1, and tokens and market items
  // bring the two threes.
  encounter.Rate();
  EXPECT_EQ(encounter.GetValueFor(Rating), 1 - 1 + 3 + 3);
  EXPECT_EQ(encounter.getCompletionSetup().finalGrade, &grades[2]);
  EXPECT_EQ(encounter.getCompletionSetup().gradeBeforeBonus, &grades[1]);
  // The first grade is kept for a lost chapter, as the last check shows; a rating as low as -5
  // still gets the second.
  EXPECT_EQ(&encounter.getGradeForRating(-5), &grades[1]);
  EXPECT_EQ(&encounter.getGradeForRating(500), &grades.back());

  encounter.SetStatus(PlayerStatus::Lost);
  EXPECT_EQ(encounter.GetValueFor(Tokens), 0);
  EXPECT_TRUE(encounter.artifactsRecovered.empty());
  EXPECT_EQ(encounter.getCompletionSetup().finalGrade, &grades.front());
}

template <class T, class Set>
std::shared_ptr<BaseScoringCriteria> Criterion(Set set) {
  auto criterion = std::make_shared<T>();
  set(*criterion);
  return criterion;
}

TEST(CampaignScoring, EachCriterionAddsToTheRatingAndTheGoalsToTheBonusTooRoundingDown) {
  struct Case {
    std::shared_ptr<BaseScoringCriteria> criterion;
    PlayerValues key;
    int value;
    int rating;
    int bonus;
  };
  // 5 tokens at 2 each turn a rating of 1 into 11. With the goal flag the bonus grows to 11 as
  // well; without it the bonus stays 1.
  const auto forX = [](int bonus, bool goal) {
    return Criterion<BonusForX>([=](BonusForX& made) {
      made.bonus = bonus;
      made.isGoalBonus = goal;
    });
  };
  // Counts full groups: 8 in threes are 2 groups, so 1 + 2 * 2 = 5. The division rounds down below
  // zero too, so -1 makes -1 group and 1 - 2 = -1; rounding towards zero would leave 1.
  const auto forEvery = [](int forEach, int bonus) {
    return Criterion<BonusForEveryX>([=](BonusForEveryX& made) {
      made.forEach = forEach;
      made.bonus = bonus;
    });
  };
  // Strictly greater: 4 against a threshold of 4 adds nothing, 5 adds 2 to both totals.
  const auto ifGreater = [](int threshold, int bonus) {
    return Criterion<AdditionalBonusIfXGreater>([=](AdditionalBonusIfXGreater& made) {
      made.threshold = threshold;
      made.bonus = bonus;
      made.isGoalBonus = true;
    });
  };
  // The modifier is applied first, then the division by 5, rounded down: 32 - 10 = 22 gives 4, and
  // 7 - 10 = -3 gives -1, so the rating of 1 becomes 5 and 0. Dividing by a modifier of 0 adds
  // nothing.
  const auto converted = [](int modifier, Operation op) {
    return Criterion<ConvertScoreToRating>([=](ConvertScoreToRating& made) {
      made.modifier = modifier;
      made.modifierOp = op;
      made.divisor = 5;
    });
  };
  // Each starts from what the criteria before it wrote: a rating and a bonus of 1.
  const Case cases[] = {
      {forX(2, true), Tokens, 5, 11, 11},
      {forX(2, false), Tokens, 5, 11, 1},
      {forEvery(3, 2), Tokens, 8, 5, 1},
      {forEvery(3, 2), Tokens, -1, -1, 1},
      {ifGreater(4, 2), Tokens, 4, 1, 1},
      {ifGreater(4, 2), Tokens, 5, 3, 3},
      {converted(10, Operation::Subtract), TotalScore, 32, 5, 1},
      {converted(10, Operation::Subtract), TotalScore, 7, 0, 1},
      {converted(0, Operation::Divide), TotalScore, 32, 1, 1},
  };
  for (const Case& each : cases) {
    // A fresh encounter for each case, with no chapter given to it, so a criterion has only the
    // values set here to work from.
    SoloCampaignEncounter encounter;
    encounter.SetValueFor(Rating, 1);
    encounter.SetValueFor(Bonus, 1);
    encounter.SetValueFor(each.key, each.value);
    each.criterion->ApplyScoreModifier(encounter);
    EXPECT_EQ(encounter.GetValueFor(Rating), each.rating) << each.value;
    EXPECT_EQ(encounter.GetValueFor(Bonus), each.bonus) << each.value;
  }
}

}  // namespace
}  // namespace barrow
