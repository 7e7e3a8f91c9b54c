/*
 * Covers how a camera maps between world and screen, how physics rays pick a collider, how a
 * CameraDirector moves the real camera between virtual ones, and how particles die out. The tests
 * place components by hand, run frames where something has to move, and compare positions within
 * 0.01. Two of them also read PictureRevision before and after further frames, to see that a scene
 * at rest asks for no new picture.
 */
#include "runtime/scene/camera.h"

#include "runtime/physics/physics.h"
#include "runtime/render/particle_system.h"
#include "runtime/render/virtual_camera.h"
#include "support/runtime_test.h"

namespace runtime {
namespace {

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01F; }

template <class T>
T& PlacedAt(T& component, Vector3 position) {
  component.transform().SetPosition(position);
  return component;
}

using CameraTest = RuntimeTest;

TEST_F(CameraTest, ProjectsIntoItsPartOfTheScreen) {
  Camera& camera = PlacedAt(Spawn<Camera>(), {0, 0, -10});
  camera.SetFieldOfView(90);
  camera.SetViewport({0.5F, 0, 0.5F, 1});

  // The right half of a 1280 by 720 screen has its middle at (960, 360). At 90 degrees and
  // distance 10 the half height is 10 units, so a unit is 36 pixels and 5 units reach 960 + 180 =
  // 1140.
  EXPECT_THAT(camera.WorldToScreenPoint({0, 0, 0}), IsNear(Vector3(960, 360, 10)));
  EXPECT_THAT(camera.WorldToScreenPoint({5, 10, 0}), IsNear(Vector3(1140, 720, 10)));
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -11}).z, 0);
}

TEST_F(CameraTest, PointsRaysAndTheProjectionAgree) {
  Camera& camera = PlacedAt(Spawn<Camera>(), {3, 2, -4});
  camera.transform().SetEulerAngles({20, -35, 10});
  for (const bool orthographic : {false, true}) {
    camera.SetOrthographic(orthographic);
    const Vector3 world = camera.ScreenToWorldPoint({320, 540, 7});
    EXPECT_THAT(camera.WorldToScreenPoint(world), IsNear(Vector3(320, 540, 7)));

    const Ray ray = camera.ScreenPointToRay({320, 540});
    EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, world)), IsNear(world));

    const Vector4 clip = camera.Projection() * camera.WorldToCamera() * Vector4(world, 1);
    // 320 of 1280 is a quarter of the width, 0.25 * 2 - 1 = -0.5, and 540 of 720 gives 0.5. The
    // division by w matters for the perspective pass.
    EXPECT_THAT(Vector2(clip) / clip.w, IsNear(Vector2(-0.5F, 0.5F)));
    EXPECT_TRUE(camera.CanSee({world, Vector3(0.1F)}));
    EXPECT_FALSE(camera.CanSee({camera.ScreenToWorldPoint({-200, 540, 7}), Vector3(0.1F)}));
  }
}

TEST_F(CameraTest, RaysHitTheNearestEnabledColliderOnTheirLayers) {
  BoxCollider& far = PlacedAt(Spawn<BoxCollider>(Vector3(1, 1, 0)), {0, 0, 9});
  BoxCollider& near = PlacedAt(Spawn<BoxCollider>(Vector3(2, 1, 1)), {0, 0, 5});
  near.transform().SetEulerAngles({0, 90, 0});
  // Turned by 90 degrees the box is 1 wide and 2 deep, and scaled it is 2 wide and 4 deep. Its
  // front face is thus at 5 - 2 = 3, and a ray at x = 1.1 passes beside it.
  near.transform().SetLocalScale(Vector3(2));
  const Ray ray{{0, 0, 0}, kForward};

  const RaycastHit hit = Physics::Raycast(ray).value();
  EXPECT_EQ(hit.collider, &near);
  EXPECT_NEAR(hit.distance, 3, 0.001);
  EXPECT_THAT(hit.normal, IsNear(-kForward));
  EXPECT_FALSE(Physics::Raycast(ray, 2.9F));
  EXPECT_FALSE(Physics::Raycast({{1.1F, 0, 0}, kForward}));
  EXPECT_EQ(Physics::Raycast({{0, 0, 5}, kForward}).value().collider, &far)
      << "it starts inside the near one";

  std::vector<RaycastHit> hits;
  Physics::RaycastAll(ray, hits);
  EXPECT_EQ(hits.size(), 2);

  near.sceneObject().SetLayer(kIgnoreRaycastLayer);
  EXPECT_EQ(Physics::Raycast(ray).value().collider, &far);
  far.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(CameraTest, GlidesToTheHighestPriorityAndThenRests) {
  Camera& camera = Spawn<Camera>();
  const CameraDirector& director = camera.sceneObject().AddComponent<CameraDirector>();
  VirtualCamera& shelf = PlacedAt(Spawn<VirtualCamera>(), {0, 0, -10});
  VirtualCamera& closeUp = PlacedAt(Spawn<VirtualCamera>(), {4, 0, -2});
  shelf.SetPriority(13);
  closeUp.SetPriority(12);
  RunFrames();
  EXPECT_THAT(camera.transform().Position(), IsNear(Vector3(0, 0, -10)));

  shelf.SetPriority(10);
  RunFrames(15);
  // Halfway through the blend: the middle of (0, 0, -10) and (4, 0, -2).
  EXPECT_THAT(camera.transform().Position(), IsNear(Vector3(2, 0, -6)));
  ASSERT_TRUE(RunUntil([&] { return !director.IsBlending(); }));
  EXPECT_THAT(camera.transform().Position(), IsNear(Vector3(4, 0, -2)));

  const std::uint64_t revision = PictureRevision();
  RunFrames(3);
  EXPECT_EQ(PictureRevision(), revision);

  Destroy(closeUp.sceneObject());
  RunSeconds(1);
  EXPECT_THAT(camera.transform().Position(), IsNear(Vector3(0, 0, -10)));
}

TEST_F(CameraTest, FramesTheLivingMembersOfAGroup) {
  Camera& camera = Spawn<Camera>();
  camera.sceneObject().AddComponent<CameraDirector>();
  VirtualCamera& view = Spawn<VirtualCamera>();
  view.transform().SetEulerAngles({0, 180, 0});
  view.group = Spawn<TargetGroup>();
  for (const float x : {-2.0F, -12.0F, -90.0F}) {
    view.group->AddMember(PlacedAt(SceneObject::Create("Box"), {x, 3, 0}).transform(), 1, 0);
  }
  // Destroyed without telling the group. If this member still counted, the middle would be at x =
  // -46 instead of -7.
  DestroyImmediate(view.group->members.back().target->sceneObject());
  RunFrames();

  // The view is turned round, so x grows to the left and -2 lands on the left side.
  EXPECT_THAT(Vector2(camera.WorldToViewportPoint({-2, 3, 0})), IsNear(Vector2(0.1F, 0.5F)));
  EXPECT_THAT(Vector2(camera.WorldToViewportPoint({-12, 3, 0})), IsNear(Vector2(0.9F, 0.5F)));
}

using ParticleTest = RuntimeTest;

TEST_F(ParticleTest, ParticlesOutliveTheirEmissionAndThenThePictureRests) {
  ParticleSystem& fire = Spawn<ParticleSystem>();
  RunSeconds(3);
  EXPECT_NEAR(fire.ParticleCount(), 30, 2);

  fire.emitting = false;
  RunFrames();
  EXPECT_GT(fire.ParticleCount(), 0);
  // Long enough for the last particle born to die; until then the picture keeps changing.
  RunSeconds(fire.lifetime + 0.1);
  const std::uint64_t revision = PictureRevision();
  RunFrames();
  EXPECT_EQ(PictureRevision(), revision);
}

}  // namespace
}  // namespace runtime
