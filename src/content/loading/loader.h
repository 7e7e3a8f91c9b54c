/*
 * Gives callers a static, typed interface over a search that works with untyped results. The
 * templates turn T into an AssetType, hand it to load or instantiate, and convert the LoadedAsset
 * back with As, so the search itself needs no templates. Blocking forms allow synchronous loaders
 * only and read the result at once; task forms convert it in typed once the search is done. All of
 * them depend on the strategy table of the one live instance.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/loading/asset_loader.h"
#include "runtime/assets/sprite.h"

namespace hfi::core::loading {

/// Loads assets, sprites and scenes by name. A load tries its strategy's loaders in order and takes the first
/// result; when there is none it gives an empty handle and logs nothing. The forms without "With" use the
/// default strategy. Unless `forceAsync` is set, an asynchronous load also uses the synchronous loaders, and
/// so may be done on return.
///
/// There is at most one in the scene, and the first load makes one if need be.
class Loader : public Component {
 public:
  // The handle depends on T: a Ref for scene objects, components and interfaces, a shared pointer
  // for any other asset.
  template <class T>
  using AssetTask = runtime::Task<AssetHandle<T>>;

  // A reserved key of the strategy table. Waking throws if an entry uses it as its lookup name.
  static constexpr const char* DefaultLoadStrategyName = "Default";

  // One configured strategy, checked against the entries before it when the loader wakes.
  struct SerializedLoaderStrategy {
    // Must be neither empty nor used by an earlier entry.
    std::string lookupName;
    // At most one entry may set this; a second makes waking throw.
    bool isDefault = false;
    // Shared and const, so the table can list it under two names and running loads can hold on to
    // it.
    std::shared_ptr<const LoaderStrategy> strategy;
  };

  /// Read on waking. Without a default among them, the default is the app's own resources and scenes.
  std::vector<SerializedLoaderStrategy> loaderStrategies;

  // Null until a loader has woken. Unlike the loads, this does not create one.
  static Ref<Loader> Instance();
  // Creates a loader if there is none. An unknown name logs an error and changes nothing.
  static void SetDefaultLoaderStrategy(const std::string& strategyName);

  template <class T>
  static AssetHandle<T> Load(const std::string& asset, LoadContext context = nullptr) {
    return LoadWith<T>(asset, DefaultLoadStrategyName, context);
  }
  template <class T>
  static AssetHandle<T> LoadWith(const std::string& asset, const std::string& strategyName,
                                 LoadContext context = nullptr) {
    // The search allows only synchronous loaders, so it has no wait to perform and its result can
    // be read on the next line.
    const auto search = load(asset, strategyName, LoaderMode::Synchronous, AssetType::Of<T>(), context);
    // For plain data the stored type must be exactly T; a base class of the loaded type gives an
    // empty handle.
    return search.Result().template As<T>();
  }
  template <class T>
  static AssetTask<T> LoadAsync(const std::string& asset, LoadContext context = nullptr,
                                bool forceAsync = false) {
    return LoadAsyncWith<T>(asset, DefaultLoadStrategyName, context, forceAsync);
  }
  // The mode check happens per loader during the search. With forceAsync set, a strategy that has
  // only synchronous loaders finds nothing.
  template <class T>
  static AssetTask<T> LoadAsyncWith(const std::string& asset, const std::string& strategyName,
                                    LoadContext context = nullptr, bool forceAsync = false) {
    return typed<T>(load(asset, strategyName, asyncModes(forceAsync), AssetType::Of<T>(), context));
  }

  // The constraint admits only what can lie in a scene, so asking for a copy of plain data fails
  // to compile.
  template <SceneAsset T>
  static Ref<T> LoadAndInstantiate(const std::string& asset, Ref<SceneObject> parent,
                                   Keep keep = Keep::LocalPose, LoadContext context = nullptr) {
    return LoadAndInstantiateWith<T>(asset, DefaultLoadStrategyName, parent, keep, context);
  }
  template <SceneAsset T>
  static Ref<T> LoadAndInstantiateWith(const std::string& asset, const std::string& strategyName,
                                       Ref<SceneObject> parent, Keep keep = Keep::LocalPose,
                                       LoadContext context = nullptr) {
    // The braces build the Placement. An empty parent is allowed and means that the copy has none.
    const auto search = instantiate(asset, strategyName, LoaderMode::Synchronous, AssetType::Of<T>(),
                                    {parent, keep}, context);
    return search.Result().template As<T>();
  }
  // Here forceAsync comes before the context, the reverse of LoadAsync and LoadSpriteAsync, so
  // take care with positional arguments.
  template <SceneAsset T>
  static AssetTask<T> LoadAndInstantiateAsync(const std::string& asset, Ref<SceneObject> parent,
                                              Keep keep = Keep::LocalPose, bool forceAsync = false,
                                              LoadContext context = nullptr) {
    return LoadAndInstantiateAsyncWith<T>(asset, DefaultLoadStrategyName, parent, keep, forceAsync, context);
  }
  template <SceneAsset T>
  static AssetTask<T> LoadAndInstantiateAsyncWith(const std::string& asset, const std::string& strategyName,
                                                  Ref<SceneObject> parent, Keep keep = Keep::LocalPose,
                                                  bool forceAsync = false, LoadContext context = nullptr) {
    // The search produces the finished copy; typed only converts the reference to T.
    return typed<T>(instantiate(asset, strategyName, asyncModes(forceAsync), AssetType::Of<T>(),
                                {parent, keep}, context));
  }

  /// `crop` names a sprite of the sheet `asset`; an empty one means its first, or the picture itself.
  static runtime::SpritePtr LoadSprite(const std::string& asset, const std::string& crop = "",
                                       LoadContext context = nullptr);
  // The sprite forms need no template parameter, as the result is converted to Sprite in the
  // source file.
  static runtime::SpritePtr LoadSpriteWith(const std::string& asset, const std::string& strategyName,
                                           const std::string& crop = "", LoadContext context = nullptr);
  static AssetTask<runtime::Sprite> LoadSpriteAsync(const std::string& asset, const std::string& crop = "",
                                                    LoadContext context = nullptr, bool forceAsync = false);
  // Takes the context before forceAsync, as LoadAsyncWith does.
  static AssetTask<runtime::Sprite> LoadSpriteAsyncWith(const std::string& asset,
                                                        const std::string& strategyName,
                                                        const std::string& crop = "",
                                                        LoadContext context = nullptr,
                                                        bool forceAsync = false);

  // Throws if the strategy has no source of scenes. The flag is passed to that source, which may
  // ignore it, as BuildSettingsSceneLoadSource does.
  static runtime::Task<> LoadScene(const std::string& scene, runtime::LoadMode mode,
                                   bool preserveInMemory = false);
  static runtime::Task<> LoadSceneWith(const std::string& scene, const std::string& strategyName,
                                       runtime::LoadMode mode, bool preserveInMemory = false);
  // Two waits are involved: the task gives the started load, and that load is then yielded to wait
  // for the scene.
  static SceneLoadTask LoadSceneAsync(const std::string& scene, runtime::LoadMode mode,
                                      bool preserveInMemory = false);
  /// The task's result is null when there is no such strategy.
  static SceneLoadTask LoadSceneAsyncWith(const std::string& scene, const std::string& strategyName,
                                          runtime::LoadMode mode, bool preserveInMemory = false);

 private:
  using Search = runtime::Task<LoadedAsset>;

  // Claims the shared instance and builds the table. Changing loaderStrategies afterwards does not
  // alter the table.
  void Awake() override;
  // Call this before adding the entry; afterwards the entry would be found in the table and
  // rejected as its own duplicate.
  void validate(const SerializedLoaderStrategy& entry) const;

  // Every path to the table starts here, which is why callers need not place a loader in the scene
  // themselves.
  static Loader& guaranteeDefaultInstance();
  static std::shared_ptr<const LoaderStrategy> findStrategy(const std::string& name,
                                                            const std::string& wanted);
  static std::shared_ptr<SceneLoadSource> findSceneSource(const std::string& strategyName,
                                                          const std::string& scene);

  // False gives Either, so synchronous loaders take part in their listed order; true leaves only
  // the asynchronous ones.
  static LoaderMode asyncModes(bool forceAsync) {
    return forceAsync ? LoaderMode::Asynchronous : LoaderMode::Either;
  }
  static Search load(const std::string& asset, const std::string& strategyName, LoaderMode allowed,
                     AssetType type, LoadContext context);
  static Search instantiate(const std::string& asset, const std::string& strategyName, LoaderMode allowed,
                            AssetType type, Placement placement, LoadContext context);
  static Search loadSprite(const std::string& asset, const std::string& strategyName, LoaderMode allowed,
                           const std::string& crop, LoadContext context);
  // For each permitted loader exactly one of the two callbacks runs, chosen by that loader's mode.
  // Both must own what they capture, since a later loader may be reached long after the caller has
  // returned.
  static Search getAsync(std::string asset, std::string strategyName, LoaderMode allowed,
                         std::function<LoadedAsset(const AssetLoader&)> loadNow,
                         std::function<Search(const AssetLoader&)> loadLater);

  // The search is taken by value so that it lives in this coroutine's frame while being awaited. A
  // fault in it passes on to the returned task.
  template <class T>
  static AssetTask<T> typed(Search search) {
    co_return (co_await search).template As<T>();
  }

  // Filled on waking, after which only SetDefaultLoaderStrategy changes it, and then only the
  // default key. That key is present once waking has succeeded.
  Transient<std::map<std::string, std::shared_ptr<const LoaderStrategy>>> strategyLookup;
};

}  // namespace hfi::core::loading

using hfi::core::loading::Loader;
