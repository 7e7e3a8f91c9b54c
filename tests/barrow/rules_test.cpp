/*
 * Checks the rules of the game in the model alone: drawing events, the monster's mood and attacks,
 * quest lengths, and the pools of bonuses and penalties. Where a single number matters, a test
 * writes its own small encounter and scripts the draws. Where the state must survive a save, it
 * seats a player in a shipped solo encounter, persists the game and compares it after Reopen.
 */
#include <set>

#include "model_test.h"

namespace barrow {
namespace {

using enum MonsterSeverity;

class BarrowRulesTest : public ModelTest {
 protected:
  const EncounterData& Authored() const { return data->selectedExpansion->encounters.front(); }
};

TEST_F(BarrowRulesTest, AnEncounterHasThreeCategoriesAndAtMostOneSevereEvent) {
  for (int game = 0; game < 300; ++game) {
    // A set, so several events of one category count once.
    std::set<EventCategory> categories;
    int severe = 0;
    const auto encounter = ToEncounter(Authored());
    encounter->DrawEvents(nullptr);
    for (const PlayerEvent& event : encounter->events) {
      categories.insert(event.data->category);
      severe += event.data->threat >= 4 ? 1 : 0;
    }
    ASSERT_EQ(categories.size(), 3);
    ASSERT_LE(severe, 1);
  }
}

TEST_F(BarrowRulesTest, TheMoodCountsThresholdsStrictlyBelowAndStopsAtFurious) {
  // 16 is still calm and 17 is angry: a threshold of 16 counts once the threat is above it, not
  // when it is reached. At 5000 the mood stays at the last step.
  for (const auto& [threat, mood] : {std::pair(16, Calm), {17, Angry}, {39, Furious}, {5000, Furious}}) {
    Monster monster = ToMonster(Authored().monster);
    monster.AddThreat(threat);
    EXPECT_EQ(monster.MoodForSeverity(), mood) << threat;
    EXPECT_TRUE(monster.RollAttack());
  }
}

TEST_F(BarrowRulesTest, AnAttackIsHalfAsLikelyAfterOneAndFallsBackOnWhatIsAffordableAndNotUsedUp) {
  // The single threshold of 99 is never passed here, so the monster stays calm and the furious
  // attack can come up only as a fallback.
  MonsterData authored{.attackThresholds = {{.threshold = 99}},
                       .monsterAttacks = {{.id = 1, .severity = Calm, .threatCost = 1, .gameLimit = 1},
                                          {.id = 2, .severity = Furious, .threatCost = 11}}};
  Encounter encounter;
  Monster& monster = encounter.monster = ToMonster(authored);
  monster.AddThreat(10);

  // The same draw of 0.3 lies within the full chance but outside the halved one.
  ScriptDraws({0.3F, 0.3F});
  EXPECT_TRUE(encounter.RollAttackIsDue(0.05F));
  encounter.previousActionsTriggeredAttack = true;
  EXPECT_FALSE(encounter.RollAttackIsDue(0.05F));

  // With 10 threat the second attack, at 11, is out of reach. Once the first has used up its limit
  // of 1 nothing is left, until 2 more threat pay for the second.
  ASSERT_EQ(monster.RollAttack(), monster.attacks[0]);
  monster.Spend(*monster.attacks[0]);
  EXPECT_FALSE(monster.RollAttack());
  monster.AddThreat(2);
  EXPECT_EQ(monster.RollAttack(), monster.attacks[1]);
}

TEST_F(BarrowRulesTest, QuestsShortenLateInTheGameAndVaryButNeverBelowOneTurn) {
  struct Case {
    int timer;
    int turn;
    float longer;
    float shorter;
    int expected;
  };
  // A draw of 0 makes the change happen and 1 prevents it. At turn 11 the timer of 5 stands, at
  // turn 12 it drops to 4. A timer of 1 that is both late and shortened stays at 1. Early on, 3
  // becomes 4 or 2 by the draws.
  for (const Case& quest : {Case{5, 11, 1, 1, 5}, Case{5, 12, 1, 1, 4}, Case{1, 12, 1, 0, 1},
                            Case{3, 0, 0, 1, 4}, Case{3, 0, 1, 0, 2}}) {
    // The first quest is not open before turn 13, so its timer of 9 must not appear in any result.
    const SoloEncounterData authored{
        .quests = {{.defaultTimer = 9, .minimumTurn = 13}, {.defaultTimer = quest.timer}}};
    const auto encounter = ToEncounter(authored);
    encounter->currentTurn = quest.turn;
    // The first draw picks the quest; the next two decide on longer and shorter, in this order.
    ScriptDraws({0, quest.longer, quest.shorter});
    EXPECT_EQ(data->rollForQuest(*encounter)->maxTurns, quest.expected);
  }
}

TEST_F(BarrowRulesTest, ExhaustedPoolsGiveNoBonusAndNoPenalty) {
  const SoloEncounterData authored{.enemyEvents = {{.weight = 1}},
                                   .quests = {{.defaultTimer = 1}},
                                   .bonuses = {{.maxOccurrences = 1}},
                                   .penalties = {{.maxOccurences = 1}}};
  const auto solo = ToEncounter(authored);
  SoloEncounter& encounter = *solo;
  // The event shares the encounter's one penalty, so whichever roll takes it leaves nothing for
  // the others.
  encounter.enemyEvents[0]->penalties = encounter.penalties;
  ScriptDraws({});
  encounter.Begin();

  EXPECT_TRUE(encounter.rollForEnemyEvent()->penalty);
  EXPECT_FALSE(encounter.rollForEnemyEvent()->penalty);
  // This turn ends the quest. There is a failure to show, but the pool was emptied by the first
  // event.
  encounter.NextTurn();
  EXPECT_FALSE(encounter.currentFailure->penalty);

  encounter.CompleteQuest();
  EXPECT_TRUE(encounter.currentBonus);
  encounter.CompleteQuest();
  EXPECT_FALSE(encounter.currentBonus);
}

TEST_F(BarrowRulesTest, AnEventAndAFailureResumeWithThePenaltyThatTheirRollWithdrew) {
  Seat({data->unnamedPlayer});
  data->InitializeSoloEncounter(data->selectedExpansion->soloEncounters.front());
  SoloEncounter& encounter = *data->gameInProgress->soloEncounter;
  encounter.Begin();
  encounter.currentTurn = 9;
  ScriptDraws({1, 1});
  encounter.NextTurn();
  const QuestPenaltyData* withdrawn = encounter.currentEnemyEvent->penalty->data;
  // Makes sure that the roll took a penalty that is withdrawn after one use; with another the test
  // would prove nothing.
  ASSERT_EQ(withdrawn->maxOccurences, 1);
  // Made by hand, so that the event and the failure refer to the same withdrawn penalty, which the
  // pool no longer holds.
  encounter.currentFailure = std::make_shared<SoloQuestFailure>();
  encounter.currentFailure->penalty = encounter.currentEnemyEvent->penalty;
  data->persistGameInProgress();
  const Json saved = ReadSave(data->gameInProgressPath);

  Reopen();
  const SoloEncounter& resumed = *data->gameInProgress->soloEncounter;
  const EnemyEvent& event = *resumed.currentEnemyEvent;
  // Compares addresses across Reopen, so the authored content has to outlive the first manager.
  EXPECT_EQ(event.penalty->data, withdrawn);
  EXPECT_EQ(resumed.currentFailure->penalty, event.penalty);
  EXPECT_EQ(event.quest, resumed.currentQuest);
  // The withdrawn penalty must not return to the pool, while those the event can still roll must
  // be the pool's own objects, or their uses would be counted apart.
  EXPECT_THAT(resumed.penalties, testing::Not(testing::Contains(event.penalty)));
  EXPECT_THAT(resumed.penalties, testing::IsSupersetOf(event.penalties));
  data->persistGameInProgress();
  EXPECT_EQ(ReadSave(data->gameInProgressPath), saved);
}

TEST_F(BarrowRulesTest, TheEventAfterABonusOrAFailureIsPlayedUnderTheNewQuest) {
  Seat({data->unnamedPlayer});
  data->InitializeSoloEncounter(data->selectedExpansion->soloEncounters.front());
  SoloEncounter& encounter = *data->gameInProgress->soloEncounter;
  encounter.Begin();
  for (const bool completed : {true, false}) {
    if (completed) {
      encounter.CompleteQuest();
    } else {
      // Leaves the quest one turn, so that NextTurn fails it.
      encounter.currentQuest->maxTurns = encounter.currentQuest->turns + 1;
      encounter.NextTurn();
    }
    // Holds on to the old quest, so that its address cannot be reused and make the new quest look
    // like the same one.
    const std::shared_ptr<SoloQuest> finished = encounter.currentQuest;
    encounter.DismissOutcome();
    ASSERT_NE(encounter.currentQuest, finished);
    EXPECT_EQ(encounter.currentEnemyEvent->quest, encounter.currentQuest) << completed;
  }
}

TEST_F(BarrowRulesTest, AFailureThatFoundNoPenaltyIsStillOnShowWhenResumed) {
  Seat({data->unnamedPlayer});
  data->InitializeSoloEncounter(data->selectedExpansion->soloEncounters.front());
  SoloEncounter& encounter = *data->gameInProgress->soloEncounter;
  encounter.Begin();
  // With the pool empty, the quest that ends on the next turn fails without a penalty.
  encounter.penalties.clear();
  encounter.currentQuest->maxTurns = 1;
  encounter.NextTurn();
  data->persistGameInProgress();

  Reopen();
  SoloEncounter& resumed = *data->gameInProgress->soloEncounter;
  // The save has to tell a failure without a penalty from no failure at all; otherwise the player
  // would not see the outcome after resuming.
  ASSERT_TRUE(resumed.currentFailure);
  EXPECT_FALSE(resumed.currentFailure->penalty);
  // Once dismissed, the failure must not come back from the save either.
  resumed.DismissOutcome();
  data->persistGameInProgress();
  Reopen();
  EXPECT_FALSE(data->gameInProgress->soloEncounter->currentFailure);
}

}  // namespace
}  // namespace barrow
