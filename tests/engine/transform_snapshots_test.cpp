/*
 * Compares stored placements with what the scene computes for a card lying on a turned and
 * enlarged table. A local placement becomes a global one through its parent and back again, and
 * either kind can be written to a transform.
 */
#include "engine/maths/transform_snapshots.h"

#include "support/runtime_test.h"

namespace {

using runtime::FromEuler;

// The table is placed in the constructor body, once all the members exist. The card is created as
// its child, so it must be declared after it.
struct TransformSnapshotsTest : RuntimeTest {
  TransformSnapshotsTest() { tablePose.ApplyToTransform(table); }

  const LocalTransform tablePose{{1, 0, 0}, Vector3(2), FromEuler({0, 90, 0})};
  const LocalTransform cardPose{{0, 0, 1}, {1, 0.5F, 1}, FromEuler({30, 0, 0})};
  Transform& table = SceneObject::Create("Table").transform();
  Transform& card = table.sceneObject().CreateChild("Card").transform();
};

TEST_F(TransformSnapshotsTest, ConversionsAgreeWithTheScene) {
  cardPose.ApplyToTransform(card);
  const GlobalTransform global = cardPose.ToGlobal(table);
  // The table doubles (0, 0, 1) to (0, 0, 2), its quarter turn makes that (2, 0, 0), and its own
  // position adds 1.
  EXPECT_TRUE(runtime::Approximately(global.position, Vector3(3, 0, 0)));
  EXPECT_TRUE(global.Equals(card));
  EXPECT_TRUE(cardPose.ToGlobal(GlobalTransform(table)) == global);
  EXPECT_TRUE(global.ToLocal(table) == cardPose);

  const Vector3 corner(1, 2, 3);
  EXPECT_TRUE(runtime::Approximately(global.TransformPoint(corner), card.TransformPoint(corner)));
  EXPECT_TRUE(runtime::Approximately(global.InverseTransformPoint(card.TransformPoint(corner)), corner));
  EXPECT_TRUE(LocalTransform().ToGlobal(table).Equals(table)) << "an unset placement takes the context's";
}

TEST_F(TransformSnapshotsTest, AWorldPlacementMakesUpForTheParent) {
  GlobalTransform::IdentityTransform.ApplyToTransform(card);
  // The parent's scale of 2 is cancelled by a local scale of a half.
  EXPECT_TRUE(runtime::Approximately(card.LocalScale(), Vector3(0.5F)));
  EXPECT_TRUE(GlobalTransform::IdentityTransform.Equals(card));
  EXPECT_FALSE(GlobalTransform::IdentityTransform.Equals(nullptr));
}

TEST_F(TransformSnapshotsTest, BlendsClampAndTheTwoComparisonsDiffer) {
  // 1.5 is treated as 1 and -0.5 as 0, so a blend never goes past either end.
  EXPECT_TRUE(LocalTransform::Lerp(tablePose, cardPose, 1.5F) == cardPose);
  EXPECT_TRUE(LocalTransform::Lerp(tablePose, cardPose, -0.5F) == tablePose);

  LocalTransform nudged = cardPose;
  nudged.position.x = 0.000001F;
  // Operator == forgives a difference of a millionth, while Approximately, despite its name, is
  // the stricter of the two.
  EXPECT_TRUE(nudged == cardPose);
  EXPECT_FALSE(nudged.Approximately(cardPose));
}

}  // namespace
