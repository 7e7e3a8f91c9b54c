/*
 * Feeds mouse, finger and focus changes through the frame loop and checks which presses, events
 * and mouse state come out. The sampling tests note press events on the input manager and read the
 * presses back through its list or a kept pointer. The mouse manager tests put one more service on
 * top and note events on tiles or on the manager itself, so the order of the names shows how an
 * event bubbled. Timing matters throughout: input fed directly waits for the next frame, whereas
 * the fixture's helpers run a frame after the change.
 */
#include "input/mouse/mouse_manager.h"
#include "input/presses/press_filters.h"
#include "press_test.h"
#include "runtime/device/application.h"

namespace {

using namespace hfi::core::input;
namespace events = hfi::core::events;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class SamplingTest : public PressTest {
 protected:
  SamplingTest() {
    Note<PressEvent>(input);
    // Only a start replaces the pointer, so it still leads to a press that has ended and left the
    // manager's list.
    events::AddListener<PressStartedEvent>(input, &dispatcher,
                                           [this](PressEvent& event) { latest = event.Press; });
  }

  PressPtr latest;
};

TEST_F(SamplingTest, WhatAButtonDoesBetweenTwoFramesIsNotLost) {
  MoveMouseTo(kOnCard);
  // Fed directly, since the Mouse helper would run a frame between the two changes. Both now fall
  // into one frame, at whose end the button is up again, just as before.
  InputFeed::Mouse(MouseButton::Left, true);
  Mouse(false);
  EXPECT_THAT(TakeSeen(), ElementsAre("PressStarted", "PressEnded"));
  EXPECT_TRUE(input.AnyPressStarted() && input.AnyPressEnded());
  EXPECT_THAT(input.Presses(), IsEmpty());
  EXPECT_EQ(latest->Up(), latest->Down());
  EXPECT_THAT(latest->Down().Hit->Transforms, ElementsAre(&card.transform(), &board.transform()));
}

TEST_F(SamplingTest, PressesAreListedOldestFirstAndOutliveTheManager) {
  Finger(1, TouchPhase::Began, kOnCard);
  const PressPtr finger = latest;
  Mouse(true, MouseButton::Right);
  EXPECT_THAT(input.Presses(), ElementsAre(finger, latest));
  EXPECT_TRUE(ClickUtil::IsPrimaryPress(finger));
  EXPECT_FALSE(ClickUtil::IsPrimaryPress(latest));

  // The manager goes while the finger is still down. The shared pointer keeps the press alive, and
  // reading it must work without the manager.
  DestroyImmediate(input.sceneObject());
  RunFrames();
  EXPECT_EQ(finger->Current().Position, kOnCard);
}

TEST_F(SamplingTest, ReadingAPressSamplesTheFrame) {
  Finger(1, TouchPhase::Began, kOnCard);
  input.SetEnabled(false);
  // The finger lifts elsewhere while the manager is disabled, yet the end must be noted, with the
  // place of the lift.
  Finger(1, TouchPhase::Ended, kOnBoard);
  EXPECT_THAT(TakeSeen(), ElementsAre("PressStarted", "PressEnded"));
  EXPECT_EQ(latest->Up()->Position, kOnBoard);
  EXPECT_THROW(std::const_pointer_cast<hfi::core::input::Press>(latest)->SetCurrent({}),
               InvalidOperationException);
}

TEST_F(SamplingTest, ACancelledFingerEndsWhereItWasEvenIfItsIdIsTakenAtOnce) {
  Finger(1, TouchPhase::Began, kOnCard);
  const PressPtr first = latest;
  Finger(1, TouchPhase::Canceled, kOnCard);
  EXPECT_FALSE(first->Up());
  // Another finger comes down elsewhere straight away. A cancelled press that took up its input
  // would jump from the card to the board.
  Finger(2, TouchPhase::Began, kOnBoard);
  EXPECT_EQ(first->Current().Position, kOnCard);

  Finger(2, TouchPhase::Canceled, kOnBoard);
  // One more frame, so that an end reported a frame after its cancel is noted too.
  RunFrames();
  EXPECT_THAT(TakeSeen(), ElementsAre("PressStarted", "PressEnded", "PressStarted", "PressEnded"));
}

TEST_F(SamplingTest, TheCursorGivesWayToFingersAndNeedsTheFocus) {
  input.mouseTimeout = 0.5F;
  EXPECT_FALSE(input.Cursor());
  MoveMouseTo(kOnCard);
  // Twice the timeout passes, but without a finger on the screen a resting mouse keeps its cursor.
  // The board counts as hovered because the card under the cursor is its child.
  RunSeconds(1);
  EXPECT_TRUE(input.IsMouseOver(board.transform()));

  Hover(kOnBoard);
  Tap(kOnCard);
  EXPECT_TRUE(input.Cursor());
  // The timeout runs out after the tap with the mouse at rest; the next movement brings the cursor
  // back.
  RunSeconds(0.5);
  EXPECT_FALSE(input.Cursor());
  Hover(kOnNothing);
  EXPECT_TRUE(input.Cursor());

  runtime::Application::NotifyFocus(false);
  Hover(kOnCard);
  EXPECT_FALSE(input.Cursor());
}

TEST_F(SamplingTest, SimulatedTouchesAreMousePressesAndAMismatchIsReportedOnce) {
  input.simulateMouseWithTouches = true;
  // The mismatch between manager and runtime lasts three frames but must leave a single error.
  RunFrames(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Expected to be True")));

  runtime::Input::SetSimulateMouseWithTouches(true);
  Finger(1, TouchPhase::Began, kOnCard);
  ASSERT_EQ(input.Presses().size(), 1U);
  EXPECT_TRUE(std::dynamic_pointer_cast<const MousePress>(latest));
}

TEST_F(SamplingTest, AnInterpreterIsSampledOnceAndReadAfterwards) {
  MousePressInterpreter mouse([] {});
  std::vector<PressPtr> presses;
  Mouse(true, MouseButton::Middle);
  // Actions exist only after Sample, and a second Sample in the same frame is refused as well.
  EXPECT_THROW(mouse.Actions(), InvalidOperationException);
  mouse.Sample(presses);
  EXPECT_THAT(mouse.ActivePresses(), ElementsAre(testing::Key(MouseButton::Middle)));
  EXPECT_THROW(mouse.Sample(presses), InvalidOperationException);
}

TEST_F(SamplingTest, PressEventsNeedAPressAndATransformThatMayHaveDied) {
  Finger(1, TouchPhase::Began, kOnCard);
  const Ref<Transform> pressed = latest->Down().Hit->Transforms.front();
  EXPECT_THROW(PressStartedEvent(nullptr), ArgumentNullException);
  EXPECT_THROW(DownEvent(latest, nullptr), ArgumentNullException);

  // The reference was taken while the card lived. An event accepts such a dead transform, unlike a
  // null one, so a press can still be reported after its target is gone.
  DestroyImmediate(card);
  EXPECT_EQ(DownEvent(latest, pressed).Transform, pressed);
}

/// Lets the right button stand for the left one, and no button for itself.
class RightForLeft : public Component, public IMousePressProvider {
 public:
  // Holds no state of its own: `press` is the caller's slot for the button and tells whether the
  // hold is new. Right down with an empty slot creates a press and a down action; while the button
  // stays held nothing is added; right up with a filled slot ends the press.
  void GetMouseActions(std::vector<PressAction>& actions, MouseButton button, const InputSample& sample,
                       const Press::Updater& updatePresses, std::shared_ptr<MousePress>& press) override {
    if (button != MouseButton::Left) return;
    const bool held = runtime::Input::GetMouseButton(MouseButton::Right);
    if (held && !press) {
      press = std::make_shared<MousePress>(updatePresses, sample, MouseButton::Left);
      actions.push_back({.Down = true, .Press = press});
    } else if (!held && press) {
      press->SetUp(sample);
      // Emptying the slot is what makes the release count once; otherwise the next frame would
      // find a press with no button held and end it again.
      actions.push_back({.Down = false, .Press = std::exchange(press, nullptr)});
    }
  }
};

TEST_F(SamplingTest, AMousePressProviderOnTheManagersObjectTurnsTheButtonsIntoPresses) {
  // The fixture's own manager goes first, so `input` must not be used from here on.
  DestroyImmediate(input.sceneObject());
  SceneObject& services = SceneObject::Create("Input");
  services.AddComponent<RightForLeft>();
  InputManager& provided = services.AddComponent<InputManager>();
  Note<PressEvent>(provided);
  RunFrames();

  Mouse(true);
  EXPECT_THAT(provided.Presses(), IsEmpty());
  Mouse(true, MouseButton::Right);
  ASSERT_EQ(provided.Presses().size(), 1U);
  EXPECT_TRUE(ClickUtil::IsPrimaryPress(provided.Presses().front()));
  Mouse(false, MouseButton::Right);
  Mouse(false);
  EXPECT_THAT(TakeSeen(), ElementsAre("PressStarted", "PressEnded"));
}

TEST_F(SamplingTest, FiltersSortPressesIntoSuccessAndFailure) {
  auto& actions = card.AddComponent<FilteredPressEventActions>();
  auto& right = card.AddComponent<MouseButtonFilter>();
  right.mouseFlags = MouseButtonFilter::Right;
  actions.matchAll = {card.AddComponent<FilterPressWithinHierarchy>()};
  actions.matchAny = {right, card.AddComponent<FilterPressByTouch>()};
  actions.handlePressStart = false;
  std::string results;
  actions.onSuccess.AddListener(&actions, [&] { results += '+'; });
  actions.onFail.AddListener(&actions, [&] { results += '-'; });

  // With starts ignored, each of the first five gestures adds one mark when it ends. Right on the
  // card passes; left on the card is neither right nor touch; right on the board lies outside the
  // card's hierarchy; a tap on the card passes; a finger that slides off to the board fails. The
  // last tap meets a disabled component and adds nothing.
  Click(kOnCard, MouseButton::Right);
  Click(kOnCard);
  Click(kOnBoard, MouseButton::Right);
  Tap(kOnCard);
  Finger(1, TouchPhase::Began, kOnCard);
  Finger(1, TouchPhase::Ended, kOnBoard);
  actions.SetEnabled(false);
  Tap(kOnCard);
  EXPECT_EQ(results, "+--+-");
}

class MouseManagerTest : public PressTest {
 protected:
  MouseManager& manager = SpawnService<MouseManager>();
};

TEST_F(MouseManagerTest, ClicksPairUpAndBubbleFromWhatWasPressed) {
  Note<MouseUpEvent>(board.transform());
  for (int click = 0; click < 3; ++click) {
    Click(kOnCard);
  }
  // The release happens over nothing, yet the board hears it, because the event starts from the
  // card that was pressed. It is a plain MouseUp, like the one after the 0.4 second hold.
  Drag(kOnCard, kOnNothing, 2);
  Hover(kOnCard);
  Mouse(true);
  RunSeconds(0.4);
  Mouse(false);
  EXPECT_THAT(TakeSeen(), ElementsAre("MouseClick", "DoubleClick", "MouseClick", "MouseUp", "MouseUp"));

  Note<MouseManager::MouseButtonEvent>(manager, "Manager ");
  Click(kOnNothing);
  EXPECT_THAT(TakeSeen(), ElementsAre("Manager MouseDown", "Manager MouseUp"));
}

TEST_F(MouseManagerTest, ASlowFrameCostsNoClickButALongHoldAndTheFocusDo) {
  Note<MouseUpEvent>(card.transform());
  // Released in a frame that came long after the last one, which was still in time.
  const auto release = [&](double heldBeforeTheLastFrame) {
    Mouse(true);
    // RunFrames adds the missing frame itself, so the last frame before the release sees exactly
    // the requested hold.
    clock->Advance(heldBeforeTheLastFrame - kFrameSeconds);
    RunFrames();
    // This second would rule out a click if it counted. As 0.28 gives a click and 0.31 does not,
    // the hold is measured up to the previous frame.
    clock->Advance(1);
    Mouse(false);
  };
  MoveMouseTo(kOnCard);
  release(0.28);
  release(0.31);
  Mouse(true);
  runtime::Application::NotifyFocus(false);
  Mouse(false);
  EXPECT_THAT(TakeSeen(), ElementsAre("MouseClick", "MouseUp", "MouseUp"));
  EXPECT_FALSE(MouseManager::MouseTarget());
}

TEST_F(MouseManagerTest, TheDeeperCamerasHitBubblesFromChildToParentUntilStopped) {
  // The first camera now sees the nearer tile but not the card and board, which are left to the
  // second camera. The click must reach them although that tile lies in front.
  camera.SetCullingMask(~runtime::MaskOfLayer(5));
  FlatStage::AddTile("Nearer", {0, 0, 400, 400}, 2);
  board.SetLayer(5);
  card.SetLayer(5);
  runtime::Camera& front = FlatStage::AddCamera(1);
  auto& layers = front.sceneObject().AddComponent<CustomLayerMouseManagerOverride>();
  layers.cam = front;
  layers.layersToInclude = runtime::MaskOfLayer(5);
  Note<MouseDownEvent>(card.transform(), "Card ");
  Note<MouseDownEvent>(board.transform(), "Board ");

  Click(kOnCard);
  EXPECT_THAT(TakeSeen(), ElementsAre("Card MouseDown", "Board MouseDown"));
  EXPECT_TRUE(input.IsMouseOver(card.transform()));

  events::AddListener<MouseDownEvent>(card.transform(), &card,
                                      [](MouseDownEvent& event) { event.StopBubbling(); });
  Click(kOnCard);
  EXPECT_THAT(TakeSeen(), ElementsAre("Card MouseDown"));
}

TEST_F(MouseManagerTest, ControlMakesALeftClickARightOneOnAMac) {
  InputFeed::Key(KeyCode::LeftControl, true);
  Mouse(true);
  EXPECT_TRUE(MouseManager::GetMouseButton(MouseButton::Left));
  // No frame runs after the switch, so the button is worked out anew on each call.
  device->system.platform = runtime::RuntimePlatform::OSXPlayer;
  EXPECT_FALSE(MouseManager::GetMouseButton(MouseButton::Left));
  EXPECT_TRUE(MouseManager::GetMouseButton(MouseButton::Right));
}

TEST_F(MouseManagerTest, TheHoverStepReportsTheWayFromOneChildToAnother) {
  // The token covers the point otherwise used for the bare board, so the pointer moves between two
  // children and the board is told of a changed child, not of an exit.
  SceneObject& token = FlatStage::AddTile("Token", {300, 300, 100, 100}, 10, board);
  for (SceneObject* object : {&board, &card, &token}) {
    Note<MouseWithinChanged>(object->transform(), object->Name() + " ");
  }
  const auto hover = [&](Vector2 point) {
    Hover(point);
    manager.dispatchExitEnter();
    return TakeSeen();
  };

  EXPECT_THAT(hover(kOnCard), ElementsAre("Card MouseEntered", "Board MouseEntered"));
  EXPECT_THAT(hover(kOnCard), IsEmpty());
  EXPECT_THAT(hover(kOnBoard),
              ElementsAre("Card MouseExited", "Token MouseEntered", "Board MouseChildChanged"));
}

TEST_F(MouseManagerTest, CursorMisuseIsLogged) {
  MouseManager::LoadCursors({{"hand", "hand.cur"}});
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::EndsWith("/hand.cur")));
  MouseManager::PushCursor("hand");
  // "arrow" was not pushed, which gives the first warning; popping "hand" empties the stack and
  // gives the second.
  MouseManager::PopCursor("arrow");
  MouseManager::PopCursor("hand");
  EXPECT_THAT(log.Lines(runtime::LogType::Warning),
              ElementsAre(HasSubstr("not in the stack"), HasSubstr("All Cursors removed")));
}

}  // namespace
