/*
 * Exercises what canvases draw and what a point on the screen hits, from masks and sorting through
 * image shapes to the reuse of earlier raycasts. The fixture's Paint and HitsAt run frames first,
 * so layout and cameras have settled before quads or names are read. Hit names come front to back,
 * which makes their order part of what is checked. Small components that count or veto calls show
 * whether work was done again or skipped. Screen y grows upwards, so the first row of a list has
 * the highest y.
 */
#include "runtime/ui/canvas.h"

#include "runtime/physics/collider.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/events/collider_mouse.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/events/still_screen_hits.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "runtime/ui/widgets/image.h"
#include "support/ui_test.h"

namespace runtime {
namespace {

using testing::ElementsAre, testing::IsEmpty;

struct CountingGraphic : Graphic {
  void Draw(Painter& /*painter*/) override { ++draws; }
  int draws = 0;
};

// Accepts points left of x = 50 in screen pixels, whatever the object's own place or size, so an
// object lying wholly to the right of that can't be hit.
struct LeftHalfOnly : Component, IRaycastFilter {
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>&) override { return screenPoint.x < 50; }
};

struct CountingFilter : Component, IRaycastFilter {
  bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Ref<Camera>&) override {
    ++asked;
    return true;
  }
  int asked = 0;
};

struct CountingBox : BoxCollider {
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override {
    ++casts;
    return BoxCollider::Raycast(ray, maxDistance);
  }
  int casts = 0;
};

struct MouseNotes : Component, IColliderMouseHandler {
  void OnMouseEnter() override { notes.emplace_back("in"); }
  void OnMouseOver() override { ++overs; }
  void OnMouseExit() override { notes.emplace_back("out"); }
  std::vector<std::string> notes;
  int overs = 0;
};

struct CanvasTest : UiTest {
  static Image& AddImage(SceneObject& parent, std::string name, Rect area = {0, 0, 100, 100}) {
    return MakeRect(parent, std::move(name), area).AddComponent<Image>();
  }

  std::vector<DrawQuad> Paint() {
    RunFrames();
    DrawList list;
    for (Canvas* each : Canvas::InDrawOrder()) {
      each->Paint(list);
    }
    return list.quads;
  }

  std::vector<std::string> HitsAt(Vector2 point) {
    RunFrames();
    std::vector<RaycastResult> results;
    EventSystem::RaycastAll(point, results);
    return NamesOf(results);
  }

  static std::vector<std::string> NamesOf(const std::vector<RaycastResult>& results) {
    std::vector<std::string> names;
    for (const RaycastResult& result : results) {
      names.push_back(result.object->Name());
    }
    return names;
  }

  SceneObject& canvas = MakeCanvas();
};

// Half the cross product of a quad's diagonals is its area, also when two corners coincide and
// leave a triangle. A 100 by 50 rectangle has diagonals (100, 50) and (-100, 50), whose cross
// product of 10000 gives 5000. Overlapping quads are counted twice.
float AreaOf(const std::vector<DrawQuad>& quads) {
  float area = 0;
  for (const DrawQuad& quad : quads) {
    const Vector2 first = quad.vertices[2].position - quad.vertices[0].position;
    const Vector2 second = quad.vertices[3].position - quad.vertices[1].position;
    area += std::abs(first.x * second.y - first.y * second.x) / 2;
  }
  return area;
}

TEST_F(CanvasTest, HitsRespectOrderMasksGroupsAndFilters) {
  SceneObject& panel = AddImage(canvas, "Panel").sceneObject();
  Image& wide = AddImage(panel, "Wide", {0, 0, 300, 100});
  AddImage(canvas, "Later");
  // Later siblings lie in front of earlier ones and a child in front of its parent, so hits are
  // the draw order read backwards.
  EXPECT_THAT(HitsAt({60, 50}), ElementsAre("Later", "Wide", "Panel"));
  EXPECT_THAT(HitsAt({200, 50}), ElementsAre("Wide"));

  panel.AddComponent<RectMask>();
  EXPECT_THAT(HitsAt({200, 50}), IsEmpty());

  // A nested canvas that sorts by itself leaves the panel's mask, which is why x = 200 hits again,
  // and order 1 lifts it over Later.
  auto& lifted = wide.sceneObject().AddComponent<Canvas>();
  lifted.SetOverrideSorting(true);
  lifted.SetSortingOrder(1);
  EXPECT_THAT(HitsAt({200, 50}), ElementsAre("Wide"));
  EXPECT_THAT(HitsAt({60, 50}), ElementsAre("Wide", "Later", "Panel"));

  wide.sceneObject().AddComponent<LeftHalfOnly>();
  EXPECT_THAT(HitsAt({60, 50}), ElementsAre("Later", "Panel"));
  // The point moves to x = 10, which the filter accepts, so Wide's absence is due to the group
  // alone: it still reaches through the nested canvas.
  panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_THAT(HitsAt({10, 50}), ElementsAre("Later"));
}

TEST_F(CanvasTest, OverlaysComeBeforeCameraCanvasesAndTheSceneGoesByDistance) {
  auto& camera = Spawn<Camera>();
  camera.sceneObject().AddComponent<PhysicsRaycaster>();
  for (const auto& [name, depth] : {std::pair("Far box", 20.0F), std::pair("Near box", 5.0F)}) {
    SceneObject::Create(name).AddComponent<BoxCollider>().transform().SetPosition({0, 0, depth});
  }
  SceneObject& sign = MakeCanvas();
  sign.GetComponent<Canvas>()->SetMode(CanvasMode::World);
  sign.GetComponent<Canvas>()->SetWorldCamera(camera);
  RectTransform::Of(sign)->Pin({0.5F, 0.5F}, {100, 100});
  sign.transform().SetPosition({0, 0, 10});
  // At this scale the sign's 100 units make one world unit, so ten units away it should be as high
  // as 720 pixels divided by the camera's view height there.
  sign.transform().SetLocalScale(Vector3(0.01F));
  const Image& text = AddImage(sign, "Sign");
  AddImage(canvas, "Overlay", {600, 300, 100, 100});
  SceneObject& hud = MakeCanvas();
  hud.GetComponent<Canvas>()->SetMode(CanvasMode::Camera);
  hud.GetComponent<Canvas>()->SetWorldCamera(camera);
  const Image& gauge = AddImage(hud, "Gauge", {600, 300, 100, 100});

  // The overlay and the camera canvas go first whatever the scene holds. The rest is sorted by
  // distance, 5, 10 and 20, with colliders and the world canvas mixed.
  EXPECT_THAT(HitsAt({640, 360}), ElementsAre("Overlay", "Gauge", "Near box", "Sign", "Far box"));
  EXPECT_NEAR(text.rectTransform().ScreenRect().height, 720 / camera.ViewSizeAt(10).y, 0.1);
  EXPECT_NEAR(camera.WorldToScreenPoint(gauge.transform().Position()).x, 650, 0.1);
}

TEST_F(CanvasTest, ShapesAreScaledFadedAndClipped) {
  canvas.GetComponent<Canvas>()->SetScaleFactor(2);
  SceneObject& panel = MakeRect(canvas, "Panel");
  panel.AddComponent<RectMask>();
  panel.AddComponent<CanvasGroup>().SetAlpha(0.5F);
  Image& pill = AddImage(panel, "Pill", {10, 10, 200, 20});
  // A radius too large for the shape is cut to half its shorter side: 20 units at scale 2 are 40
  // pixels, which leaves 20.
  pill.SetCornerRadius(999);
  pill.SetBorder(1, Color::Black());
  pill.SetShadow(Shadow{});
  AddImage(panel, "Clipped away", {500, 0, 10, 10});

  const std::vector<DrawQuad> quads = Paint();
  ASSERT_EQ(quads.size(), 2U);
  EXPECT_EQ(quads[0].box.softness, 32);
  EXPECT_EQ(quads[1].vertices[2].position, Vector2(420, 60));
  EXPECT_EQ(quads[1].vertices[2].color.a, 0.5F);
  EXPECT_EQ(quads[1].box.radius, 20);
  EXPECT_EQ(quads[1].box.borderWidth, 2);
  EXPECT_EQ(quads[1].clip, (Rect{0, 0, 200, 200}));
}

TEST_F(CanvasTest, SpritesAreFittedCroppedAndSliced) {
  Image& image = AddImage(canvas, "Picture");
  image.SetSprite(
      std::make_shared<Sprite>("wide", std::make_shared<Texture>(40, 20), SpriteBorder{4, 4, 4, 4}));

  image.SetType(Image::Type::Fit);
  // A 40 by 20 picture in a 100 by 100 area becomes 100 by 50 and is centred, so its lower edge is
  // at 25.
  EXPECT_EQ(Paint().at(0).vertices[0].position, Vector2(0, 25));
  image.SetType(Image::Type::Cover);
  // Covering the square shows half the picture's width, from 0.25 to 0.75 when centred. Corner 0
  // is the lower left one, and v is 1 at the bottom.
  EXPECT_EQ(Paint().at(0).vertices[0].uv, Vector2(0.25F, 1));
  // A focus near an edge keeps that edge, and the cut falls on the other side; elsewhere it is the middle.
  image.SetFocus({0.1F, 0.9F});
  // The shown part starts at the focus minus 0.25: 0.1 would give -0.15 and is held at 0, while
  // 0.6 below gives 0.35. The full height is shown, so the 0.9 changes nothing.
  EXPECT_EQ(Paint().at(0).vertices[0].uv, Vector2(0, 1));
  image.SetFocus({0.6F, 0.5F});
  EXPECT_FLOAT_EQ(Paint().at(0).vertices[0].uv.x, 0.35F);
  image.SetFocus({0.5F, 0.5F});
  image.SetType(Image::Type::Sliced);
  const std::vector<DrawQuad> slices = Paint();
  // The borders cut the picture into nine pieces, the first being the 4 by 4 lower left corner.
  // Together they must still cover 100 by 100.
  ASSERT_EQ(slices.size(), 9U);
  EXPECT_EQ(slices[0].vertices[2].position, Vector2(4, 4));
  EXPECT_EQ(AreaOf(slices), 10000);
}

TEST_F(CanvasTest, EveryFillCoversItsShareAndStaysInside) {
  using enum Image::FillMethod;
  using enum Image::FillOrigin;
  Image& image = AddImage(canvas, "Gauge");
  image.SetFillAmount(0.5F);
  // Half of a 100 by 100 image is 5000 whichever way it is filled. Area alone would let a
  // misplaced shape pass, so the corners are also held to the image with one pixel of leeway.
  for (const auto method : {Horizontal, Vertical, Radial90, Radial180, Radial360}) {
    for (const auto origin : {Bottom, Left, Top, Right}) {
      image.SetFill(method, origin);
      const std::vector<DrawQuad> quads = Paint();
      EXPECT_NEAR(AreaOf(quads), 5000, 1);
      for (const DrawQuad& quad : quads) {
        for (const DrawVertex& vertex : quad.vertices) {
          EXPECT_TRUE((Rect{-1, -1, 102, 102}).Contains(vertex.position));
        }
      }
    }
  }
}

TEST_F(CanvasTest, RowsOutOfViewAreNotVisited) {
  SceneObject& window = MakeRect(canvas, "Window");
  window.AddComponent<RectMask>();
  // The list reaches from y = -5000 to 5000 and its 200 rows go from the top down, so row n starts
  // at 4950 - 50n. Rows 98 and 99 therefore fill the window, at 50 and 0.
  SceneObject& list = MakeRect(window, "List", {0, -5000, 100, 10000});
  list.AddComponent<VerticalLayoutGroup>();
  for (int index = 0; index < 200; ++index) {
    SceneObject& row = MakeRect(list, std::to_string(index));
    row.AddComponent<LayoutElement>().SetFixedHeight(50);
    row.AddComponent<CountingGraphic>();
  }

  Paint();
  const auto rows = list.GetComponentsInChildren<CountingGraphic>();
  EXPECT_LT(std::ranges::count_if(rows, [](const auto& row) { return row->draws > 0; }), 8);
  EXPECT_EQ(rows[98]->draws + rows[99]->draws, 2);
  EXPECT_THAT(HitsAt({50, 25}), ElementsAre("99"));
}

// One walk of each canvas answers for every point as a walk for that point does: over a scene camera's
// colliders, canvases of every kind, a filter, and a list whose last row but one sends a badge far out of
// itself, which a point's walk meets only near the row.
TEST_F(CanvasTest, StillScreenHitsAgreeWithRaycasts) {
  auto& camera = Spawn<Camera>();
  camera.sceneObject().AddComponent<PhysicsRaycaster>();
  SceneObject::Create("Box").AddComponent<BoxCollider>().transform().SetPosition({0, 0, 5});
  SceneObject& hud = MakeCanvas();
  hud.GetComponent<Canvas>()->SetMode(CanvasMode::Camera);
  hud.GetComponent<Canvas>()->SetWorldCamera(camera);
  AddImage(hud, "Gauge", {600, 300, 100, 100});
  // The filter takes x below 50 and this image starts at 620, so it should appear in no result.
  AddImage(canvas, "Overlay", {620, 320, 100, 100}).sceneObject().AddComponent<LeftHalfOnly>();

  SceneObject& window = MakeRect(canvas, "Window");
  window.AddComponent<RectMask>();
  SceneObject& list = MakeRect(window, "List", {0, -5000, 100, 10000});
  list.AddComponent<VerticalLayoutGroup>();
  for (int index = 0; index < 200; ++index) {
    SceneObject& row = AddImage(list, std::to_string(index)).sceneObject();
    row.AddComponent<LayoutElement>().SetFixedHeight(50);
  }
  // Row 100 lies just below the window, from -50 to 0, and the badge covers -30 to 120. At y = 30
  // the walk for a point meets it, while at y = 90 it doesn't, although the badge reaches there
  // too.
  AddImage(list.Child(100), "Badge", {0, 20, 100, 150});
  RunFrames();
  ASSERT_THAT(HitsAt({50, 30}), ElementsAre("Badge", "99"));
  ASSERT_THAT(HitsAt({50, 90}), ElementsAre("98"));

  std::vector<std::pair<Vector2, std::vector<std::string>>> expected;
  std::vector<RaycastResult> results;
  for (float x = 0; x < 1280; x += 10) {
    for (float y = -20; y < 740; y += 10) {
      EventSystem::RaycastAll({x, y}, results);
      expected.emplace_back(Vector2(x, y), NamesOf(results));
    }
  }
  const StillScreenHits hits;
  for (const auto& [point, names] : expected) {
    SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
    hits.RaycastAll(point, results);
    EXPECT_EQ(NamesOf(results), names);
    const SceneObject* front = hits.FrontAt(point);
    EXPECT_EQ(front ? front->Name() : "", names.empty() ? "" : names.front());
  }
}

TEST_F(CanvasTest, APointerThatStaysPutOverAStillScreenIsNotCastAgain) {
  Image& image = AddImage(canvas, "Image");
  const auto& filter = image.sceneObject().AddComponent<CountingFilter>();
  RunFrames();
  std::vector<RaycastResult> results;
  // Calls RaycastAll without running a frame and returns how often the filter was asked: 1 for a
  // fresh walk, 0 for a reused answer.
  const auto askedFor = [&](Vector2 point) {
    const int before = filter.asked;
    EventSystem::RaycastAll(point, results);
    return filter.asked - before;
  };
  EXPECT_EQ(askedFor({60, 50}), 1);
  EXPECT_EQ(askedFor({60, 50}), 0);
  EXPECT_THAT(NamesOf(results), ElementsAre("Image"));
  EXPECT_EQ(askedFor({61, 50}), 1);
  // A colour can't move a hit, yet changing it ends the reuse of the last answer.
  image.SetColor(Color::Black());
  EXPECT_EQ(askedFor({61, 50}), 1);
}

// Each of these changes what lies under the point, and is seen there before anything else happens.
TEST_F(CanvasTest, APointerThatStaysPutSeesEveryChangeUnderIt) {
  const std::vector<std::pair<std::string, std::function<void(Image&)>>> changes{
      {"no target", [](Image& image) { image.SetRaycastTarget(false); }},
      {"let through", [](Image& image) { image.GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
      {"moved", [](Image& image) { image.transform().SetLocalPosition({0, 300, 0}); }},
      {"hidden", [](Image& image) { image.sceneObject().SetActive(false); }},
      {"switched off", [](Image& image) { image.SetEnabled(false); }},
      {"vetoed", [](Image& image) { image.sceneObject().AddComponent<LeftHalfOnly>(); }},
      {"gone", [](Image& image) { DestroyImmediate(&image.sceneObject()); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Image& image = AddImage(canvas, name);
    // Cleanup goes through this Ref, since one of the changes destroys the object and leaves the
    // image reference dangling.
    const Ref<SceneObject> object = &image.sceneObject();
    object->AddComponent<CanvasGroup>();
    RunFrames();
    std::vector<RaycastResult> results;
    EventSystem::RaycastAll({60, 50}, results);
    ASSERT_THAT(NamesOf(results), ElementsAre(name));
    change(image);
    // No frame runs after the change, so an answer kept from the first cast would show up here.
    EventSystem::RaycastAll({60, 50}, results);
    EXPECT_THAT(results, IsEmpty());
    DestroyImmediate(object);
  }
}

TEST_F(CanvasTest, TheMouseOverAStillColliderIsNotCastAgainButHearsOfEveryFrame) {
  Spawn<Camera>();
  Spawn<EventSystem>();
  SceneObject& box = SceneObject::Create("Box");
  box.transform().SetPosition({0, 0, 5});
  const auto& collider = box.AddComponent<CountingBox>();
  const auto& heard = box.AddComponent<MouseNotes>();
  Hover({640, 360});
  ASSERT_THAT(heard.notes, ElementsAre("in"));

  const int casts = collider.casts;
  const int overs = heard.overs;
  RunFrames(5);
  EXPECT_EQ(collider.casts, casts);
  EXPECT_EQ(heard.overs, overs + 5);

  box.transform().SetPosition({50, 0, 5});
  RunFrames();
  EXPECT_THAT(heard.notes, ElementsAre("in", "out"));
}

}  // namespace
}  // namespace runtime
