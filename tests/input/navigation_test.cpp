/*
 * Drives the selection with pad, stick and keys over buttons at fixed places and checks by name
 * where it lands. A move first obeys the control's own mode and overrides, then searches by a ray
 * and a cone, and only when that finds nothing turns to the way back or to scrolling. Most tests
 * wake the pad first, since the press that wakes its module is used up by that and does not move
 * or click. Coordinates are x, y, width and height with y growing upwards, so the numbers in a
 * test decide which control is straight ahead, slanted or out of reach.
 */
#include "input/input_test.h"
#include "input/module/module_type_views.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "input/navigation/selection_navigators.h"
#include "input/navigation/selectors.h"
#include "input/navigation/tab_navigation.h"
#include "runtime/ui/widgets/scroll_view.h"

namespace hfi::core::input {
namespace {

using runtime::Button, runtime::InputFeed;
using testing::ElementsAre, testing::IsEmpty;

struct NavigationTest : InputTest {
  /// Named "0", "1" and so on, from the top.
  std::vector<Ref<Button>> AddColumn(int count) {
    std::vector<Ref<Button>> buttons;
    for (int row = 0; row < count; ++row) {
      // Row 0 stands at y 650 and each next one 50 lower, which leaves gaps of 10 between buttons
      // 40 high. Row 3, for example, is at 500.
      buttons.emplace_back(
          AddButton(canvas, std::to_string(row), {0, 650 - 50 * static_cast<float>(row), 100, 40}));
    }
    return buttons;
  }

  // Makes one move from a known start. Getting the name of the start back means that the move led
  // nowhere.
  std::string From(Selectable& start, KeyCode key) {
    start.Select();
    Press(key);
    return Selected();
  }
};

TEST_F(NavigationTest, ThePadAndTheMouseTakeTurns) {
  AddColumn(3);
  auto& hints = canvas.AddComponent<compositeModule::EventsForInputModuleActivation>();
  hints.inputModuleType = "Gamepad";
  hints.onModuleActiveStateChange.AddListener(&hints,
                                              [this](bool on) { seen.push_back(on ? "pad" : "no pad"); });
  RunFrames();

  // This press only wakes the module and selects "0". The notes hold no click for it: the first
  // click is that of "1", after the step down.
  Press(KeyCode::PadSouth);
  EXPECT_EQ(ModuleType(), "Gamepad");
  EXPECT_EQ(Selected(), "0");
  Press(KeyCode::PadDown);
  Press(KeyCode::PadSouth);
  Hover({900, 100});
  EXPECT_EQ(ModuleType(), "Pointer");
  EXPECT_EQ(Selected(), "");

  // The hover cleared the selection, but its place was remembered. The key that wakes the module
  // brings "1" back and does not go on to "2".
  Press(KeyCode::DownArrow);
  EXPECT_EQ(Selected(), "1");
  EXPECT_THAT(seen, ElementsAre("no pad", "pad", "1", "no pad", "pad"));

  // The new event system starts out with the pad's module, so the last module in use is remembered
  // outside the object destroyed here.
  DestroyImmediate(eventSystem);
  BuildEventSystem();
  RunFrames();
  EXPECT_EQ(ModuleType(), "Gamepad");
}

TEST_F(NavigationTest, ThePadIsIgnoredWhileAnotherAppIsInFront) {
  AddColumn(3);
  PickUpPad();
  const auto stepDownAndPress = [this](bool focused) {
    runtime::InputFeed::Focus(focused);
    Press(KeyCode::PadDown);
    Press(KeyCode::PadSouth);
    return TakeSeen();
  };

  // Input sent without focus must be lost and not stored. Had the step down been kept, the second
  // round would end on "2" and click that.
  EXPECT_THAT(stepDownAndPress(false), testing::IsEmpty());
  EXPECT_THAT(stepDownAndPress(true), ElementsAre("1"));
}

TEST_F(NavigationTest, AHeldDirectionMovesAtOnceThenAfterADelayThenSteadily) {
  AddColumn(8);
  PickUpPad();
  RunSeconds(1);
  // Half a deflection straight down is not enough to move, even when held for three frames.
  InputFeed::Pad(runtime::PadAxis::LeftY, -0.5F);
  RunFrames(3);
  EXPECT_EQ(Selected(), "0");

  InputFeed::Pad(runtime::PadAxis::LeftY, -1);
  // Frames add up while the stick stays down. The first step comes at once, the second between
  // frames 30 and 33, and after that there is one step in each stretch of 7 frames.
  for (const auto& [frames, expected] : {std::pair(1, "1"), {28, "1"}, {4, "2"}, {7, "3"}, {7, "4"}}) {
    RunFrames(frames);
    EXPECT_EQ(Selected(), expected);
  }
}

TEST_F(NavigationTest, TheRayWinsOverTheConeAndTheConeIsLimited) {
  // Seen from the centre of "start", "ahead" lies level at 600 units, "diagonal" at 45 degrees and
  // about 141 units, and "steep" at about 63 degrees. The ray takes "ahead" although it is farther
  // away. Without it the cone takes "diagonal", and "steep" lies outside the cone, so in the end
  // the selection stays put.
  Button& start = AddButton(canvas, "start", {0, 300, 40, 40});
  AddButton(canvas, "steep", {50, 400, 40, 40});
  Button& diagonal = AddButton(canvas, "diagonal", {100, 200, 40, 40});
  Button& ahead = AddButton(canvas, "ahead", {600, 300, 40, 40});
  PickUpPad();

  EXPECT_EQ(From(start, KeyCode::PadRight), "ahead");
  ahead.SetInteractable(false);
  EXPECT_EQ(From(start, KeyCode::PadRight), "diagonal");
  diagonal.sceneObject().SetActive(false);
  EXPECT_EQ(From(start, KeyCode::PadRight), "start");
  // The control is still not interactable here. The flag alone makes it a target again.
  ahead.sceneObject().AddComponent<AdvancedSelectableNavigation>().AllowSelectionWhenNoninteractable = true;
  EXPECT_EQ(From(start, KeyCode::PadRight), "ahead");
}

TEST_F(NavigationTest, TheNearestRectangleOnTheRayWinsAndATieGoesToTheFirst) {
  // The ray runs at y 320 and crosses all three others. "upper" and "lower" both begin at x 300
  // and are 10 off centre, one up and one down, so only the order in which they were added can
  // decide.
  Button& start = AddButton(canvas, "start", {0, 300, 40, 40});
  AddButton(canvas, "far", {600, 300, 40, 40});
  Button& upper = AddButton(canvas, "upper", {300, 310, 40, 40});
  AddButton(canvas, "lower", {300, 290, 40, 40});
  PickUpPad();
  EXPECT_EQ(From(start, KeyCode::PadRight), "upper");
  upper.sceneObject().SetActive(false);
  EXPECT_EQ(From(start, KeyCode::PadRight), "lower");
}

TEST_F(NavigationTest, ASlantedStickTriesStraightAheadFirstWhereCardinalDirectionsArePreferred) {
  Button& start = AddButton(canvas, "start", {0, 300, 40, 40});
  AddButton(canvas, "slant", {200, 400, 40, 40});
  AddButton(canvas, "ahead", {300, 300, 40, 40});
  PickUpPad();
  auto& navigator = GetOnEventSystem<compositeModule::navigation::AxialSelectionNavigator>();
  // The stick at (1, 0.5) points exactly at "slant", whose centre is 200 to the right and 100 up.
  // With the preference on, the move is tried straight to the right first and finds "ahead".
  for (const auto& [preferred, expected] : {std::pair(false, "slant"), {true, "ahead"}}) {
    navigator.SetPreferCardinalDirections(preferred);
    start.Select();
    RunSeconds(1);
    InputFeed::Pad(runtime::PadAxis::LeftX, 1);
    InputFeed::Pad(runtime::PadAxis::LeftY, 0.5F);
    RunFrames(2);
    EXPECT_EQ(Selected(), expected) << "preferred " << preferred;
    // The axes keep the value they were given. Letting go here, with the second of waiting in the
    // next round, makes the next push a fresh one and not a held direction that repeats.
    InputFeed::Pad(runtime::PadAxis::LeftX, 0);
    InputFeed::Pad(runtime::PadAxis::LeftY, 0);
  }
}

TEST_F(NavigationTest, TheOnScreenKeyboardHoldsTheSelectionUntilAFrameAfterItCloses) {
  // Selected before the pad is picked up, so that the pad takes over from this row.
  AddColumn(3)[0]->Select();
  InputFeed::SetTouchScreen(true);
  PickUpPad();
  runtime::OnScreenKeyboard::Open();
  Press(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "0");
  // The press that closes it is not also a move.
  runtime::OnScreenKeyboard::Close();
  Press(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "0");
  // The hold lasts a little beyond closing, and these frames let it run out.
  RunFrames(3);
  Press(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "1");
}

TEST_F(NavigationTest, WithoutRectanglesTheConeDecidesFromWhereTheControlSaysItsMovesStart) {
  Button& start = AddButton(canvas, "start", {0, 300, 40, 40});
  AddButton(canvas, "aside", {200, 380, 40, 40});
  AddButton(canvas, "ahead", {600, 300, 40, 40});
  PickUpPad();
  EXPECT_EQ(From(start, KeyCode::PadRight), "ahead");
  // Without rectangles there is no ray to favour "ahead". "aside" is about 22 degrees off but only
  // some 215 units away against 600, and wins.
  GetOnEventSystem<compositeModule::navigation::AxialSelectionNavigator>().SetFastAndRectless(true);
  EXPECT_EQ(From(start, KeyCode::PadRight), "aside");

  SceneObject& beyond = MakeRect(canvas, "beyond", {400, 300, 10, 10});
  // Moves now start near x 400, where "aside" lies behind and "ahead" in front.
  start.sceneObject().AddComponent<AdvancedSelectableNavigation>().SourceSelectionCenter = beyond.transform();
  EXPECT_EQ(From(start, KeyCode::PadRight), "ahead");

  // However wide the cone, what stands on the spot that the move leaves from is not in it.
  GetOnEventSystem<compositeModule::navigation::AxialSelectionNavigator>().navVectorDotThreshhold = -1;
  // This button has the same rectangle as the place where the move starts, so the offset to it is
  // zero and has no direction to compare.
  AddButton(canvas, "on the spot", {400, 300, 10, 10});
  EXPECT_EQ(From(start, KeyCode::PadRight), "ahead");
}

TEST_F(NavigationTest, ModesAndOverridesComeBeforeTheSearch) {
  const auto rows = AddColumn(4);
  Button& top = *rows[0];
  PickUpPad();

  top.navigation.mode = Navigation::Mode::Horizontal;
  EXPECT_EQ(From(top, KeyCode::PadDown), "0");
  // An explicit neighbour is taken even past a nearer row: "2" and not "1". Once it is switched
  // off, the move ends where it began and no search takes its place.
  top.navigation = {.mode = Navigation::Mode::Explicit, .down = rows[2]};
  EXPECT_EQ(From(top, KeyCode::PadDown), "2");
  rows[2]->SetInteractable(false);
  EXPECT_EQ(From(top, KeyCode::PadDown), "0");

  top.navigation = {};
  auto& down = top.sceneObject().AddComponent<AdvancedSelectableNavigation>().NavigateDown;
  // The targets are tried in order. rows[2] is still switched off from above, so the second one is
  // taken.
  down.TargetSelectables = {rows[2], rows[3]};
  EXPECT_EQ(From(top, KeyCode::PadDown), "3");
  // With no targets and no fallback, the move stops here although row 1 is within reach.
  down = {.TargetSelectables = {}, .FallbackToAutomaticSearchBehaviour = false};
  EXPECT_EQ(From(top, KeyCode::PadDown), "0");

  // A target beyond the search is taken only where the search finds nothing.
  down = {.TargetsBeyondTheSearch = {rows[3]}};
  EXPECT_EQ(From(top, KeyCode::PadDown), "1");
  rows[3]->sceneObject().AddComponent<AdvancedSelectableNavigation>().NavigateDown.TargetsBeyondTheSearch = {
      rows[1]};
  EXPECT_EQ(From(*rows[3], KeyCode::PadDown), "1");

  // A replacement stands in for what the search finds, while it can be reached.
  auto& up = rows[3]->sceneObject().GetComponent<AdvancedSelectableNavigation>()->NavigateUp;
  // Up from "3" the search finds "1", since "2" is switched off. "1" is on the replaced list, so
  // the move goes to "0". With only "0" on that list the find stands, and it also stands when the
  // replacement itself cannot be used.
  up = {.Replaced = {rows[1], rows[2]}, .Replacements = {rows[0]}};
  EXPECT_EQ(From(*rows[3], KeyCode::PadUp), "0");
  up.Replaced = {rows[0]};
  EXPECT_EQ(From(*rows[3], KeyCode::PadUp), "1");
  up.Replaced = {rows[1]};
  rows[0]->SetInteractable(false);
  EXPECT_EQ(From(*rows[3], KeyCode::PadUp), "1");
}

TEST_F(NavigationTest, TheWayBackIsReachedFromTheEdgesOfItsScreenAndLeadsBackIn) {
  SceneObject& screen = MakeRect(canvas, "Screen", {0, 0, 1280, 720});
  Button& back = AddButton(screen, "back", {10, 660, 40, 40});
  Button& tool = AddButton(screen, "tool", {1200, 660, 40, 40});
  Button& wide = AddButton(screen, "wide", {300, 400, 900, 40});
  Button& low = AddButton(screen, "low", {300, 150, 100, 40});
  Button& side = AddButton(screen, "side", {100, 500, 40, 40});
  Button& foot = AddButton(screen, "foot", {100, 10, 40, 40});
  PickUpPad();
  // "back" and "tool" are higher than "wide" but far to its sides, outside the cone. Without the
  // component the move finds nothing.
  EXPECT_EQ(From(wide, KeyCode::PadUp), "wide");
  screen.AddComponent<WayBackNavigation>().wayBack = back;

  // Only where the search finds nothing, and the way back lies wholly that way.
  EXPECT_EQ(From(wide, KeyCode::PadUp), "back");
  EXPECT_EQ(From(side, KeyCode::PadLeft), "back");
  EXPECT_EQ(From(low, KeyCode::PadUp), "wide");
  EXPECT_EQ(From(tool, KeyCode::PadUp), "tool");
  // Left, only from the leftmost, and not from the foot of the page, far below the way back.
  EXPECT_EQ(From(foot, KeyCode::PadLeft), "foot");
  // "edge" covers x 0 to 80, so the way back is not wholly to its left. It also takes from "side"
  // the place of the leftmost control, which closes the way left from there.
  Button& edge = AddButton(screen, "edge", {0, 380, 80, 40});
  EXPECT_EQ(From(edge, KeyCode::PadLeft), "edge");
  EXPECT_EQ(From(side, KeyCode::PadLeft), "side");

  // Down from it, with nothing below, leads to the nearest control below it, not to a tool beside it.
  for (Button* gone : {&edge, &low, &side, &foot})
    gone->sceneObject().SetActive(false);
  EXPECT_EQ(From(back, KeyCode::PadDown), "wide");
  EXPECT_EQ(From(back, KeyCode::PadUp), "back");
  wide.sceneObject().SetActive(false);
  EXPECT_EQ(From(back, KeyCode::PadDown), "back");
  EXPECT_EQ(From(back, KeyCode::PadRight), "tool");
}

TEST_F(NavigationTest, AScreenThatNamesNoStartBeginsAtItsFirstControlButTheWayBack) {
  SceneObject& screen = MakeRect(canvas, "Screen", {0, 0, 1280, 720});
  Button& back = AddButton(screen, "back", {10, 660, 40, 40});
  // The way back was added before this and stands higher, so neither order nor height alone would
  // pick "first".
  AddButton(screen, "first", {300, 400, 100, 40});
  AddButton(screen, "second", {300, 300, 100, 40});
  screen.AddComponent<WayBackNavigation>().wayBack = back;
  PickUpPad();
  EXPECT_EQ(Selected(), "first");
}

TEST_F(NavigationTest, UpAndDownThatFindNoControlPageThroughWhatLiesBeyondThem) {
  SceneObject& screen = MakeRect(canvas, "Screen", {0, 0, 1280, 720});
  Button& back = AddButton(screen, "back", {10, 660, 40, 40});
  screen.AddComponent<WayBackNavigation>().wayBack = back;
  // A page of pictures beneath the header, four views tall, with nothing in it to select.
  auto& page = MakeRect(screen, "Page", {0, 0, 1280, 640}).AddComponent<runtime::ScrollView>();
  page.content = runtime::RectTransform::Of(MakeRect(page.sceneObject(), "Content"));
  // The page shows 640 of 2560 units, which leaves 1920 to scroll. One press moves by 0.25 of
  // that, 480 units, or three quarters of a view.
  page.content->Pin({0, 1}, {1280, 2560});
  PickUpPad();
  RunFrames();
  const auto scrolled = [&] { return page.VerticalNormalizedPosition(); };
  ASSERT_FLOAT_EQ(scrolled(), 1);

  EXPECT_EQ(From(back, KeyCode::PadDown), "back");
  EXPECT_FLOAT_EQ(scrolled(), 0.75F);
  // Three presses reach the end from 0.75. The fourth must stay at 0 and not run past it.
  for (int press = 0; press < 4; ++press)
    Press(KeyCode::DownArrow);
  EXPECT_FLOAT_EQ(scrolled(), 0);
  Press(KeyCode::PadUp);
  EXPECT_FLOAT_EQ(scrolled(), 0.25F);
  EXPECT_EQ(Selected(), "back");
}

TEST_F(NavigationTest, ARowThatItsListHasScrolledAwayIsReachedOnlyFromWithinTheList) {
  Button& lobby = AddButton(canvas, "lobby", {0, 0, 100, 40});
  AddButton(canvas, "chat", {560, 0, 100, 40});
  // A list above and beside them whose last row, scrolled out of its view, lies level with the buttons.
  auto& list = Add<runtime::ScrollView>(canvas, "list", {120, 100, 400, 300});
  list.content = runtime::RectTransform::Of(MakeRect(list.sceneObject(), "Content"));
  list.content->Pin({0, 1}, {400, 400});
  // The content is 400 tall in a view of 300, so its lowest 100 units hang below the list. There
  // "last" stands between "lobby" and "chat" and would be the first thing that the ray meets.
  Button& first = AddButton(list.content->sceneObject(), "first", {0, 300, 400, 100});
  AddButton(list.content->sceneObject(), "last", {0, 0, 400, 40});
  PickUpPad();
  RunFrames();

  EXPECT_EQ(From(lobby, KeyCode::PadRight), "chat");
  EXPECT_EQ(From(first, KeyCode::PadDown), "last");
}

TEST_F(NavigationTest, TheWayBackAndASwitchedOffControlPassOverRowsScrolledOutOfView) {
  SceneObject& screen = MakeRect(canvas, "Screen", {0, 0, 1280, 720});
  Button& back = AddButton(screen, "back", {10, 660, 40, 40});
  screen.AddComponent<WayBackNavigation>().wayBack = back;
  Button& gone = AddButton(screen, "gone", {1000, 620, 200, 40});
  // A list under the header, scrolled to its end, whose first row now lies hidden just beneath the way back.
  auto& list = Add<runtime::ScrollView>(screen, "list", {300, 100, 900, 500});
  list.content = runtime::RectTransform::Of(MakeRect(list.sceneObject(), "Content"));
  // The content is 100 taller than the view. Scrolled to its end, it lifts "first" to y 620, just
  // above the list's top edge at 600, and "shown" to 300.
  list.content->Pin({0, 1}, {900, 600});
  Button& first = AddButton(list.content->sceneObject(), "first", {0, 520, 900, 40});
  AddButton(list.content->sceneObject(), "shown", {0, 200, 900, 40});
  PickUpPad();
  RunFrames();
  list.SetVerticalNormalizedPosition(0);
  RunFrames();
  // Guards the setup: if "first" were still in view, the checks below would prove nothing.
  ASSERT_FALSE(list.ViewRect().ScreenRect().Overlaps(first.rectTransform().ScreenRect()));

  EXPECT_EQ(From(back, KeyCode::PadDown), "shown");
  // "first" is now level with the control that goes away and closer to it than "shown", but a
  // selection there could not be seen.
  gone.Select();
  gone.sceneObject().SetActive(false);
  RunFrames();
  EXPECT_EQ(Selected(), "shown");
}

TEST_F(NavigationTest, AViewThatNoControlFillsIsEnteredAndScrolledBeforeTheMoveLeadsOn) {
  AddButton(canvas, "above", {0, 650, 600, 40});
  Button& field = AddButton(canvas, "field", {0, 100, 600, 40});
  // A history of lines, four views tall, that rests at its end, as a chat does.
  auto& history = Add<runtime::ScrollView>(canvas, "history", {0, 200, 600, 400});
  history.content = runtime::RectTransform::Of(MakeRect(history.sceneObject(), "Content"));
  history.content->Pin({0, 1}, {600, 1600});
  history.sceneObject().AddComponent<Selectable>();
  history.sceneObject().AddComponent<ScrolledWhileSelected>();
  PickUpPad();
  RunFrames();
  history.SetVerticalNormalizedPosition(0);
  const auto scrolled = [&] { return history.VerticalNormalizedPosition(); };

  EXPECT_EQ(From(field, KeyCode::PadUp), "history");
  EXPECT_FLOAT_EQ(scrolled(), 0);
  // The first move only enters the view. Four more scroll it from the end to the top, 300 units at
  // a time, and only the press after that leaves it.
  for (const float expected : {0.25F, 0.5F, 0.75F, 1.0F}) {
    Press(KeyCode::PadUp);
    EXPECT_EQ(Selected(), "history");
    EXPECT_FLOAT_EQ(scrolled(), expected);
  }
  Press(KeyCode::PadUp);
  EXPECT_EQ(Selected(), "above");

  Press(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "history");
  Press(KeyCode::PadDown);
  EXPECT_FLOAT_EQ(scrolled(), 0.75F);
  // Put back at its end, the view has nothing left to scroll downwards, so the next press leads
  // out at once.
  history.SetVerticalNormalizedPosition(0);
  Press(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "field");

  // All of it in view: nothing to read there, so the move passes it by.
  history.content->SetSizeDelta({600, 300});
  RunFrames();
  EXPECT_EQ(From(field, KeyCode::PadUp), "above");
}

TEST_F(NavigationTest, ASwitchedOffSelectionMovesToTheNearestLiveElement) {
  const auto rows = AddColumn(4);
  PickUpPad();
  rows[3]->Select();
  rows[3]->SetInteractable(false);
  // The replacement is chosen as frames run and not in the call that switches the control off.
  RunFrames();
  EXPECT_EQ(Selected(), "2");
  rows[2]->sceneObject().SetActive(false);
  RunFrames();
  EXPECT_EQ(Selected(), "1");
}

TEST_F(NavigationTest, AFormIsFilledInWithTheKeyboard) {
  auto& name = AddField(canvas, "Name", {0, 200, 300, 40});
  auto& password = AddField(canvas, "Password", {0, 100, 300, 40});
  AddButton(canvas, "Sign in");

  Click(name);
  Type("Rok");
  // The caret steps back before the "k", so the "o" typed next turns "Rok" into "Rook".
  Press(KeyCode::LeftArrow);
  Type("o");
  Press(KeyCode::Tab);
  Type("se");
  Press(KeyCode::Tab);
  EXPECT_EQ(Selected(), "Sign in");
  Press(KeyCode::Return);
  Press(KeyCode::Space);
  EXPECT_THAT(seen, ElementsAre("Sign in", "Sign in"));

  // Coming back to the field must leave "se" in place with the caret behind it, so that "cret"
  // completes the word. Moving the mouse away from the field must not take the typing from it.
  Press(KeyCode::LeftShift, KeyCode::Tab);
  Hover({800, 600});
  Type("cret");
  EXPECT_EQ(name.Text(), "Rook");
  EXPECT_EQ(password.Text(), "secret");

  Click({800, 600});
  EXPECT_FALSE(name.IsFocused() || password.IsFocused());
}

TEST_F(NavigationTest, DirectedTabPassesInactiveNeighboursButNotARingOfThem) {
  const auto rows = AddColumn(4);
  rows[0]->sceneObject().AddComponent<TabNavigation>();
  // The links run 0, 1, 2, 3. With 1 and 2 switched off, Tab follows their links on to 3.
  for (int row = 0; row < 3; ++row) {
    rows[row]->navigation = {.mode = Navigation::Mode::Explicit, .down = rows[row + 1]};
  }
  rows[1]->sceneObject().SetActive(false);
  rows[2]->sceneObject().SetActive(false);
  PickUpPad();
  Press(KeyCode::Tab);
  EXPECT_EQ(Selected(), "3");

  // Now 1 and 2 point at each other, both inactive. Just following the links would go round for
  // ever, so the walk has to notice the ring and leave the selection alone.
  rows[2]->navigation.down = rows[1];
  rows[0]->Select();
  RunFrames();
  Press(KeyCode::Tab);
  EXPECT_EQ(Selected(), "0");
}

TEST_F(NavigationTest, SelectInHierarchyCountsUsableElementsAndRemembers) {
  canvas.AddComponent<VersionedParentTransform>();
  auto& selector = canvas.AddComponent<ui::selectable::SelectInHierarchy>();
  selector.reuseLastSelected = true;
  selector.onSelectionFailed.AddListener(&selector, [this] { seen.push_back("failed"); });
  AddColumn(3)[0]->SetInteractable(false);
  PickUpPad();

  // Row 0 is switched off and not counted, so index 1 means "2". Only two rows are usable, which
  // makes index 2 fail further down.
  selector.Event_SelectIndexInHierarchy(1);
  RunFrames();
  // With the selection cleared, only the selector's own memory can lead back to "2".
  EventSystem::Current()->SetSelectedObject(nullptr);
  selector.Event_SelectInHierarchy();
  EXPECT_EQ(Selected(), "2");
  EXPECT_THAT(seen, IsEmpty());
  selector.Event_SelectIndexInHierarchy(2);
  EXPECT_THAT(seen, ElementsAre("failed"));
}

TEST_F(NavigationTest, SelectInHierarchyThatFindsNothingLeavesTheSelectionWhereItWas) {
  SceneObject& list = MakeRect(canvas, "list");
  list.AddComponent<VersionedParentTransform>();
  auto& selector = list.AddComponent<ui::selectable::SelectInHierarchy>();
  selector.onSelectionFailed.AddListener(&selector, [this] { seen.push_back("failed"); });
  // The only candidate in the list cannot be used. The selection must stay on the header and not
  // be cleared by the failed try.
  AddButton(list, "row").SetInteractable(false);
  Button& header = AddButton(canvas, "header", {0, 650, 100, 40});
  PickUpPad();

  header.Select();
  selector.Event_SelectInHierarchy();
  EXPECT_EQ(Selected(), "header");
  EXPECT_THAT(seen, ElementsAre("failed"));
}

}  // namespace
}  // namespace hfi::core::input
