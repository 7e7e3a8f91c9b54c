/*
 * Moves a simulated pointer over controls and checks the hints that appear, their timing, their
 * place on the screen and which of several wins. The fixture assembles the hint overlay and a
 * canvas, and the tests put targets on it, hover, and let time pass before looking for the text.
 * Two further tests cover the measure of how far a rectangle leaves the screen and a button that
 * is pressed by sliding onto it.
 */
#include "hub/hints/pointer_enter_exit_button.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/canvas.h"
#include "shell/hints/tooltip.h"
#include "shell/screen_test.h"
#include "shell/screens/tooltip.h"

namespace {

using namespace ldg::moz;

class HintsTest : public ScreenTest {
 protected:
  HintsTest() {
    Assemble([] { shell::BuildHintOverlay(SceneObject::Create("Scene")); });
  }

  // An empty key leaves the target without a tooltip, for tests that attach their own hint. The
  // frame at the end gives the new components an update before the pointer arrives.
  SceneObject& AddTarget(SceneObject& parent, Rect area, const std::string& key = {}) {
    SceneObject& target = MakeRect(parent, "Target", area);
    target.AddComponent<runtime::EmptyImage>();
    if (!key.empty()) {
      shell::AddTooltip(target, key);
    }
    RunFrames();
    return target;
  }

  // Initialised before the constructor's body runs, so the canvas exists before the overlay is
  // built.
  SceneObject& canvas = MakeCanvas();
};

TEST_F(HintsTest, ATooltipWaitsOpensInwardsAndStepsBackForTheWheel) {
  SceneObject& target = AddTarget(canvas, {1000, 600, 100, 50}, "generic.yes");

  Hover(target);
  RunSeconds(0.45);
  EXPECT_FALSE(Shown("Yes"));
  RunSeconds(0.2);
  ASSERT_TRUE(Shown("Yes"));
  const Vector2 corner = Shown("Yes")->rectTransform().ScreenRect().Max();
  // The target lies near the upper right of the screen. The tooltip's own upper right corner falls
  // left of and below the target's centre (1050, 625), so it extends towards the middle.
  EXPECT_TRUE(Rect(1000, 550, 50, 50).Contains(corner)) << corner.x << ' ' << corner.y;

  Wheel(target, -1);
  // Longer than the first wait, which was over within 0.65 seconds: after the wheel the hint stays
  // away for more than 0.7 seconds, and is back by 1.1.
  RunSeconds(0.7);
  EXPECT_FALSE(Shown("Yes"));
  RunSeconds(0.4);
  EXPECT_TRUE(Shown("Yes"));

  Destroy(target);
  RunFrames(2);
  EXPECT_FALSE(Shown("Yes"));
}

// The pointer meets a control that appears under it before the control's first update: its hint shows once.
TEST_F(HintsTest, ATooltipThatAppearsUnderTheRestingPointerShows) {
  Hover(Vector2(1050, 625));
  SceneObject& target = MakeRect(canvas, "Target", {1000, 600, 100, 50});
  target.AddComponent<runtime::EmptyImage>();
  shell::AddTooltip(target, "generic.yes");

  RunSeconds(0.7);
  EXPECT_TRUE(Shown("Yes"));
}

TEST_F(HintsTest, OfNestedHintsTheLaterReplacesTheEarlier) {
  SceneObject& outer = AddTarget(canvas, {100, 100, 400, 400});
  auto& hinter = outer.AddComponent<HinterMoz>();
  hinter.animator = outer.AddComponent<runtime::Animator>();
  SceneObject& inner = AddTarget(outer, {0, 0, 100, 100}, "generic.no");

  Hover(inner);
  // The outer hint reacts at once, while the inner tooltip still waits out its delay. It is only
  // taken back when the tooltip appears.
  EXPECT_TRUE(hinter.animator->GetBool("Mouseover"));
  RunSeconds(0.7);
  EXPECT_TRUE(Shown("No"));
  EXPECT_FALSE(hinter.animator->GetBool("Mouseover"));
}

TEST_F(HintsTest, HintsStayAwayUntilEverySourceLetsThem) {
  SceneObject& target = AddTarget(canvas, {100, 100, 100, 100}, "generic.yes");
  auto& first = Spawn<DisableMoz>();
  auto& second = Spawn<DisableMoz>();
  Hover(target);

  first.SetEnabled(false);
  RunSeconds(1);
  EXPECT_FALSE(Shown("Yes"));
  second.SetEnabled(false);
  // One frame is enough, because the pointer has rested on the target for over a second and the
  // delay is not counted afresh.
  RunFrames();
  EXPECT_TRUE(Shown("Yes"));
}

TEST_F(HintsTest, ASourceSuppliesTheTextAndAnEmptyOneShowsNothing) {
  struct Source : Component, ILdgTooltipSource {
    std::string GetLocalizedTooltip() override { return text; }
    std::string text;
  };
  SceneObject& target = AddTarget(canvas, {100, 100, 100, 100}, "generic.yes");
  auto& source = target.AddComponent<Source>();
  Hover(target);
  RunSeconds(1);
  // The target also has the key generic.yes, but an empty text from the source suppresses the
  // tooltip and does not fall back to the key.
  EXPECT_EQ(Finder::FindOrThrow<OverlayUI>().TooltipCanvas()->sceneObject().ChildCount(), 0);

  source.text = "Three coins";
  // Leaving and returning begins a new hover, for which the changed text is used.
  Hover({900, 600});
  Hover(target);
  RunSeconds(1);
  EXPECT_TRUE(Shown("Three coins"));
}

// Of the two sides of an axis, the one that sticks out further counts.
TEST_F(HintsTest, TheBleedIsHowFarARectangleSticksOutOfTheScreen) {
  auto& camera = Spawn<runtime::Camera>();
  SceneObject& view = MakeCanvas();
  view.GetComponent<runtime::Canvas>()->SetMode(runtime::CanvasMode::Camera);
  view.GetComponent<runtime::Canvas>()->SetWorldCamera(camera);
  RunFrames();
  const auto bleed = [&](Rect area) {
    SceneObject& panel = MakeRect(view, "Panel", area);
    RunFrames();
    return BaseMoz::CalculateRectTransformEdgeBleed(*runtime::RectTransform::Of(panel), camera);
  };
  // The screen measures 1280 by 720. The third area reaches from -20 to 1310, so 20 on the left
  // loses to 30 on the right; below the edge the result is negative, here -50.
  for (const auto& [area, expected] : {std::pair{Rect(100, 100, 200, 100), Vector2(0, 0)},
                                       {Rect(-30, 700, 100, 30), Vector2(-30, 10)},
                                       {Rect(-20, -50, 1330, 60), Vector2(30, -50)},
                                       {Rect(1200, -30, 100, 760), Vector2(20, -30)}}) {
    const Vector2 measured = bleed(area);
    EXPECT_NEAR(measured.x, expected.x, 0.01F) << area.x << ' ' << area.y;
    EXPECT_NEAR(measured.y, expected.y, 0.01F) << area.x << ' ' << area.y;
  }
}

TEST_F(HintsTest, ASlideOntoButtonIsPressedOnceHoweverThePointerGotThere) {
  SceneObject& target = AddTarget(canvas, {100, 100, 100, 100});
  int presses = 0;
  auto& button = target.AddComponent<runtime::Button>();
  button.onClick.Bind(button, [&](runtime::Button&) { ++presses; });
  target.AddComponent<utils::PointerEnterExitButton>();
  RunFrames();

  Drag({400, 150}, target);
  EXPECT_EQ(presses, 1);
  // A click both enters the target and presses it, and must still count once.
  Click(target);
  EXPECT_EQ(presses, 2);
  Hover({400, 150});
  Tap(target);
  RunFrames(3);
  EXPECT_EQ(presses, 3);
  // The path crosses the target, which spans 100 to 200 on both axes, and ends beyond it; passing
  // over alone must not press.
  Drag({400, 150}, {20, 150}, 40);
  EXPECT_EQ(presses, 3);
}

}  // namespace
