#include "content/loading/loader.h"

#include "content/loading/asset_resolver.h"
#include "foundation/commands/command_executor.h"
#include "runtime/assets/resources.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::loading;
using testing::ElementsAre, testing::HasSubstr;
namespace Resources = runtime::Resources;

struct Card : Component {};

struct Prefixer : AssetNameFormatter {
  explicit Prefixer(std::string prefix) : prefix(std::move(prefix)) {}
  std::string Format(const std::string& asset, const TypeInfo&) const override { return prefix + asset; }

  std::string prefix;
};

AssetLoader FromFolder(LoaderMode mode, const std::string& folder) {
  return {mode, std::make_shared<ResourcesLoadSource>(), std::make_shared<Prefixer>(folder + "/")};
}

class LoaderTest : public RuntimeTest {
 protected:
  LoaderTest() {
    SpawnService<hfi::core::commands::CommandExecutor>();
    for (const std::string path : {"card", "near/card", "far/card", "far/rare"}) {
      Resources::RegisterTemplate(path, [path](SceneObject& parent) -> SceneObject& {
        return parent.CreateChild(path).AddComponent<Card>().sceneObject();
      });
    }
  }

  static Loader& Configure(const std::vector<Loader::SerializedLoaderStrategy>& strategies) {
    Ref<Loader> loader;
    Assemble([&] {
      loader = Spawn<Loader>();
      loader->loaderStrategies = strategies;
    });
    return *loader;
  }

  static std::shared_ptr<LoaderStrategy> Strategy(std::vector<AssetLoader> loaders = {}) {
    return std::make_shared<LoaderStrategy>(std::move(loaders));
  }

  template <class T>
  T Await(const runtime::Task<T>& task) {
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
    return task.Result();
  }
};

TEST_F(LoaderTest, TheFirstLoadMakesALoaderOverTheAppsResources) {
  SceneObject& table = SceneObject::Create("Table");
  const Ref<Card> copy = Loader::LoadAndInstantiate<Card>("card", table);
  EXPECT_EQ(copy->sceneObject().Parent(), &table);
  EXPECT_NE(copy, Loader::Load<Card>("card"));
  EXPECT_TRUE(log.Contains("Creating a default one for you."));

  Resources::RegisterAsset<int>("answer", [] { return std::make_shared<int>(7); });
  EXPECT_EQ(*Loader::Load<int>("answer"), 7);
  EXPECT_FALSE(Loader::Load<Loader>("card"));
  EXPECT_FALSE(Loader::LoadAndInstantiate<SceneObject>("missing", table));
}

TEST_F(LoaderTest, ARequestUsesOnlyTheLoadersThatItsModeAllows) {
  Configure({{"layered", true,
              Strategy({FromFolder(LoaderMode::Synchronous, "near"),
                        FromFolder(LoaderMode::Asynchronous, "far")})}});
  EXPECT_EQ(Loader::LoadAsync<SceneObject>("card").Result()->Name(), "near/card");
  EXPECT_EQ(Await(Loader::LoadAsync<SceneObject>("card", nullptr, true))->Name(), "far/card");
  EXPECT_EQ(Await(Loader::LoadAsync<SceneObject>("rare"))->Name(), "far/rare");
  EXPECT_FALSE(Loader::Load<SceneObject>("rare"));
}

TEST_F(LoaderTest, NothingIsInstantiatedUnderAParentThatWentDuringTheLoad) {
  SceneObject& table = SceneObject::Create("Table");
  EXPECT_TRUE(Await(Loader::LoadAndInstantiateAsync<Card>("card", table, Keep::LocalPose, true)));
  const auto late = Loader::LoadAndInstantiateAsync<Card>("card", table, Keep::LocalPose, true);
  DestroyImmediate(table);
  EXPECT_FALSE(Await(late));
}

TEST_F(LoaderTest, ACropPicksASpriteOfASheet) {
  EXPECT_EQ(Loader::LoadSprite("art/titles/zephyr")->Name(), "cover");
  EXPECT_EQ(Await(Loader::LoadSpriteAsync("art/titles/zephyr", "logo"))->Name(), "logo");
  EXPECT_FALSE(Loader::LoadSprite("art/titles/zephyr", "spine"));
}

TEST_F(LoaderTest, UnknownStrategiesAreLoggedAndChangeNothing) {
  Configure({{"far", false, Strategy({FromFolder(LoaderMode::Synchronous, "far")})}});
  EXPECT_FALSE(Loader::LoadWith<Card>("card", "x"));
  EXPECT_FALSE(Loader::LoadSceneAsyncWith("Attic", "x", runtime::LoadMode::Single).Result());
  Loader::SetDefaultLoaderStrategy("x");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Couldn't find a loader strategy named x when trying to load card.",
                          "Couldn't find a loader strategy named x when trying to load scene Attic.",
                          "No loader strategy named x found to set as default."));
  EXPECT_FALSE(Loader::Load<Card>("rare"));
  Loader::SetDefaultLoaderStrategy("far");
  EXPECT_TRUE(Loader::Load<Card>("rare"));
}

TEST_F(LoaderTest, AWrongConfigurationIsRefused) {
  const std::vector<std::pair<std::vector<Loader::SerializedLoaderStrategy>, std::string>> cases = {
      {{{"", false, Strategy()}}, "null or empty lookup name"},
      {{{"Default", false, Strategy()}}, "default load strategy name Default"},
      {{{"a", false, Strategy()}, {"a", false, Strategy()}}, "multiple loader strategies named a."},
      {{{"a", true, Strategy()}, {"b", true, Strategy()}}, "defined as the default"}};
  for (const auto& [strategies, complaint] : cases) {
    DestroyImmediate(Configure(strategies));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(complaint)));
  }

  Configure({{"broken", true, Strategy({{LoaderMode::Synchronous, std::make_shared<LoadSource>()}})}});
  EXPECT_THROW(Loader::Load<Card>("card"), InvalidOperationException);
  EXPECT_TRUE(Loader::LoadAsync<Card>("card").IsFaulted());
  Spawn<Loader>();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot have multiple Loader instances.")));
}

TEST_F(LoaderTest, ScenesComeFromTheRegisteredOnes) {
  runtime::Scenes::Register("Attic", [](SceneObject&) {});
  const auto load = Loader::LoadSceneAsync("Attic", runtime::LoadMode::Single).Result();
  ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
  EXPECT_EQ(runtime::Scenes::ActiveName(), "Attic");
}

/// Answers the names that begin with its prefix with its own priority.
struct RankResolver : IResolveAssets {
  RankResolver(int priority, std::string prefix) : priority(priority), prefix(std::move(prefix)) {}

  int Priority() const override { return priority; }
  bool CanResolve(const std::string& asset) const override { return asset.starts_with(prefix); }
  LoadedAsset Resolve(const std::string&, AssetType, Ref<Component>) override {
    return LoadedAsset(std::make_shared<int>(priority));
  }
  LoadedAsset ResolveAndInstantiate(const std::string&, AssetType, Ref<Transform>, bool, bool) override {
    return {};
  }
  std::vector<LoadedAsset> ResolveAll(const std::string&, AssetType) override { return {}; }
  Operation ResolveAsync(const std::string&, AssetType) override { return nullptr; }
  GroupOperation ResolveAllAsync(const std::string&, AssetType) override { return nullptr; }

  int priority;
  std::string prefix;
};

TEST_F(LoaderTest, TheHighestResolverThatKnowsTheNameAnswers) {
  AssetResolver::Register(std::make_shared<RankResolver>(5, "a"));
  AssetResolver::Register(std::make_shared<RankResolver>(10, "ab"));
  EXPECT_THROW(AssetResolver::Register(std::make_shared<RankResolver>(10, "")), InvalidOperationException);
  EXPECT_EQ(*AssetResolver::Resolve<int>("abc"), 10);
  EXPECT_EQ(*AssetResolver::Resolve<int>("ac"), 5);
  EXPECT_FALSE(AssetResolver::Resolve<int>("b"));
  EXPECT_FALSE(AssetResolver::ResolveAndInstantiate<Card>("b", nullptr, false, false));
  EXPECT_FALSE(AssetResolver::ResolveAsync<int>("b"));
}

}  // namespace
