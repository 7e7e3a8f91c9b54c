/*
 * Checks when previews of a card open and close, which data they show and which screen rectangle
 * they cover. ZoomTest gives a card and a token data of their own and sets up a canvas; two
 * fixtures derived from it add a controller and put input components on both sources, one for
 * camera-space content and one for canvas content. Their tests move a mouse or finger, let
 * simulated time pass, then look up the copy of the template by its object name and compare its
 * data and area. The cases that use ZoomTest directly have no controller and call Activate and
 * Deactivate on the contents themselves.
 */
#include "input/widgets/rect_helpers.h"
#include "input/zoom/aggregated_content.h"
#include "input/zoom/moz_controllers.h"
#include "input/zoom/moz_offsets.h"
#include "input/zoom/renderer_content.h"
#include "press_test.h"
#include "runtime/scene/templates.h"
#include "support/card_renderer.h"
#include "support/near.h"

namespace {

using namespace hfi::core::ui::moz;
using namespace cameraspace;
using namespace canvasspace;
using hfi::core::data::composition::DataComposition;
using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

/// 100 by 200, like the cards of `CardRenderer`.
SceneObject& BuildPreview(SceneObject& parent) {
  SceneObject& preview = parent.CreateChild<RectTransform>("Preview");
  RectTransform::Of(preview)->SetSizeDelta({100, 200});
  preview.AddComponent<SubscriptionProvider>();
  preview.AddComponent<hfi::core::input::RectTransformBounds>();
  preview.AddComponent<runtime::BoxCollider>(Vector3(100, 200, 1));
  return preview;
}

// Serves as the content prefab of the camera controller. The content copies BuildPreview under its
// own transform, and the scale of 2 turns 100 by 200 into the 200 by 400 pixels that the camera
// tests expect.
SceneObject& BuildFloatingContent(SceneObject& parent) {
  SceneObject& object = parent.CreateChild("Content");
  auto& content = object.AddComponent<MozCamSpaceContentSimple>();
  content.targetInstanceParent = object.transform();
  content.targetPrefab = runtime::TemplateOf(BuildPreview);
  content.targetScale = 2;
  return object;
}

// Overrides Layer for whichever renderer base it is given, so that one template serves both the
// camera and the canvas variant.
template <class Base>
struct DrawnContent : Base {
  int Layer() const override { return 0; }
};

class ZoomTest : public PressTest {
 protected:
  // With a factor of 2, canvas units and pixels differ: a 100 by 200 preview covers 200 by 400
  // pixels, and an offset of 10 units moves it by 20. The members below are initialised before
  // this body runs, so the canvas already exists.
  ZoomTest() { canvasObject.GetComponent<Canvas>()->SetScaleFactor(2); }

  static MozData GiveData(SceneObject& object) {
    MozData data = DataComposition::Create();
    object.AddComponent<SubscriptionProvider>().SetData(data);
    return data;
  }

  template <class Content = MozCanvasContentSimple>
  Content& AddCanvasContent(SceneObject& parent) {
    SceneObject& object = parent.CreateChild<RectTransform>("Content");
    auto& content = object.AddComponent<Content>();
    content.contentCanvas = canvasObject.GetComponent<Canvas>();
    // The two kinds of content have different fields, so the choice must be made at compile time:
    // the simple one copies a template under a parent, while a renderer content gets just a parent
    // rect.
    if constexpr (std::same_as<Content, MozCanvasContentSimple>) {
      content.targetInstanceParent = object.transform();
      content.targetPrefab = runtime::TemplateOf(BuildPreview);
    } else {
      content.targetParent = RectTransform::Of(object);
    }
    return content;
  }

  /// The copy of the template that is on show, if any.
  static Ref<SceneObject> Preview() { return runtime::FindObjectByPath("Preview"); }
  // Null stands for no preview, so a comparison with the expected data fails cleanly when nothing
  // is open.
  static MozData Shown() {
    return Preview() ? Preview()->GetComponent<SubscriptionProvider>()->Data() : nullptr;
  }

  // Declaration order matters here: wholeScreen is taken from canvasObject and tokenData from
  // token, so each must follow its source.
  SceneObject& canvasObject = MakeCanvas();
  RectTransform& wholeScreen = *RectTransform::Of(canvasObject);
  SceneObject& token = FlatStage::AddTile("Token", {1200, 640, 80, 80});
  MozData cardData = GiveData(card);
  MozData tokenData = GiveData(token);
  // The centre of the token's tile: 1200 + 80 / 2 and 640 + 80 / 2.
  const Vector2 onToken{1240, 680};
};

class CameraZoomTest : public ZoomTest {
 protected:
  CameraZoomTest() {
    controller.contentCamera = camera;
    controller.contentCameraDepth = 5;
    controller.screenBoundsRect = wholeScreen;
    controller.mozContentPrefab =
        runtime::TemplateOf(BuildFloatingContent).GetComponent<MozCamSpaceContentSimple>();
    card.AddComponent<MozInputDispatcherCamSpace>();
    token.AddComponent<MozInputDispatcherCamSpace>();
    RunFrames();
  }

  // Needs an open preview, which is why the tests assert on Shown() before they measure.
  ScreenRect PreviewArea() const {
    return ScreenRect::FromLayoutTransform(*RectTransform::Of(*Preview()), camera);
  }

  MozControllerCamSpace& controller = SpawnService<MozControllerCamSpace>();
};

TEST_F(CameraZoomTest, HoveringOpensAPreviewThatStaysOnTheScreen) {
  MoveMouseTo(kOnCard);
  RunSeconds(0.3);
  EXPECT_FALSE(Preview());
  RunSeconds(0.3);
  ASSERT_EQ(Shown(), cardData);
  // Centred on the card at (150, 150), 200 by 400 would start at (50, -50); the screen bounds lift
  // the bottom edge to 0.
  EXPECT_THAT(PreviewArea(), Covers(50, 0, 200, 400));
  RunSeconds(1);
  EXPECT_EQ(Shown(), cardData) << "the preview must not take the hover from its source";

  Hover(onToken);
  EXPECT_FALSE(Preview());
  RunSeconds(0.6);
  ASSERT_EQ(Shown(), tokenData);
  // Centred on the token it would start at (1140, 480) and end at (1340, 880). The 1280 by 720
  // screen pushes it back to 1280 - 200 and 720 - 400.
  EXPECT_THAT(PreviewArea(), Covers(1080, 320, 200, 400));

  Hover(kOnCard);
  RunSeconds(0.6);
  Destroy(card);
  RunFrames(2);
  EXPECT_FALSE(Preview());
}

TEST_F(CameraZoomTest, AHeldFingerOpensItButNotAHeldButton) {
  Hover(kOnCard);
  Mouse(true);
  RunSeconds(1);
  EXPECT_FALSE(Preview());
  // The pointer leaves the card before the button is released, so that no hover opens a preview
  // ahead of the finger's turn.
  Hover(kOnNothing);
  Mouse(false);

  Finger(1, TouchPhase::Began, kOnCard);
  RunSeconds(1);
  EXPECT_EQ(Shown(), cardData);
  Finger(1, TouchPhase::Ended, kOnCard);
  EXPECT_FALSE(Preview());
}

TEST_F(CameraZoomTest, AFingerLiftedWhileTheSourceWasHiddenIsForgotten) {
  Finger(1, TouchPhase::Began, kOnCard);
  RunSeconds(1);
  // The source is inactive when the finger lifts. If it still counted the finger as down once
  // shown again, the preview would open within the second that follows.
  card.SetActive(false);
  Finger(1, TouchPhase::Ended, kOnCard);
  card.SetActive(true);
  RunSeconds(1);
  EXPECT_FALSE(Preview());
}

class CanvasZoomTest : public ZoomTest {
 protected:
  CanvasZoomTest() {
    controller.watcher = controllerObject.AddComponent<MozMarkupWatcher>();
    controller.content = AddCanvasContent(canvasObject);
    card.AddComponent<MozProviderSourceMarkup>();
    token.AddComponent<MozProviderSourceMarkup>();
  }

  /// Where the preview appears for a finger that rests on a point.
  ScreenRect AreaForFingerOn(Vector2 point) {
    Finger(1, TouchPhase::Began, point);
    RunSeconds(0.6);
    const ScreenRect area = RectTransform::Of(*Preview())->ScreenRect();
    Finger(1, TouchPhase::Ended, point);
    return area;
  }

  SceneObject& controllerObject = canvasObject.CreateChild<RectTransform>("Controller");
  MozControllerSimple& controller = controllerObject.AddComponent<MozControllerSimple>();
};

TEST_F(CanvasZoomTest, OneFingerOpensAPreviewInsideTheBordersAndASecondClosesIt) {
  // No borders are set yet, so the preview keeps its centre on the card and hangs 50 pixels below
  // the screen.
  EXPECT_THAT(AreaForFingerOn(kOnCard), Covers(50, -50, 200, 400));
  // In pixels the borders run from (100, 20) to (1100, 620). The card's preview moves up and right
  // to the lower left corner; the token's moves back to 1100 - 200 and 620 - 400.
  controller.screenBordersRect = RectTransform::Of(MakeRect(canvasObject, "Borders", {50, 10, 500, 300}));
  EXPECT_THAT(AreaForFingerOn(kOnCard), Covers(100, 20, 200, 400));
  EXPECT_THAT(AreaForFingerOn(onToken), Covers(900, 220, 200, 400));

  Finger(1, TouchPhase::Began, kOnCard);
  RunSeconds(0.6);
  EXPECT_EQ(Shown(), cardData);
  Finger(2, TouchPhase::Began, kOnCard);
  EXPECT_FALSE(Preview());
}

TEST_F(CanvasZoomTest, OffsetsApplyInOrderAndThoseForFingersLeaveAMouseAlone) {
  controllerObject.AddComponent<MozOffsetSimple>().mozPositionOffset = {0, 10};
  controllerObject.AddComponent<MozOffsetToAvoidSourceOverlap>();
  auto& disabled = controllerObject.AddComponent<MozOffsetSimple>();
  disabled.mozPositionOffset = {99, 99};
  // Were a disabled offset applied, it would shift each area below by another 198 pixels both
  // ways.
  disabled.SetEnabled(false);

  // The simple offset lifts the preview from -50 to -30, then the overlap offset sets it beside
  // its source: from x = 200, the card's right edge, or for the token up to x = 1200, its left
  // edge. The mouse gets the lift alone.
  EXPECT_THAT(AreaForFingerOn(kOnCard), Covers(200, -30, 200, 400));
  EXPECT_THAT(AreaForFingerOn(onToken), Covers(1000, 500, 200, 400));
  MoveMouseTo(kOnCard);
  RunSeconds(0.6);
  EXPECT_THAT(RectTransform::Of(*Preview())->ScreenRect(), Covers(50, -30, 200, 400));
}

TEST_F(CanvasZoomTest, TheSegmentWithMostOfTheSourceChoosesTheOffset) {
  auto& canvas = *canvasObject.GetComponent<Canvas>();
  canvas.SetMode(runtime::CanvasMode::Camera);
  canvas.SetWorldCamera(camera);
  const auto segment = [&](Rect area) { return RectTransform::Of(MakeRect(canvasObject, "Segment", area)); };
  // The segments span x from 0 to 120 and from 120 to 520 in pixels. The card, from 100 to 200,
  // has 20 pixels in the first and 80 in the second, so {1, 2} wins; the entry without a rect must
  // be passed over.
  controllerObject.AddComponent<MozOffsetPositionByScreenSegment>().offsetsByScreenSegments = {
      {segment({0, 0, 60, 360}), {9, 9}}, {nullptr, {9, 9}}, {segment({60, 0, 200, 360}), {1, 2}}};

  // A unit of offset is 100 pixels here, so (50, -50) becomes (150, 150). The token lies in
  // neither segment and stays centred at its place.
  EXPECT_THAT(AreaForFingerOn(kOnCard), Covers(150, 150, 200, 400));
  EXPECT_THAT(AreaForFingerOn(onToken), Covers(1140, 480, 200, 400));
}

TEST_F(CanvasZoomTest, AnOverlapOffsetWithoutACanvasComplainsAndDoesNothing) {
  // Detached from the canvas before the offset is added, the controller has no parent in which a
  // canvas could be found.
  controllerObject.SetParent(nullptr, Keep::LocalPose);
  controllerObject.AddComponent<MozOffsetToAvoidSourceOverlap>();
  EXPECT_THAT(AreaForFingerOn(kOnCard), Covers(50, -50, 200, 400));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("No mozCanvas serialized or found in parent on Controller"));
}

TEST_F(ZoomTest, AnAggregateShowsAndMeasuresItsPartsAsOne) {
  SceneObject& group = canvasObject.CreateChild<RectTransform>("Group");
  auto& all = group.AddComponent<MozContentAggregatedPure>();
  AddCanvasContent(group);
  auto& beside = AddCanvasContent(group);
  beside.targetInstanceParent = beside.sceneObject().CreateChild("Beside").transform();
  // 100 units are 200 pixels, the width of one preview, so the second part adjoins the first.
  beside.targetInstanceParent->SetLocalPosition({100, 0, 0});
  RunFrames();

  all.Activate(cardData);
  const Ref<SceneObject> first = Preview();
  // Activating again with the same data must keep the copy; the frames that follow give a replaced
  // one time to go, which would empty the reference.
  all.Activate(cardData);
  RunFrames();
  EXPECT_TRUE(first);
  // The parts cover x from 200 to 400 and from 400 to 600, which makes one area 400 wide.
  EXPECT_THAT(all.GetScreenAreaOccupiedAtRootPosition({300, 300}), Covers(200, 100, 400, 400));

  all.Deactivate();
  EXPECT_EQ(all.GetScreenAreaOccupiedAtRootPosition({300, 300}), ScreenRect());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No valid rects or sub-rects for Group")));
}

TEST_F(ZoomTest, AnAggregateThatChangesItsOwnPartStillPassesTheCallsOnToItsParts) {
  /// A frame that stays on the screen while its parts come and go.
  struct StandingFrame : MozContentAggregatedPure {
    // Switching its own object back on must not keep the frame or its part active: the test
    // expects both to be off while the group's object stays on.
    void deactivate() override {
      MozContentAggregatedPure::deactivate();
      sceneObject().SetActive(true);
    }
  };
  SceneObject& group = canvasObject.CreateChild<RectTransform>("Group");
  auto& frame = group.AddComponent<StandingFrame>();
  auto& part = AddCanvasContent(group);
  RunFrames();

  frame.Activate(cardData);
  EXPECT_TRUE(part.Active());
  frame.Deactivate();
  EXPECT_FALSE(frame.Active() || part.Active() || part.sceneObject().ActiveSelf());
  EXPECT_TRUE(group.ActiveSelf());
}

TEST_F(ZoomTest, RendererContentsAskForACopyOfTheCard) {
  auto& early = Spawn<DrawnContent<MozCamSpaceContentRendererBase>>();
  early.Activate(cardData);
  EXPECT_THAT([&] { early.GetScreenAreaOccupiedAtRootPosition({}); },
              ThrowsMessage<InvalidOperationException>("No manager available for some reason!"));
  Destroy(early.sceneObject());

  auto& renderer = SpawnService<CardRenderer>();
  renderer.sceneObject().AddComponent<hfi::core::rendererManagement::RendererManager>();
  auto& onCanvas = AddCanvasContent<DrawnContent<MozCanvasContentRendererBase>>(canvasObject);
  RunFrames();
  auto& floating = Spawn<DrawnContent<MozCamSpaceContentRendererBase>>();
  floating.contentCamera = camera;
  floating.targetScale = 2;

  // Both contents pass the same checks in turn. Each must withdraw its card on Deactivate, or the
  // second round would find two drawn.
  for (IMozContent* content : std::array<IMozContent*, 2>{&floating, &onCanvas}) {
    EXPECT_THROW(content->GetScreenAreaOccupiedAtRootPosition({}), InvalidOperationException);
    content->Activate(cardData);
    EXPECT_THAT(content->GetScreenAreaOccupiedAtRootPosition({300, 300}), Covers(200, 100, 200, 400));
    content->SetRootScreenPosition({300, 300});
    RunFrames();

    ASSERT_EQ(renderer.drawn.size(), 1U);
    const auto& [shown, config] = *renderer.drawn.begin();
    // The renderer is given a copy, so the source's own data never becomes the key of a drawn
    // card.
    EXPECT_NE(shown, cardData);
    EXPECT_THAT(config->Transform.position, IsNear(Vector3(300, 300, 0)));
    EXPECT_THAT(config->Transform.scale, IsNear(Vector3(2)));
    content->Deactivate();
  }
}

}  // namespace
