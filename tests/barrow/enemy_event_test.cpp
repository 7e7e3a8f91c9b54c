/*
 * Plays enemy events of the solo game on the real screen and checks which cards are crossed out
 * and how a penalty comes and goes. StartSolo and Raise prepare the state in the model, and Resume
 * saves it and enters the scene again, so that the view shows the event as it would for a
 * returning player. The view draws the marks and stores them in the event. After Resume the game
 * has been loaded anew, so the tests fetch it from Data() again.
 */
#include "barrow_test.h"
#include "companions/barrow/views/solo.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/rect_transform.h"

namespace barrow {
namespace {

class EnemyEvents : public BarrowTest {
 protected:
  /// A solo game on its first quest, which is the authored one that `keeps` safe, if any.
  SoloEncounter& StartSolo(std::optional<int> keeps = {}) {
    Data().startNewGame({{true, &Data().Content().pieces.at(0), Data().unnamedPlayer}});
    Data().InitializeSoloEncounter(Data().selectedExpansion->soloEncounters.front());
    SoloEncounter& solo = *Data().gameInProgress->soloEncounter;
    solo.Begin();
    if (keeps) {
      const auto& quests = solo.data->quests;
      const auto quest = std::ranges::find_if(quests, [keeps](const SoloQuestData& each) {
        return std::ranges::find(each.invalidDiscards, *keeps) != each.invalidDiscards.end();
      });
      EXPECT_NE(quest, quests.end());
      // Only the authored data is exchanged; the turn limit that was rolled for the quest drawn by
      // Begin stays. The pointer leads into the encounter's authored list.
      solo.currentQuest->data = &*quest;
    }
    return solo;
  }

  /// Puts the authored event that takes this many cards on the table, as the turn loop does.
  static EnemyEvent& Raise(SoloEncounter& solo, int cards, PenaltyPtr penalty) {
    const auto event = std::ranges::find_if(
        solo.enemyEvents, [cards](const auto& each) { return each->data->cardsToDiscard == cards; });
    EXPECT_NE(event, solo.enemyEvents.end());
    // The event needs its quest, whose invalidDiscards limit the cards that may be marked. A null
    // penalty stands for an event without one.
    solo.currentEnemyEvent = *event;
    (*event)->quest = solo.currentQuest;
    (*event)->penalty = std::move(penalty);
    return **event;
  }

  /// Comes back to the game, whose event shows a moment later.
  EnemyEventDiscardView& Resume(std::uint32_t seed = 1) {
    Data().persistGameInProgress();
    Reenter();
    // Seeded after entering and before the event shows, so that draws made on entering do not
    // shift the marks.
    runtime::Random::Seed(seed);
    RunSeconds(1.5);
    // The cast to a reference throws if another kind of view is on show, which fails the test
    // there.
    return dynamic_cast<EnemyEventDiscardView&>(*Shown<SoloEncounterView>().enemyEventView);
  }

  // Numbers of the cards that carry a cross, in the order of the row. Comparing them with the
  // sorted marks therefore also needs the row to be in rising order.
  static std::vector<int> Crossed(const EnemyEventDiscardView& view) {
    std::vector<int> crossed;
    for (const Ref<DiscardCard>& card : view.cards) {
      if (card->sceneObject().Find("Cross")) crossed.push_back(card->index);
    }
    return crossed;
  }
};

TEST_F(EnemyEvents, ACardThatTheQuestKeepsIsNeverMarkedAndTheMarksSurviveARestart) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SoloEncounter& solo = StartSolo(1);
    Raise(solo, 2, nullptr);
    const EnemyEventDiscardView& view = Resume(seed);
    // A copy, because entering the scene again replaces the game that holds the original.
    const std::vector<int> marked = Data().gameInProgress->soloEncounter->currentEnemyEvent->discardIndexes;
    ASSERT_EQ(marked.size(), 2U) << seed;
    EXPECT_TRUE(std::ranges::is_sorted(marked)) << seed;
    EXPECT_EQ(std::ranges::count(marked, 1), 0) << seed;
    EXPECT_EQ(Crossed(view), marked) << seed;
    EXPECT_EQ(view.cardContainer->AnchoredPosition().y, view.noPenaltyCardOffset);
    EXPECT_EQ(view.conditionLabel->Text(), "");
    EXPECT_EQ(view.iconContainer->ChildCount(), 0);

    // Drawn in this run; the next reads them back.
    Reenter();
    // There is no new seed and no save by the test here: the same marks can only come from what
    // was stored when they were drawn.
    RunSeconds(1.5);
    const auto& again = dynamic_cast<EnemyEventDiscardView&>(*Shown<SoloEncounterView>().enemyEventView);
    EXPECT_EQ(Crossed(again), marked) << seed;
    Data().clearGameInProgress();
  }
}

// What counts is the number that the table gives a card, not its place in the row.
TEST_F(EnemyEvents, TheCandidatesAreTheNumbersOfTheCards) {
  StartSolo();
  Data().persistGameInProgress();
  Reenter();
  RunSeconds(1.5);
  SoloEncounter& solo = *Data().gameInProgress->soloEncounter;
  // Raised only to get at the authored data of an event for two cards, and taken off again before
  // a frame can show it.
  const EnemyEventData& authored = *Raise(solo, 2, nullptr).data;
  solo.currentEnemyEvent = nullptr;
  const SoloQuestData keepsFive{.invalidDiscards = {5}};
  const auto quest = std::make_shared<SoloQuest>(SoloQuest{.data = &keepsFive});
  const Ref<SoloEncounterView> screen = Shown<SoloEncounterView>();
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    runtime::Random::Seed(seed);
    auto& view = dynamic_cast<EnemyEventDiscardView&>(
        runtime::Instantiate(*screen->enemyEventTemplate, screen->enemyEventViewContainer));
    view.sceneObject().SetActive(true);
    for (std::size_t card = 0; card < view.cards.size(); ++card) {
      // The row is numbered from 3, so the third card is number 5 and is kept. That leaves 3, 4, 6
      // and 7; marks by place would give numbers from 0 on.
      view.cards[card]->index = static_cast<int>(card) + 3;
    }
    EnemyEvent event{.data = &authored, .quest = quest};
    view.Init(event);
    EXPECT_THAT(event.discardIndexes,
                testing::ElementsAre(testing::AnyOf(3, 4, 6, 7), testing::AnyOf(3, 4, 6, 7)))
        << seed;
    // Also rules out one card marked twice, which the matchers above would let pass: a crossed
    // card is listed here once.
    EXPECT_EQ(Crossed(view), event.discardIndexes) << seed;
    runtime::Destroy(view.sceneObject());
  }
}

TEST_F(EnemyEvents, APenaltyShowsBelowTheCardsAndItsPictureLeavesWithTheEvent) {
  SoloEncounter& solo = StartSolo();
  // A penalty with cubes in its icon, so that there is a picture to follow.
  const auto penalty =
      std::ranges::find_if(solo.penalties, [](const PenaltyPtr& each) { return each->data->icon.cubes > 0; });
  ASSERT_NE(penalty, solo.penalties.end());
  Raise(solo, 1, *penalty);
  EnemyEventDiscardView& view = Resume();
  const EnemyEvent& event = *Data().gameInProgress->soloEncounter->currentEnemyEvent;
  ASSERT_TRUE(event.penalty);
  // With a penalty the cards stand at 0; without one they move to noPenaltyCardOffset.
  EXPECT_EQ(view.cardContainer->AnchoredPosition().y, 0);
  EXPECT_EQ(view.eventPenaltyLabel->Text(), L::LT(event.penalty->data->title));
  std::vector<std::string> conditions;
  for (const EnemyEventConditionData& condition : event.data->conditions) {
    conditions.push_back(L::LT(condition.title));
  }
  // An event without conditions leaves the label empty, otherwise one of its titles is shown.
  if (conditions.empty()) conditions.emplace_back();
  EXPECT_THAT(conditions, testing::Contains(view.conditionLabel->Text()));
  // Held past the end of the event: the reference turns false once the picture is destroyed.
  const Ref<SoloQuestBonusIcon> icon = view.penaltyIcon;
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->sceneObject().Parent(), view.iconContainer);

  // By the keys, as it came in place of the quest.
  Press(KeyCode::Tab);
  const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->Name(), "EventDone");
  Press(KeyCode::Return);
  // Shortly after the key the picture still exists and plays its outro. It has gone 0.6 seconds
  // later, and the event with it.
  RunFrames(2);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->animators.front()->IsInState(SoloQuestBonusIcon::kOutro));
  RunSeconds(0.6);
  EXPECT_FALSE(icon);
  EXPECT_FALSE(Data().gameInProgress->soloEncounter->currentEnemyEvent);
}

}  // namespace
}  // namespace barrow
