/*
 * Feeds made-up fingers, mouse buttons and pauses to the press, drag, swipe and two-finger code
 * and checks which events come out. Events are noted as short strings in the order they arrive and
 * are taken between steps, so a test shows order and silence as well as presence. Time is part of
 * the input: click counts, long presses and swipe directions depend on the waits and on the last
 * argument of Drag. The multitouch tests need their manager in place before the first finger
 * lands.
 */
#include "input/gestures/touch_swipe_handler.h"
#include "input/gestures/two_finger_gestures.h"
#include "press_test.h"
#include "runtime/ui/graphic.h"

namespace {

using namespace hfi::core::input;
using testing::ElementsAre, testing::ElementsAreArray;

// Notes the card's events without a prefix, so that a test can listen on an ancestor too and tell
// the two apart by the prefix it gives. In these notes a press ends either with a numbered Clicked
// or with Up, not with both.
class ClickTest : public PressTest {
 protected:
  ClickTest() { Note<TransformPressEvent>(card.transform()); }
};

TEST_F(ClickTest, TwoQuickTapsAreCountedOnTheColliderAndEachAncestor) {
  Note<TransformPressEvent>(board.transform(), "Board ");
  const std::vector<std::string> twoClicks{"Down", "Board Down", "Clicked1", "Board Clicked1",
                                           "Down", "Board Down", "Clicked2", "Board Clicked2"};
  Tap(kOnCard);
  Tap(kOnCard);
  EXPECT_THAT(TakeSeen(), ElementsAreArray(twoClicks));
  // The mouse follows the second tap at once and still begins at Clicked1, so the count reached by
  // the finger is not carried on.
  Click(kOnCard);
  Click(kOnCard);
  EXPECT_THAT(TakeSeen(), ElementsAreArray(twoClicks));
}

TEST_F(ClickTest, APauseADistanceOrAnotherButtonStartsANewCount) {
  Click(kOnCard);
  Click(kOnCard, MouseButton::Right);
  RunSeconds(0.3);
  Click(kOnCard);
  // This click differs from the one before it only in its place, 31 units to the right, and that
  // alone brings the count back to 1.
  Click(kOnCard + Vector2(31, 0));
  EXPECT_THAT(TakeSeen(),
              ElementsAre("Down", "Clicked1", "Down", "Clicked1", "Down", "Clicked1", "Down", "Clicked1"));
}

TEST_F(ClickTest, HoldingIsALongPressAndNoClick) {
  Finger(1, TouchPhase::Began, kOnCard);
  RunSeconds(0.2);
  EXPECT_THAT(TakeSeen(), ElementsAre("Down"));
  // The press turns long somewhere between 0.2 and 0.3 seconds. Once it has, lifting the finger
  // gives Up in place of a click.
  RunSeconds(0.1);
  EXPECT_THAT(TakeSeen(), ElementsAre("LongPressStarted"));
  Finger(1, TouchPhase::Ended, kOnCard);
  EXPECT_THAT(TakeSeen(), ElementsAre("LongPressEnded", "Up"));
}

TEST_F(ClickTest, WanderingOffEndsALongPressForGoodAndStartsADrag) {
  Hover(kOnCard);
  Mouse(true);
  RunSeconds(0.3);
  // A shift of 30 units is still tolerated, while 31 ends the long press and begins the drag.
  Hover(kOnCard + Vector2(30, 0));
  EXPECT_THAT(TakeSeen(), ElementsAre("Down", "LongPressStarted"));
  Hover(kOnCard + Vector2(31, 0));
  EXPECT_THAT(TakeSeen(), ElementsAre("LongPressEnded", "DragStarted"));
  // Back on the card, the pointer rests for as long as the first long press took. No second one
  // may start, because the press already belongs to the drag.
  Hover(kOnCard);
  RunSeconds(0.3);
  Mouse(false);
  EXPECT_THAT(TakeSeen(), testing::UnorderedElementsAre("Up", "DragEnded"));
}

TEST_F(ClickTest, ASecondFingerNeitherClicksNorDrags) {
  Finger(1, TouchPhase::Began, kOnCard);
  Finger(2, TouchPhase::Began, kOnCard);
  Finger(1, TouchPhase::Ended, kOnCard);
  // The second finger travels off the card and would make a drag if it were followed. The one
  // click noted belongs to the first finger.
  Finger(2, TouchPhase::Moved, kOnNothing);
  Finger(2, TouchPhase::Ended, kOnNothing);
  EXPECT_THAT(TakeSeen(), ElementsAre("Down", "Clicked1"));
}

TEST_F(ClickTest, AnAncestorHearsTheEndOfAPressWhoseTargetWasDestroyed) {
  Note<UpEvent>(board.transform(), "Board ");
  Finger(1, TouchPhase::Began, kOnCard);
  // With the card gone, the end of the press has to reach the board without passing through its
  // target. It still counts as a click, so the listener for UpEvent notes Clicked1.
  DestroyImmediate(card);
  Finger(1, TouchPhase::Ended, kOnCard);
  EXPECT_EQ(TakeSeen().back(), "Board Clicked1");
}

TEST_F(ClickTest, IdleProcessorsAreDropped) {
  PressProcessors processors([](const auto& target) {
    return std::make_unique<SingleDragProcessor>(target, DragDispatcher::Find());
  });
  hfi::core::events::AddListener<PressEvent>(input, &processors, &PressProcessors::Process);
  Finger(1, TouchPhase::Began, kOnCard);
  Finger(2, TouchPhase::Began, kOnNothing);
  processors.Update(Time::UnscaledNow());
  EXPECT_EQ(processors.Count(), 2U);

  // Finger 2 stays down, yet its processor goes as well: one that has no work left is dropped in
  // Update, whether or not its finger was lifted.
  Finger(1, TouchPhase::Ended, kOnNothing);
  processors.Update(Time::UnscaledNow());
  EXPECT_EQ(processors.Count(), 0U);
}

using SwipeTest = PressTest;

TEST_F(SwipeTest, AQuickDragHasADirection) {
  using enum InputUtil::SwipeDirection;
  std::vector<InputUtil::SwipeDirection> swipes;
  hfi::core::events::AddListener<DragEndedEvent>(card.transform(), &card, [&](DragEndedEvent& event) {
    swipes.push_back(InputUtil::GetSwipeDirection(event));
  });

  // The longer axis names the direction: (-100, 20) is Left and (20, 100) is Up. For (80, 80)
  // neither axis leads, which gives None.
  for (const Vector2& way :
       {Vector2(100, 20), Vector2(-100, 20), Vector2(20, 100), Vector2(20, -100), Vector2(80, 80)}) {
    Drag(kOnCard, kOnCard + way, 4);
  }
  // As long as the swipes above and straight to the right, but drawn out with 25 in place of 4, so
  // it is too slow to have a direction.
  Drag(kOnCard, kOnCard + Vector2(100, 0), 25);
  EXPECT_THAT(swipes, ElementsAre(Right, Left, Up, Down, None, None));
}

TEST_F(SwipeTest, AScreenSwipeStartsOnlyOnEmptyOrMarkedPlaces) {
  using enum TouchSwipeHandler::SwipeDirection;
  SceneObject& panel = MakeRect(MakeCanvas(), "Panel", {0, 0, 400, 400});
  panel.AddComponent<runtime::EmptyImage>();
  std::vector<TouchSwipeHandler::SwipeDirection> swipes;
  Spawn<TouchSwipeHandler>().onSwipe.AddListener(&panel,
                                                 [&](auto direction) { swipes.push_back(direction); });
  const auto swipe = [&](Vector2 from, float rise, TouchPhase end = TouchPhase::Ended) {
    Finger(1, TouchPhase::Began, from);
    Finger(1, end, from + Vector2(0, rise));
  };

  // The mouse drag of 145 and the finger's 143 together yield exactly one Down. The cancelled
  // touch adds nothing, nor does the long swipe from the card, which begins on the panel.
  Drag(kOnNothing, kOnNothing - Vector2(0, 145));
  InputFeed::SetTouchScreen(true);
  swipe(kOnNothing, -143);
  swipe(kOnNothing, 0, TouchPhase::Canceled);
  swipe(kOnCard, 200);
  EXPECT_THAT(swipes, ElementsAre(Down));

  // The same swipe from the same place now counts, because the panel under it carries the mark.
  panel.AddComponent<TouchSwipeRaycastTarget>();
  swipe(kOnCard, 200);
  EXPECT_THAT(swipes, ElementsAre(Down, Up));
}

class MultitouchTest : public PressTest {
 protected:
  MultitouchInputManager& multitouch = SpawnService<MultitouchInputManager>();
};

TEST_F(MultitouchTest, AGestureHoldsTheFirstFingersAndTurnsTheRestAway) {
  EXPECT_THROW(multitouch.GetGesture(2), InvalidOperationException);
  for (const int finger : {1, 2, 3}) {
    Finger(finger, TouchPhase::Began, {finger * 100, 50});
  }
  const auto gesture = multitouch.GetGesture(2);
  // Listening starts after the gesture has begun, so its first GestureStarted is not among the
  // notes.
  Note<GestureEvent>(*gesture);
  EXPECT_TRUE(gesture->Active());
  EXPECT_EQ(GestureUtil::GetCenterPoint(*gesture), Vector2(150, 50));

  Finger(1, TouchPhase::Ended, {100, 50});
  EXPECT_FALSE(gesture->Active());
  EXPECT_THROW(gesture->GetPress(1), ArgumentException);
  // Finger 3 is still down but was turned away when the gesture was full. The free place goes to
  // the new finger 4: the centre of x 200 and 400 is 300, where finger 3 would have given 250.
  Finger(4, TouchPhase::Began, {400, 50});
  EXPECT_EQ(GestureUtil::GetCenterPoint(*gesture), Vector2(300, 50));
  EXPECT_THAT(TakeSeen(), ElementsAre("GestureEnded", "GestureStarted"));
}

TEST_F(MultitouchTest, PinchAndTurnMeasureOneFrameOfBothFingers) {
  auto& pinch = Spawn<PinchGesture>();
  EXPECT_EQ(pinch.Delta(), 0);
  RunFrames(2);
  auto& turn = Spawn<RotateGesture>();

  Finger(1, TouchPhase::Began, {500, 500});
  // A long way for one finger, made before the second lands. It must not show up as a pinch.
  Finger(1, TouchPhase::Moved, {100, 100});
  Finger(2, TouchPhase::Began, {200, 100});
  EXPECT_EQ(pinch.Delta(), 0);

  Finger(2, TouchPhase::Moved, {100, 400});
  // The squared distance of the fingers goes from 100 * 100 to 300 * 300, and the difference is
  // divided by the squared diagonal of the screen. Spreading them therefore gives a negative
  // value, here about -0.037.
  EXPECT_FLOAT_EQ(pinch.Delta(), (10000.0F - 90000.0F) / (1280 * 1280 + 720 * 720));
  // The line between the fingers swings from pointing right to pointing up. The remainder makes
  // -90 and 270 the same answer.
  EXPECT_FLOAT_EQ(std::remainder(turn.Delta(), 360.0F), -90);

  RunFrames();
  // A frame without movement must leave the version alone, so that it can serve to tell whether
  // the gesture has changed.
  const std::uint64_t version = pinch.TwoFingerGesture()->Version();
  RunFrames();
  EXPECT_EQ(pinch.Delta(), 0);
  EXPECT_EQ(pinch.TwoFingerGesture()->Version(), version);
}

}  // namespace
