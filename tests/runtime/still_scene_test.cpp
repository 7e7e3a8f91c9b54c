#include "runtime/scene/scene_object.h"
#include "runtime/scene/transform.h"
#include "support/runtime_test.h"

namespace {

using runtime::StillScene;
using StillSceneTest = RuntimeTest;

/// A row of branches two deep, turned and scaled, so that each matrix rests on its parent's.
std::vector<Ref<Transform>> Grove(int branches) {
  std::vector<Ref<Transform>> all;
  SceneObject& root = SceneObject::Create("Root");
  root.transform().SetLocalPosition({1, 2, 3});
  root.transform().SetLocalScale({2, 2, 2});
  all.emplace_back(root.transform());
  for (int index = 0; index < branches; ++index) {
    SceneObject& branch = root.CreateChild("Branch");
    branch.transform().SetLocalPosition({static_cast<float>(index), 0, 1});
    branch.transform().SetLocalEulerAngles({0, 7.0F * static_cast<float>(index), 0});
    SceneObject& leaf = branch.CreateChild("Leaf");
    leaf.transform().SetLocalPosition({0, 1, 0});
    all.emplace_back(branch.transform());
    all.emplace_back(leaf.transform());
  }
  return all;
}

// Many more transforms than the kept matrices first have room for, asked in and out of order, and asked
// again in a later still scene once some have moved.
TEST_F(StillSceneTest, KeptMatricesAreThoseWorkedOutAfreshAndLastOnlyAsLongAsTheScene) {
  const std::vector<Ref<Transform>> grove = Grove(150);
  const auto expectFresh = [&] {
    std::vector<std::pair<Matrix4, Matrix4>> fresh;
    for (const Ref<Transform>& transform : grove) {
      fresh.emplace_back(transform->LocalToWorld(), transform->WorldToLocal());
    }
    const StillScene still;
    for (std::size_t index = grove.size(); index-- > 0;) {
      EXPECT_EQ(grove[index]->LocalToWorld(), fresh[index].first) << index;
      EXPECT_EQ(grove[index]->WorldToLocal(), fresh[index].second) << index;
    }
    {
      const StillScene inner;
      EXPECT_EQ(grove.back()->LocalToWorld(), fresh.back().first);
    }
    EXPECT_EQ(grove[1]->LocalToWorld(), fresh[1].first);
  };
  expectFresh();
  grove.front()->SetLocalPosition({-4, 0, 0});
  grove[5]->SetLocalScale({3, 1, 1});
  expectFresh();
}

}  // namespace
