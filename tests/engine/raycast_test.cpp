/*
 * Places flat tiles in front of one or more cameras and checks which of them a screen point hits,
 * in what order, and which part of the screen a tile covers. Small components defined here
 * implement the interfaces the ray code looks for on hit objects and cameras, and feed it prepared
 * hits or a fixed mapping of points. Query results are reduced to object names so that an order
 * can be compared at a glance. The fixture supplies one camera, and tests add more with other
 * depths, masks or clip planes before they ask.
 */
#include "engine/raycast/camera_util.h"
#include "engine/raycast/ray_util.h"
#include "engine/raycast/screen_rects.h"
#include "support/flat_stage.h"
#include "support/near.h"
#include "support/runtime_test.h"

namespace {

using namespace FlatStage;
using runtime::BoxCollider, runtime::Camera, runtime::MaskOfLayer, runtime::RaycastHit;
using testing::ElementsAre, testing::IsEmpty;

// Given as x, y, width and height. A tile here spans 0 to 100 both ways, with kInCorner at its
// centre.
constexpr Rect kCorner{0, 0, 100, 100};
constexpr Vector2 kInCorner{50, 50};

// Fills in just the collider and the transform, so a test can report a hit on a tile that no ray
// reached.
CameraRaycastHit HitOn(const SceneObject& tile) {
  return {.Hit = {.collider = tile.GetComponent<BoxCollider>(), .transform = tile.transform()}};
}

/// Shows another view at half its size in the bottom left of the screen.
struct Window : Component, IMousethroughArea {
  std::vector<CameraRaycastHit> GetMousethroughHits(const RaycastHit&) override { return behind; }
  // Takes the last entry, so behind must be filled before a best hit is asked for.
  std::optional<CameraRaycastHit> GetBestHit(const RaycastHit&) override { return behind.back(); }
  Vector3 MousethroughScreenToLocalPoint(Vector2 point) const override {
    return transform().InverseTransformPoint(MousethroughScreenToGlobalPoint(point));
  }
  // Halves both coordinates and puts the point at z = 10: (200, 100) becomes (100, 50, 10).
  Vector3 MousethroughScreenToGlobalPoint(Vector2 point) const override { return {point / 2.0F, 10}; }

  std::vector<CameraRaycastHit> behind;
};

// Names a window as the virtual parent of its camera, which leads the visual hierarchy from the
// objects this camera sees out to that window. It reports no hits itself.
struct WindowCamera : Component, IMousethroughCamera {
  std::vector<RaycastHit> GetMousethroughHits(Vector2) override { return {}; }
  std::optional<CameraRaycastHit> GetBestHit(Vector2) override { return std::nullopt; }
  Ref<Transform> VirtualParent() const override { return window; }
  Ref<runtime::Camera> Camera() const override { return GetComponent<runtime::Camera>(); }

  Ref<Transform> window;
};

// Replaces what a ray from its camera would find with a prepared list.
struct FixedHits : Component, IOverrideMouseManager {
  // Appends, so hits the caller has already gathered stay in place.
  void GetHits(Vector3, std::vector<RaycastHit>& hits) override {
    hits.insert(hits.end(), all.begin(), all.end());
  }
  std::optional<CameraRaycastHit> GetBestHit(Vector3) override { return std::nullopt; }

  std::vector<RaycastHit> all;
};

class RaycastTest : public RuntimeTest {
 protected:
  static std::vector<std::string> AllAt(Vector2 point, bool allowOffCameraRectHits = false) {
    std::vector<std::string> names;
    for (const CameraRaycastHit& hit : RayUtil::RacastQueryInAllCameras(point, allowOffCameraRectHits).Data) {
      names.push_back(hit.Hit.transform->sceneObject().Name());
    }
    return names;
  }

  // Returns an empty name where nothing is hit, which lets a miss be compared like a hit.
  static std::string BestAt(Vector2 point) {
    const auto best = RayUtil::GetSingleHitInAllCameras(point, false);
    return best ? best->Hit.transform->sceneObject().Name() : "";
  }

  // Has the default depth. Cameras that tests add with depth 1 come before it.
  Camera& camera = AddCamera();
};

TEST_F(RaycastTest, TheDeeperCameraComesFirstThenTheNearerHit) {
  Camera& front = AddCamera(1);
  // The two masks split the layers: front sees layer 5 alone, and the base camera sees the rest.
  front.SetCullingMask(MaskOfLayer(5));
  camera.SetCullingMask(~MaskOfLayer(5));
  AddTile("Far", kCorner, 30);
  AddTile("Near", kCorner, 10);
  // Farther away than Near, yet it wins because the depth of its camera is compared before the
  // distance.
  AddTile("Overlay", kCorner, 50).SetLayer(5);
  AddTile("Ignored", kCorner, 5).SetLayer(runtime::kIgnoreRaycastLayer);
  AddTile("Beyond the far plane", kCorner, 2000);

  EXPECT_THAT(AllAt(kInCorner), ElementsAre("Overlay", "Near", "Far"));
  EXPECT_EQ(BestAt(kInCorner), "Overlay");
  EXPECT_EQ(BestAt({500, 500}), "");

  // Without front, no camera sees layer 5, so the answer falls back to the nearest tile of the
  // base camera.
  front.SetEnabled(false);
  EXPECT_EQ(BestAt(kInCorner), "Near");
}

TEST_F(RaycastTest, CamerasOfEqualDepthGoInTheOrderOfTheirIds) {
  Camera& other = AddCamera();
  // Ids need not follow the order of creation, so the pair is sorted first and the checks hold
  // either way round.
  const auto [smaller, larger] = other.Id() < camera.Id() ? std::tie(other, camera) : std::tie(camera, other);
  EXPECT_LT(RayUtil::SortCamerasByDepth(smaller, larger), 0);
  EXPECT_GT(RayUtil::SortCamerasByDepth(larger, smaller), 0);
  EXPECT_LT(RayUtil::SortCamerasByDepth(larger, nullptr), 0) << "a missing camera comes last";
  EXPECT_EQ(RayUtil::SortCamerasByDepth(nullptr, nullptr), 0);
}

TEST_F(RaycastTest, AnItemIsKeptInsideARangeOrCentredWhereItCannotFit) {
  using hfi::core::camera::CameraUtil::positionWithinBounds;
  // The position is the middle of the item. A size of 2 in 0..10 allows 1 to 9, so 0 becomes 1, 10
  // becomes 9 and 4 stays. A size of 20 cannot fit and gets the middle, 5, as does the reversed
  // range 10..0.
  for (const auto& [position, size, min, max, kept] : {std::tuple{5.0F, 20.0F, 0.0F, 10.0F, 5.0F},
                                                       {0, 2, 0, 10, 1},
                                                       {10, 2, 0, 10, 9},
                                                       {4, 2, 0, 10, 4},
                                                       {4, 2, 10, 0, 5}}) {
    EXPECT_EQ(positionWithinBounds(position, size, min, max), kept)
        << position << " in " << min << ".." << max;
  }

  camera.SetOrthographic(false);
  // At 90 degrees the visible height is 2 * tan(45°) * depth, which is 2 at depth 1. The
  // orthographic height further down does not grow with depth.
  camera.SetFieldOfView(90);
  EXPECT_THAT(hfi::core::camera::CameraUtil::CameraSizeAtDepth(camera, 1).y, testing::FloatNear(2, 1e-5F));
  camera.SetOrthographic(true);
  EXPECT_EQ(hfi::core::camera::CameraUtil::CameraSizeAtDepth(camera, 50).y, runtime::Screen::Size().y);
}

TEST_F(RaycastTest, APointOutsideTheCameraCountsOnlyWhenAllowed) {
  // Spans x from -100 to -10, so the point at -50 lies on the tile but left of the screen.
  AddTile("Off screen", {-100, 0, 90, 100});
  EXPECT_THAT(AllAt({-50, 50}), IsEmpty());
  EXPECT_THAT(AllAt({-50, 50}, true), ElementsAre("Off screen"));

  std::vector<RaycastHit> hits;
  EXPECT_THROW(RayUtil::RaycastAllSorted(nullptr, {}, hits), ArgumentException);
}

TEST_F(RaycastTest, AnOverrideKeepsItsOrderButIsFiltered) {
  SceneObject& near = AddTile("Near", kCorner, 10);
  SceneObject& far = AddTile("Far", kCorner, 30);
  SceneObject& off = AddTile("Off", kCorner, 20);
  // With its collider off, Off must vanish from the prepared list as well as from the ordinary
  // rays.
  off.GetComponent<BoxCollider>()->SetEnabled(false);
  AddCamera(1).sceneObject().AddComponent<FixedHits>().all = {HitOn(far).Hit, HitOn(off).Hit,
                                                              HitOn(near).Hit};

  // The override's camera is in front and gives Far, Near in its own order. The base camera then
  // adds the same tiles by distance: Near, Far.
  EXPECT_THAT(AllAt(kInCorner), ElementsAre("Far", "Near", "Near", "Far"));
  // The override offers no best hit, so the search goes on to the base camera.
  EXPECT_EQ(RayUtil::GetSingleHitInAllCameras(kInCorner, false)->Camera, &camera);
}

TEST_F(RaycastTest, WhatIsSeenThroughAnAreaComesBeforeIt) {
  // Away from the queried point, so these tiles can be reached only through the windows.
  const Rect elsewhere{500, 500, 10, 10};
  SceneObject& inner = AddTile("A2", elsewhere);
  inner.AddComponent<Window>().behind = {HitOn(AddTile("B1", elsewhere))};
  AddTile("Area", kCorner).AddComponent<Window>().behind = {HitOn(AddTile("A1", elsewhere)), HitOn(inner)};

  // Area is hit first and puts A1, A2 before itself. A2 is an area too, and its B1 goes before the
  // whole list. For the best hit, the last entries lead from Area to A2 to B1.
  EXPECT_THAT(AllAt(kInCorner), ElementsAre("B1", "A1", "A2", "Area"));
  EXPECT_EQ(BestAt(kInCorner), "B1");
}

TEST_F(RaycastTest, TheLargestVisibleRectangleIsCutToItsCamera) {
  SceneObject& tile = AddTile("Tile", {-40, 100, 100, 50});
  const Ref<ComponentBounds> bounds = tile.GetComponent<ComponentBounds>();
  // The near plane at 20 hides the tile from this camera, and the mask hides it from the next,
  // which leaves one rectangle.
  AddCamera().SetClipPlanes(20, 100);
  AddCamera().SetCullingMask(MaskOfLayer(5));

  Ref<Camera> seenBy;
  // The tile runs from x = -40 to 60. Cut at the screen's edge, it keeps 0 to 60, a width of 60.
  EXPECT_THAT(RayUtil::GetLargestVisibleScreenRect(bounds, seenBy), Covers(0, 100, 60, 50));
  EXPECT_EQ(seenBy, &camera);
  EXPECT_EQ(RayUtil::GetScreenRects(bounds).size(), 1U);
  // For a single element the rectangle is not cut, and the box centre of (7, 7) does not shift it.
  EXPECT_THAT(RayUtil::ElementScreenRect(camera, {tile.transform(), {{7, 7, 0}, {100, 50, 1}}}),
              Covers(-40, 100, 100, 50));

  DestroyImmediate(tile);
  // Bounds that have been destroyed give an empty rectangle, and seenBy is cleared instead of
  // keeping the camera found before.
  EXPECT_EQ(RayUtil::GetLargestVisibleScreenRect(bounds, seenBy), ScreenRect());
  EXPECT_FALSE(seenBy);
}

TEST_F(RaycastTest, ABoxBehindAWindowIsMeasuredWhereTheWindowShowsIt) {
  SceneObject& window = AddTile("Window", {0, 0, 640, 360});
  SceneObject& inside = AddCamera().sceneObject();
  inside.AddComponent<WindowCamera>().window = window.transform();
  SceneObject& tile = AddTile("Tile", {200, 100, 100, 50}, 10, inside);
  const auto& bounds = *tile.GetComponent<ComponentBounds>();

  std::vector<Ref<Transform>> hierarchy;
  RayUtil::GetVisualHierarchy(tile.transform(), hierarchy);
  EXPECT_THAT(hierarchy, ElementsAre(&tile.transform(), &inside.transform(), &window.transform()));
  // The hierarchy already leads to the window, but nothing on it can map points yet. Adding the
  // Window component supplies that mapping.
  EXPECT_ANY_THROW(RayUtil::GetScreenRects(bounds));

  window.AddComponent<Window>();
  // The mapping halves position and size alike: (200, 100, 100, 50) becomes (100, 50, 50, 25).
  EXPECT_THAT(RayUtil::GetLargestVisibleScreenRect(bounds), Covers(100, 50, 50, 25));
  inside.GetComponent<Camera>()->SetClipPlanes(20, 100);
  // The tile at distance 10 is now nearer than the inner camera's near plane. The outer camera
  // keeps its entry, but with an empty rectangle.
  EXPECT_EQ(RayUtil::GetScreenRects(bounds).at(camera), ScreenRect());
}

}  // namespace
