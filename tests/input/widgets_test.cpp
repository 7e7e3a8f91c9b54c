/*
 * Drives toggles, sliders, scroll views and dropdowns by pointer, wheel, keys and pad, and
 * compares their values, positions and selection with what the layout predicts. The helpers build
 * a scrolling list and a dropdown with fixed row heights, so the expected numbers can be worked
 * out by hand. Clicked buttons and changed values end up in the same `seen` list, which also
 * proves that a gesture did not click something by accident. Screen coordinates grow upwards,
 * while the scroll offset grows as the content moves up.
 */
#include "input/actions/input_functions.h"
#include "input/input_test.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/layout/fitters.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "runtime/ui/widgets/dropdown.h"
#include "runtime/ui/widgets/scrollbar.h"
#include "runtime/ui/widgets/slider.h"

namespace runtime {
namespace {

using testing::ElementsAre, testing::IsEmpty;

struct WidgetsTest : InputTest {
  static ScrollView& AddScrollView(SceneObject& parent, Rect area) {
    auto& view = Add<ScrollView>(parent, "List", area);
    view.sceneObject().AddComponent<RectMask>();
    SceneObject& content = MakeRect(view.sceneObject(), "Content");
    content.AddComponent<VerticalLayoutGroup>();
    content.AddComponent<ContentSizeFitter>();
    view.content = RectTransform::Of(content);
    // Pinned to the top of the view with no height; the layout group and the fitter derive the
    // height from the rows.
    view.content->Pin({0, 1}, {area.width, 0});
    return view;
  }

  /// 200 high, with 20 rows of 50 and a bar beside it.
  ScrollView& AddList() {
    // The rows add up to 1000, so the content can scroll by 800.
    ScrollView& view = AddScrollView(canvas, {0, 100, 200, 200});
    for (int row = 0; row < 20; ++row) {
      AddButton(view.content->sceneObject(), std::to_string(row))
          .sceneObject()
          .AddComponent<LayoutElement>()
          .SetFixedHeight(50);
    }
    auto& bar = Add<Scrollbar>(canvas, "Bar", {200, 100, 20, 200});
    // Keeps the bar out of pad and key navigation, which should move between the rows.
    bar.navigation.mode = Navigation::Mode::None;
    bar.handleRect = RectTransform::Of(MakeRect(bar.sceneObject(), "Handle", {}));
    bar.SetDirection(TrackDirection::BottomToTop);
    view.SetScrollbar(kVertical, bar);
    // Lets the layout settle, since the content has no height before that.
    RunFrames();
    return view;
  }

  Dropdown& AddDropdown(Rect area) {
    auto& dropdown = Add<Dropdown>(canvas, "Dropdown", area);
    dropdown.captionText = MakeRect(dropdown.sceneObject(), "Caption", {}).AddComponent<PlainLabel>();
    ScrollView& list = AddScrollView(dropdown.sceneObject(), {0, 0, 100, 200});
    SceneObject& item = Add<Toggle>(list.content->sceneObject(), "Item").sceneObject();
    item.AddComponent<LayoutElement>().SetFixedHeight(30);
    MakeRect(item, "Text", {}).AddComponent<PlainLabel>();
    // The template stays hidden; opening the dropdown shows a separate object named "Dropdown
    // List".
    list.sceneObject().SetActive(false);
    dropdown.listTemplate = list.rectTransform();
    dropdown.AddOptions({"Red", "Green", "Blue"});
    dropdown.onValueChanged.AddListener(&dropdown,
                                        [this](int index) { seen.push_back(std::to_string(index)); });
    return dropdown;
  }

  static float Scrolled(const ScrollView& view) { return view.content->AnchoredPosition().y; }
};

TEST_F(WidgetsTest, AGroupKeepsOneToggleOnAndReportsOnlyChanges) {
  auto& group = canvas.AddComponent<ToggleGroup>();
  auto& a = Add<Toggle>(canvas, "a");
  a.SetGroup(group);
  // The copy comes before the listeners are added, so each toggle gets just its own, and it takes
  // over the group of the first.
  auto& b = Instantiate(a, canvas);
  b.sceneObject().SetName("b");
  b.rectTransform().SetAnchoredPosition({300, 20});
  for (Toggle* toggle : {&a, &b}) {
    toggle->onValueChanged.AddListener(toggle, [this, toggle](bool on) {
      seen.push_back(toggle->sceneObject().Name() + (on ? " on" : " off"));
    });
  }

  Click(a);
  Click(b);
  Click(b);
  b.SetIsOn(true);
  EXPECT_THAT(TakeSeen(), ElementsAre("a on", "a off", "b on"));
  // Turning one on silently also turns the other off silently, so the later "a off" is the only
  // new entry.
  a.SetIsOnWithoutNotify(true);
  EXPECT_FALSE(b.IsOn());
  group.SetAllTogglesOff();
  EXPECT_THAT(TakeSeen(), ElementsAre("a off"));
  EXPECT_FALSE(group.ActiveToggle());
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndThePadWithoutLosingTheSelection) {
  auto& slider = Add<Slider>(canvas, "Volume", {100, 0, 200, 40});
  AddButton(canvas, "Beside", {400, 0, 100, 40});
  slider.fillRect = RectTransform::Of(MakeRect(slider.sceneObject(), "Fill", {}));
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);

  Drag({150, 20}, {900, 300});
  EXPECT_EQ(slider.Value(), 10);
  // The click lies 62 along a track of 200, which is 3.1 on a range of 10 and rounds to 3. The
  // fill is then 3/10 of 200, or 60.
  Click({162, 20});
  EXPECT_EQ(slider.Value(), 3);
  EXPECT_NEAR(slider.fillRect->Size().x, 60, 0.01);

  PickUpPad();
  // A button lies to the right, but the slider uses the step for its value and keeps the
  // selection.
  Press(KeyCode::PadRight);
  EXPECT_EQ(slider.Value(), 4);
  EXPECT_EQ(Selected(), "Volume");
}

TEST_F(WidgetsTest, DraggingFromARowScrollsCoastsAndRestsWithoutClicking) {
  ScrollView& view = AddList();
  Drag({100, 120}, {100, 220});
  const float atRelease = Scrolled(view);
  EXPECT_GE(atRelease, 100);
  RunSeconds(3);
  EXPECT_GT(Scrolled(view), atRelease + 50);
  EXPECT_THAT(seen, IsEmpty());

  // Once the list is at rest, further frames must not change the picture.
  const std::uint64_t revision = PictureRevision();
  RunFrames(5);
  EXPECT_EQ(PictureRevision(), revision);
}

TEST_F(WidgetsTest, ContentSpringsBackWhenPulledAndSnapsBackWhenItShrinks) {
  ScrollView& view = AddList();
  Drag({100, 280}, {100, 120});
  EXPECT_LT(Scrolled(view), -10);
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(view), 0, 0.1);

  // Starts from the far end, offset 800. The two rows left are 100 high and fit the view of 200,
  // so the offset must return to 0.
  view.SetVerticalNormalizedPosition(0);
  for (int row = 2; row < 20; ++row) {
    // Ascending indexes work because destroyed rows stay in place until the frame runs.
    Destroy(view.content->sceneObject().Child(row));
  }
  RunFrames();
  EXPECT_NEAR(Scrolled(view), 0, 0.1);
  EXPECT_EQ(view.VerticalScrollbar()->Value(), 0);
}

TEST_F(WidgetsTest, WheelBarAndPositionAgree) {
  ScrollView& view = AddList();
  const Ref<Scrollbar> bar = view.VerticalScrollbar();
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  // The handle shows the visible share, 200 of 1000.
  EXPECT_FLOAT_EQ(bar->Size(), 0.2F);

  Wheel(view, -2);
  EXPECT_FLOAT_EQ(Scrolled(view), 144);
  Wheel(view, -100);
  EXPECT_NEAR(bar->Value(), 0, 1e-4);
  Click({100, 110});
  EXPECT_THAT(seen, ElementsAre("19"));

  // The handle takes 40 of the 200 high track and leaves 160 to travel, so a drag of 80 is half
  // the way.
  Drag({210, 110}, {210, 190});
  EXPECT_NEAR(view.VerticalNormalizedPosition(), 0.5, 1e-3);
}

TEST_F(WidgetsTest, AListFollowsTheSelectionAndTheRightStick) {
  ScrollView& view = AddList();
  view.sceneObject().AddComponent<hfi::core::ScrollOnAxisInput>().inputId = "PadScroll";
  PickUpPad();
  for (int step = 0; step < 7; ++step) {
    Press(KeyCode::PadDown);
  }
  EXPECT_EQ(Selected(), "7");
  // Row 7 ends at 400. Bringing its lower edge into a view of 200 takes 200, and the list goes 12
  // further.
  EXPECT_NEAR(Scrolled(view), 212, 0.1);

  InputFeed::Pad(PadAxis::RightY, 1);
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(view), 0, 0.1);
}

TEST_F(WidgetsTest, ADropdownOpensWhereThereIsRoomAndBlocksWhatIsBehind) {
  Dropdown& dropdown = AddDropdown({0, 10, 100, 40});
  Button& behind = AddButton(canvas, "Behind", {500, 500, 100, 40});
  Click(dropdown);
  const Rect list = RectTransform::Of(*dropdown.sceneObject().Find("Dropdown List"))->ScreenRect();
  // Below the dropdown there are only 10 pixels, so the list opens above its top edge at 50, with
  // a gap of 4. Three rows of 30 make it 90 high.
  EXPECT_EQ(list, (Rect{0, 54, 100, 90}));

  Click({50, 60});
  EXPECT_EQ(dropdown.captionText->Text(), "Blue");
  Click(dropdown);
  // This click closes the list and does not reach the button, whose name would otherwise appear in
  // `seen`.
  Click(behind);
  EXPECT_FALSE(dropdown.IsExpanded());
  dropdown.SetValue(99);
  dropdown.ClearOptions();
  EXPECT_EQ(dropdown.Value(), 0);
  EXPECT_THAT(seen, ElementsAre("2"));
}

TEST_F(WidgetsTest, ADropdownWorksByPadAndEscapeClosesOnlyItsList) {
  Dropdown& dropdown = AddDropdown({0, 400, 100, 40});
  auto& back = canvas.AddComponent<hfi::core::TryClickButtonOnInput>();
  back.inputId = "Cancel";
  back.button = AddButton(canvas, "Back");

  Click(dropdown);
  // The back button listens for the same input, but the open list takes the key first.
  Press(KeyCode::Escape);
  EXPECT_FALSE(dropdown.IsExpanded());

  PickUpPad();
  // Opens the list, steps to Green and picks it, then opens it again, steps and cancels. The final
  // step leaves the closed dropdown for the back button, which the cancel must not have clicked.
  for (const KeyCode key : {KeyCode::PadSouth, KeyCode::PadDown, KeyCode::PadSouth, KeyCode::PadSouth,
                            KeyCode::PadDown, KeyCode::PadEast, KeyCode::PadDown}) {
    Press(key);
  }
  EXPECT_THAT(seen, ElementsAre("1"));
  EXPECT_EQ(Selected(), "Back");
}

TEST_F(WidgetsTest, AListOpenedWithTheMouseKeepsTheKeysThatFollow) {
  Dropdown& dropdown = AddDropdown({0, 400, 100, 40});
  // A rival for the selection: if the open list did not hold it, the first key could land on this
  // button.
  EventSystem::Current()->firstSelectedObject = AddButton(canvas, "Close").sceneObject();

  Click(dropdown);
  // The first key only shows where the selection is: on the open list, which takes the next ones.
  for (const KeyCode key : {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::Return}) {
    Press(key);
    EXPECT_EQ(Selected(), "Dropdown");
  }
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_THAT(seen, ElementsAre("1"));
}

}  // namespace
}  // namespace runtime
