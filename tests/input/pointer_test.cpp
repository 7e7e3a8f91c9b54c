/*
 * Checks what buttons, recorders and colliders hear when mouse and fingers act on them. Small
 * components attached to scene objects write an event and the object's name into the fixture's
 * list, so the checks cover which object heard what and in which order. Several tests queue input
 * through InputFeed and only then run a frame, because what happens within a single frame is the
 * point. Objects added later to the same parent lie on top, which the tests with overlapping
 * rectangles rely on.
 */
#include <fmt/format.h>

#include "input/detection/input_detector.h"
#include "input/input_test.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/events/collider_mouse.h"

namespace runtime {
namespace {

using testing::ElementsAre, testing::IsEmpty;

struct Recorder : Component {
  // Holds a pointer to the caller's list, which must outlive the component. The tests pass the
  // fixture's own.
  explicit Recorder(std::vector<std::string>& seen) : seen(&seen) {}
  void Note(std::string_view what) { seen->push_back(fmt::format("{} {}", what, sceneObject().Name())); }
  std::vector<std::string>* seen;
};

struct HoverRecorder : Recorder, IPointerEnterHandler, IPointerExitHandler {
  using Recorder::Recorder;
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

struct PressRecorder : Recorder, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  using Recorder::Recorder;
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  // The count is part of the note, so the second of two quick clicks reads "click2".
  void OnPointerClick(PointerEventData& event) override { Note(fmt::format("click{}", event.clickCount)); }
};

// Serves as the source of a drag and as the place for a drop, so the tray and the bin can share
// it.
struct DragRecorder : Recorder, IBeginDragHandler, IDragHandler, IEndDragHandler, IDropHandler {
  using Recorder::Recorder;
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
};

struct MouseRecorder : Recorder, IColliderMouseHandler {
  using Recorder::Recorder;
  void OnMouseEnter() override { Note("mouse in"); }
  void OnMouseUpAsButton() override { Note("mouse click"); }
  void OnMouseExit() override { Note("mouse out"); }
};

struct PointerTest : InputTest {
  template <class T>
  static SceneObject& Watched(SceneObject& parent, std::string name, Rect area,
                              std::vector<std::string>& seen) {
    // The recorder goes on the same object as the image that the pointer hits, so it hears of hits
    // without relying on an ancestor.
    return Add<EmptyImage>(parent, std::move(name), area)
        .sceneObject()
        .template AddComponent<T>(seen)
        .sceneObject();
  }
};

TEST_F(PointerTest, AButtonFiresOnceForAClickOrATapAndShowsItsStates) {
  Button& button = AddButton(canvas, "Play");
  std::vector<VisualState> states;
  button.onStateChanged.AddListener(&button, [&] { states.push_back(button.State()); });
  Click(button);
  EXPECT_THAT(TakeSeen(), ElementsAre("Play"));
  // The button passes through Pressed but rests in Hover, since the mouse is still over it. Nor
  // does the click leave it selected.
  EXPECT_THAT(states, testing::Contains(VisualState::Pressed));
  EXPECT_EQ(button.State(), VisualState::Hover);
  EXPECT_EQ(Selected(), "");

  Click(button, MouseButton::Right);
  // The press begins on the button and ends far away from it, which must not count as a click.
  Drag(button, {500, 500});
  EXPECT_THAT(TakeSeen(), IsEmpty());
  Tap(button);
  EXPECT_THAT(TakeSeen(), ElementsAre("Play"));

  // The group sits on the canvas and not on the button, so the disabled state has to come down
  // from an ancestor.
  canvas.AddComponent<CanvasGroup>().SetInteractable(false);
  EXPECT_EQ(button.State(), VisualState::Disabled);
  Click(button);
  EXPECT_THAT(TakeSeen(), IsEmpty());
}

TEST_F(PointerTest, AWholeClickInOneFrameCountsEvenWhenItWakesTheModule) {
  AddButton(canvas, "Play");
  PickUpPad();
  // Move, press and release are queued before one frame runs. Looking only at the button's state
  // at the end of that frame would miss the click, and the pad's module is the one in charge when
  // it arrives.
  InputFeed::MouseMove({50, 20});
  InputFeed::Mouse(MouseButton::Left, true);
  InputFeed::Mouse(MouseButton::Left, false);
  RunFrames();
  EXPECT_THAT(seen, ElementsAre("Play"));
}

TEST_F(PointerTest, HoverStopsAtTheSharedAncestorAndSurvivesADestroyedTarget) {
  SceneObject& panel = Watched<HoverRecorder>(canvas, "panel", {0, 0, 300, 100}, seen);
  SceneObject& a = Watched<HoverRecorder>(panel, "a", {0, 0, 100, 100}, seen);
  SceneObject& b = Watched<HoverRecorder>(panel, "b", {200, 0, 100, 100}, seen);

  // A finger hovers only while it is down, so lifting it brings the exits within the same tap. The
  // inner object hears of both before the outer one.
  Tap(a);
  EXPECT_THAT(TakeSeen(), ElementsAre("enter a", "enter panel", "exit a", "exit panel"));
  Hover(a);
  // The panel holds both "a" and "b" and is not left on the way, so it hears neither an exit nor a
  // second enter.
  Hover(b);
  EXPECT_THAT(TakeSeen(), ElementsAre("enter a", "enter panel", "exit a", "enter b"));
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverSceneObject());
  // "b" dies under the pointer. Its exit can no longer be delivered, but the panel around it must
  // still get its own.
  DestroyImmediate(b);
  Hover({900, 600});
  EXPECT_THAT(TakeSeen(), ElementsAre("exit panel"));
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverSceneObject());
}

/// A hover hint is no control, and must go as well when the keys or the pad take over.
TEST_F(PointerTest, WhenTheKeysTakeOverAllThatThePointerRestsOnHearsItLeave) {
  SceneObject& bar = Watched<HoverRecorder>(canvas, "bar", {0, 0, 300, 100}, seen);
  Watched<HoverRecorder>(bar, "hint", {0, 0, 100, 100}, seen);
  Hover(*bar.Find("hint"));
  EXPECT_THAT(TakeSeen(), ElementsAre("enter hint", "enter bar"));

  // The pointer has not moved. The exits come from the change of module, again from the inner
  // object outwards.
  PickUpPad();
  EXPECT_THAT(TakeSeen(), ElementsAre("exit hint", "exit bar"));
}

/// Opens a lid over itself when it is clicked.
struct LidOpener : Component, IPointerClickHandler {
  explicit LidOpener(SceneObject& lid) : lid(&lid) {}
  void OnPointerClick(PointerEventData&) override { lid->SetActive(true); }
  SceneObject* lid;
};

TEST_F(PointerTest, WhatAClickPutsUnderThePointerTakesTheNextButtonOfTheSameFrame) {
  SceneObject& card = Watched<PressRecorder>(canvas, "card", {0, 0, 100, 100}, seen);
  SceneObject& lid = Watched<PressRecorder>(canvas, "lid", {0, 0, 100, 100}, seen);
  lid.SetActive(false);
  card.AddComponent<LidOpener>(lid);
  Hover(card);
  // The three changes fall in one frame. The left click opens the lid over the card, so what lies
  // under the pointer has to be looked up again before the right button goes down, or the card
  // would get that press.
  InputFeed::Mouse(MouseButton::Left, true);
  InputFeed::Mouse(MouseButton::Left, false);
  InputFeed::Mouse(MouseButton::Right, true);
  RunFrames();
  EXPECT_THAT(seen, ElementsAre("down card", "up card", "click1 card", "down lid"));
}

TEST_F(PointerTest, QuickClicksAreCountedAndTheIgnoredLayerIsPassedThrough) {
  SceneObject& card = Watched<PressRecorder>(canvas, "card", {0, 0, 100, 100}, seen);
  // The glass lies over the card and would take the clicks if it were not on the ignored layer.
  Watched<PressRecorder>(canvas, "glass", {0, 0, 100, 100}, seen).SetLayer(kIgnoreRaycastLayer);
  Click(card);
  Click(card);
  // A pause of 0.4 seconds is long enough for the count to start again at 1.
  RunSeconds(0.4);
  Click(card);
  std::erase_if(seen, [](const std::string& event) { return !event.starts_with("click"); });
  EXPECT_THAT(seen, ElementsAre("click1 card", "click2 card", "click1 card"));
}

TEST_F(PointerTest, ADragPastTheThresholdTakesThePressAway) {
  SceneObject& tray = Watched<DragRecorder>(canvas, "tray", {0, 0, 100, 100}, seen);
  Watched<PressRecorder>(tray, "card", {0, 0, 100, 100}, seen);
  Watched<DragRecorder>(canvas, "bin", {200, 0, 100, 100}, seen);

  // Nine units are still a click. The longer way below is a drag: the card loses its press with
  // "up" and no click, and the tray around it, which handles drags, gets the rest. The drop is
  // heard before the end.
  Drag({50, 50}, {59, 50});
  EXPECT_THAT(TakeSeen(), ElementsAre("down card", "up card", "click1 card"));
  Drag({50, 50}, {250, 50}, 1);
  EXPECT_THAT(TakeSeen(),
              ElementsAre("down card", "begin tray", "up card", "drag tray", "drop bin", "end tray"));
}

/// A key that falls while a piece is carried must not drop it where it hangs: the drag ends where it is let
/// go.
TEST_F(PointerTest, TheKeysDoNotTakeADragAwayFromTheHandThatHoldsIt) {
  Watched<DragRecorder>(canvas, "tray", {0, 0, 100, 100}, seen);
  Watched<DragRecorder>(canvas, "bin", {200, 0, 100, 100}, seen);
  for (const KeyCode key : {KeyCode::Return, KeyCode::DownArrow}) {
    Hover({50, 50});
    InputFeed::Mouse(MouseButton::Left, true);
    RunFrames();
    InputFeed::MouseMove({150, 50});
    RunFrames();
    // The key falls halfway between tray and bin. Were the module to change here, the drag would
    // end at x 150 and the bin would hear no drop.
    Press(key);
    EXPECT_EQ(ModuleType(), "Pointer");
    InputFeed::MouseMove({250, 50});
    RunFrames();
    InputFeed::Mouse(MouseButton::Left, false);
    Settle();
    EXPECT_THAT(TakeSeen(), testing::IsSupersetOf({"begin tray", "drop bin", "end tray"}));
  }
}

TEST_F(PointerTest, AFingerThatLandsDuringAMouseDragLetsTheMouseEndIt) {
  Watched<DragRecorder>(canvas, "tray", {0, 0, 100, 100}, seen);
  Watched<DragRecorder>(canvas, "bin", {200, 0, 100, 100}, seen);
  Watched<PressRecorder>(canvas, "key", {400, 0, 100, 100}, seen);
  Hover({50, 50});
  InputFeed::Mouse(MouseButton::Left, true);
  RunFrames();
  InputFeed::MouseMove({250, 50});
  RunFrames();
  // The finger presses "key" while the mouse still holds the tray's drag over the bin. The two are
  // followed separately: the mouse's drop and end come between the finger's down and up.
  InputFeed::Finger(1, TouchPhase::Began, {450, 50});
  RunFrames();
  InputFeed::Mouse(MouseButton::Left, false);
  RunFrames();
  InputFeed::Finger(1, TouchPhase::Ended, {450, 50});
  Settle();
  // How often the drag is reported along the way does not matter here, only the order of the other
  // events.
  std::erase(seen, "drag tray");
  EXPECT_THAT(TakeSeen(),
              ElementsAre("begin tray", "down key", "drop bin", "end tray", "up key", "click1 key"));
}

TEST_F(PointerTest, OnlyTheFirstFingerCountsAndAPhoneHasNoMouse) {
  Button& button = AddButton(canvas, "Play");
  device->PlayAndroid();
  Click(button);
  // Finger 7 rests on an empty place, and while it does, the tap is not the first finger and is
  // ignored. The click above is ignored because the mouse does not count on the phone.
  InputFeed::Finger(7, TouchPhase::Began, {900, 600});
  Tap(button);
  EXPECT_THAT(TakeSeen(), IsEmpty());
  InputFeed::Finger(7, TouchPhase::Ended, {900, 600});
  Tap(button);
  EXPECT_THAT(TakeSeen(), ElementsAre("Play")) << "a tap of the only finger counts";
}

TEST_F(PointerTest, CollidersHearOfThePointer) {
  SceneObject& camera = Spawn<Camera>().sceneObject();
  camera.SetTag(kMainCameraTag);
  camera.AddComponent<PhysicsRaycaster>();
  SceneObject& box = SceneObject::Create("box");
  box.transform().SetPosition({1, 0, 10});
  box.AddComponent<BoxCollider>();
  box.AddComponent<PressRecorder>(seen);
  box.AddComponent<MouseRecorder>(seen);

  Click(box);
  Hover({0, 0});
  // The collider's own mouse events mix with the pointer events in a fixed order: the mouse click
  // is heard before "up", and the pointer's click after it.
  EXPECT_THAT(seen, ElementsAre("mouse in box", "down box", "mouse click box", "up box", "click1 box",
                                "mouse out box"));
}

TEST_F(PointerTest, TheDetectorNamesEachMouseButtonInTheFrameItChanges) {
  using Detector = hfi::core::input::InputDetector;
  const auto& detector = hfi::core::input::GetOnEventSystem<Detector>();
  // Asks about both edges of the three buttons at once, so that an answer given for the wrong
  // button shows up as an extra name.
  const auto changes = [&detector] {
    std::vector<std::string> changed;
    for (const auto& [name, asked] :
         std::initializer_list<std::pair<std::string, bool (Detector::*)() const>>{
             {"left down", &Detector::GetLeftMouseButtonDown},
             {"left up", &Detector::GetLeftMouseButtonUp},
             {"right down", &Detector::GetRightMouseButtonDown},
             {"right up", &Detector::GetRightMouseButtonUp},
             {"middle down", &Detector::GetMiddleMouseButtonDown},
             {"middle up", &Detector::GetMiddleMouseButtonUp}}) {
      if ((detector.*asked)()) changed.push_back(name);
    }
    if (detector.GetAnyMouseButtonDown()) changed.push_back("any down");
    return changed;
  };

  // The first pair spells out std::string, which sets the type for the others and lets the names
  // be joined with + below.
  for (const auto& [button, name] : {std::pair(MouseButton::Left, std::string("left")),
                                     {MouseButton::Right, "right"},
                                     {MouseButton::Middle, "middle"}}) {
    InputFeed::Mouse(button, true);
    RunFrames();
    EXPECT_THAT(changes(), ElementsAre(name + " down", "any down"));
    // The button is still held, but a press is reported only in the frame in which it happens, so
    // the second frame is silent.
    RunFrames();
    EXPECT_THAT(changes(), IsEmpty());
    InputFeed::Mouse(button, false);
    RunFrames();
    EXPECT_THAT(changes(), ElementsAre(name + " up"));
  }
}

}  // namespace
}  // namespace runtime
