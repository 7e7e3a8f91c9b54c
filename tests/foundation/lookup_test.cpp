/*
 * Checks how components are found by type or interface, either through the finder or through a
 * registry of managers. The finder looks at the tag and the activity of the scene object and
 * remembers its last hit, so the tests change the scene between lookups to see that a stale hit is
 * dropped.
 */
#include "foundation/lookup/game_managers.h"
#include "foundation/vocabulary.h"
#include "support/runtime_test.h"

namespace {

struct IKeeper {
  virtual ~IKeeper() = default;
};
struct Keeper : Component, IKeeper, IGameManager {};

using LookupTest = RuntimeTest;

TEST_F(LookupTest, OnlyActiveTaggedObjectsAreFoundAndAStaleHitIsReplaced) {
  Spawn<Keeper>();
  EXPECT_FALSE(Finder::TryFind<IKeeper>());

  auto& first = SpawnService<Keeper>();
  auto& second = SpawnService<Keeper>();
  // Disabling the component does not hide it; deactivating its object, as done below, does.
  first.SetEnabled(false);
  EXPECT_EQ(&Finder::Find<IKeeper>(), &first);

  first.sceneObject().SetActive(false);
  EXPECT_EQ(&Finder::Find<IKeeper>(), &second);
  DestroyImmediate(second);
  // One service is inactive and the other destroyed, and the untagged keeper from the start does
  // not count.
  EXPECT_THROW(Finder::Find<IKeeper>(), InvalidOperationException);
}

TEST_F(LookupTest, ManagersAreFoundByInterfaceUntilTheAppQuits) {
  EXPECT_THROW(GameManagers::Get(), InvalidOperationException);
  auto& keeper = Spawn<Keeper>();
  keeper.sceneObject().AddComponent<Keeper>();
  keeper.sceneObject().AddComponent<GameManagers>();
  // Of two managers of one type the first is kept, and the second is only reported.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Duplicate GameManager for type: Keeper"));
  EXPECT_EQ(GameManagers::GetMgr<IKeeper>().Get(), &keeper);

  Finder::Find<GameManagers>().HandleApplicationQuit();
  // After quitting, a lookup gives an empty result instead of throwing.
  EXPECT_FALSE(GameManagers::GetMgr<Keeper>());
  EXPECT_FALSE(GameManagers::TryGetMgr<IKeeper>());
}

TEST_F(LookupTest, ManagersAreMadeFindableOnlyFromTheirOwnTagOrNone) {
  for (const auto& [tag, findable] : std::vector<std::pair<std::string_view, bool>>{
           {"GameManager", true}, {runtime::kUntagged, true}, {"Board", false}}) {
    SceneObject& object = SceneObject::Create("Managers");
    object.SetTag(tag);
    auto& managers = object.AddComponent<GameManagers>();
    EXPECT_EQ(Finder::TryFind<GameManagers>().Get() == &managers, findable) << tag;
    // Destroyed at once, so that the next pass cannot find this object instead of its own.
    DestroyImmediate(object);
  }
}

}  // namespace
