/*
 * Builds a table of named strategies when the component wakes and answers each load from it. The
 * public calls end in getAsync for assets and sprites or in findSceneSource for scenes; both go
 * through findStrategy, which first makes sure that a live loader exists. The blocking calls use
 * the same coroutine as the asynchronous ones, but allow only synchronous loaders, so that it
 * never has to wait. The instance is shared state, and Awake must have filled its table before a
 * lookup.
 */
#include "content/loading/loader.h"

namespace hfi::core::loading {
namespace {

using runtime::LoadMode, runtime::Sprite, runtime::SpritePtr, runtime::Task;

// Holds a reference without owning the component. Once that loader is destroyed the reference
// tests false, and another may take its place.
struct LiveLoader {
  Ref<Loader> instance;
};

// One source object serves both entries, as it implements both interfaces. The synchronous entry
// comes first, so a load that allows either mode tries it before the asynchronous one, while a
// forced asynchronous load skips to the second.
std::shared_ptr<const LoaderStrategy> MakeResourcesStrategy() {
  const auto source = std::make_shared<ResourcesLoadSource>();
  return std::make_shared<LoaderStrategy>(LoaderStrategy{
      .orderedAssetLoaders = {{LoaderMode::Synchronous, source}, {LoaderMode::Asynchronous, source}},
      .sceneLoadSource = std::make_shared<BuildSettingsSceneLoadSource>()});
}

}  // namespace

Ref<Loader> Loader::Instance() { return Static<LiveLoader>().instance; }

void Loader::Awake() {
  if (Instance()) throw InvalidOperationException("Cannot have multiple Loader instances.");
  Static<LiveLoader>().instance = this;

  for (const SerializedLoaderStrategy& entry : loaderStrategies) {
    // Has to run before the entry is added: it compares against the earlier entries, and emplace
    // would silently keep the old value for a repeated name.
    validate(entry);
    strategyLookup->emplace(entry.lookupName, entry.strategy);
    // The default strategy is stored under two keys, its own name and the reserved one, both
    // sharing the same object.
    if (entry.isDefault) {
      strategyLookup->emplace(DefaultLoadStrategyName, entry.strategy);
    }
  }
  // Runs after the loop, when it is certain that no entry claimed the default. Strategies
  // registered under other names stay available.
  if (!strategyLookup->contains(DefaultLoadStrategyName)) {
    Log::Info("No default load strategy set; setting the default to load from Resources.");
    strategyLookup->emplace(DefaultLoadStrategyName, MakeResourcesStrategy());
  }
}

void Loader::validate(const SerializedLoaderStrategy& entry) const {
  if (entry.lookupName.empty()) {
    throw InvalidOperationException("Cannot have a null or empty lookup name for a loader strategy.");
  }
  // The reserved key is filled through isDefault alone; an entry of that name would become the
  // default without being marked as such.
  if (entry.lookupName == DefaultLoadStrategyName) {
    throw InvalidOperationException("Cannot use the default load strategy name Default as a lookup name.");
  }
  if (strategyLookup->contains(entry.lookupName)) {
    throw InvalidOperationException("Cannot have multiple loader strategies named " + entry.lookupName + ".");
  }
  // If entries A and B are both marked, A has already filled the reserved key by the time B is
  // checked, so B throws.
  if (entry.isDefault && strategyLookup->contains(DefaultLoadStrategyName)) {
    throw InvalidOperationException("Cannot have multiple loader strategies defined as the default.");
  }
}

// Adding the component outside a builder runs Awake, which sets the shared instance and fills the
// table before the reference is returned. An existing instance is returned without any change.
Loader& Loader::guaranteeDefaultInstance() {
  if (!Instance()) {
    Log::Warning(
        "Loader was used without a Loader component instance in the scene. Creating a default one for you.");
    SceneObject::Create("Loader").AddComponent<Loader>();
  }
  // Inside a builder nothing has woken yet, the new loader included.
  if (!Instance()) throw InvalidOperationException("A builder cannot load before a Loader is awake.");
  return *Instance();
}

// Only the reserved key is redirected, and the strategy keeps its own name as well. Loads already
// under way hold their old strategy; later ones see the new one. An unknown name leaves the
// default as it was.
void Loader::SetDefaultLoaderStrategy(const std::string& strategyName) {
  auto& strategies = *guaranteeDefaultInstance().strategyLookup;
  const auto found = strategies.find(strategyName);
  if (found == strategies.end()) {
    Log::Error("No loader strategy named " + strategyName + " found to set as default.");
    return;
  }
  Log::Warning("Setting default loader strategy to " + strategyName);
  strategies.insert_or_assign(DefaultLoadStrategyName, found->second);
}

// A name registered with a null strategy is treated like an unknown one: an error is logged and
// null returned. The second argument serves the message only.
std::shared_ptr<const LoaderStrategy> Loader::findStrategy(const std::string& name,
                                                           const std::string& wanted) {
  const auto& strategies = *guaranteeDefaultInstance().strategyLookup;
  const auto found = strategies.find(name);
  if (found != strategies.end() && found->second) return found->second;

  Log::Error("Couldn't find a loader strategy named " + name + " when trying to load " + wanted + ".");
  return nullptr;
}

// Everything is taken by value so that the coroutine frame owns it while a loader is awaited. With
// only Synchronous allowed, no await is reached, which lets the blocking callers read the result
// directly.
Loader::Search Loader::getAsync(std::string asset, std::string strategyName, LoaderMode allowed,
                                std::function<LoadedAsset(const AssetLoader&)> loadNow,
                                std::function<Search(const AssetLoader&)> loadLater) {
  // This local pointer keeps the strategy and its list of loaders alive during the loop, even if
  // the default is replaced in the meantime.
  const auto strategy = findStrategy(strategyName, asset);
  if (!strategy) co_return {};

  for (const AssetLoader& loader : strategy->orderedAssetLoaders) {
    LoadedAsset result;
    // The loader's own mode picks the call and the allowed mode can rule it out. For loaders
    // [sync, async], Either tries both in that order, while Asynchronous leaves the first with an
    // empty result and moves on. A loader whose own mode is Either matches neither branch.
    if (loader.mode == LoaderMode::Synchronous && allowed != LoaderMode::Asynchronous) {
      result = loadNow(loader);
    } else if (loader.mode == LoaderMode::Asynchronous && allowed != LoaderMode::Synchronous) {
      result = co_await loadLater(loader);
    }
    // Only an empty result leads on to the next loader; an exception is not caught here and ends
    // the search.
    if (result) co_return result;
  }
  co_return {};
}

// The lambdas copy the name, type and context, as the asynchronous one may be called after this
// function has returned.
Loader::Search Loader::load(const std::string& asset, const std::string& strategyName, LoaderMode allowed,
                            AssetType type, LoadContext context) {
  return getAsync(
      asset, strategyName, allowed,
      [=](const AssetLoader& loader) { return loader.Load(asset, type, context); },
      [=](const AssetLoader& loader) { return loader.LoadAsync(asset, type, context); });
}

// Loading and copying form one step per loader, so a loader that finds the asset but yields no
// copy counts as a miss.
Loader::Search Loader::instantiate(const std::string& asset, const std::string& strategyName,
                                   LoaderMode allowed, AssetType type, Placement placement,
                                   LoadContext context) {
  return getAsync(
      asset, strategyName, allowed,
      [=](const AssetLoader& loader) { return loader.LoadAndInstantiate(asset, type, placement, context); },
      [=](const AssetLoader& loader) {
        return loader.LoadAndInstantiateAsync(asset, type, placement, context);
      });
}

// The crop travels inside the lambdas because getAsync itself knows only the asset's name.
Loader::Search Loader::loadSprite(const std::string& asset, const std::string& strategyName,
                                  LoaderMode allowed, const std::string& crop, LoadContext context) {
  return getAsync(
      asset, strategyName, allowed,
      [=](const AssetLoader& loader) { return loader.LoadSprite(asset, crop, context); },
      [=](const AssetLoader& loader) { return loader.LoadSpriteAsync(asset, crop, context); });
}

SpritePtr Loader::LoadSprite(const std::string& asset, const std::string& crop, LoadContext context) {
  return LoadSpriteWith(asset, DefaultLoadStrategyName, crop, context);
}

SpritePtr Loader::LoadSpriteWith(const std::string& asset, const std::string& strategyName,
                                 const std::string& crop, LoadContext context) {
  return loadSprite(asset, strategyName, LoaderMode::Synchronous, crop, context).Result().As<Sprite>();
}

Task<SpritePtr> Loader::LoadSpriteAsync(const std::string& asset, const std::string& crop,
                                        LoadContext context, bool forceAsync) {
  return LoadSpriteAsyncWith(asset, DefaultLoadStrategyName, crop, context, forceAsync);
}

Task<SpritePtr> Loader::LoadSpriteAsyncWith(const std::string& asset, const std::string& strategyName,
                                            const std::string& crop, LoadContext context, bool forceAsync) {
  return typed<Sprite>(loadSprite(asset, strategyName, asyncModes(forceAsync), crop, context));
}

// An unknown strategy is logged and gives null, whereas a known one without a scene source throws.
// The prefix merely makes the logged message clearer.
std::shared_ptr<SceneLoadSource> Loader::findSceneSource(const std::string& strategyName,
                                                         const std::string& scene) {
  const auto strategy = findStrategy(strategyName, "scene " + scene);
  if (!strategy) return nullptr;
  if (!strategy->sceneLoadSource) {
    throw InvalidOperationException("The loader strategy " + strategyName + " has no source of scenes.");
  }
  return strategy->sceneLoadSource;
}

Task<> Loader::LoadScene(const std::string& scene, LoadMode mode, bool preserveInMemory) {
  return LoadSceneWith(scene, DefaultLoadStrategyName, mode, preserveInMemory);
}

Task<> Loader::LoadSceneWith(const std::string& scene, const std::string& strategyName, LoadMode mode,
                             bool preserveInMemory) {
  const auto source = findSceneSource(strategyName, scene);
  // A completed task stands in when there is no strategy, so the caller can await the result in
  // either case.
  return source ? source->LoadSceneSync(scene, mode, preserveInMemory) : runtime::CompletedTask();
}

SceneLoadTask Loader::LoadSceneAsync(const std::string& scene, LoadMode mode, bool preserveInMemory) {
  return LoadSceneAsyncWith(scene, DefaultLoadStrategyName, mode, preserveInMemory);
}

SceneLoadTask Loader::LoadSceneAsyncWith(const std::string& scene, const std::string& strategyName,
                                         LoadMode mode, bool preserveInMemory) {
  const auto source = findSceneSource(strategyName, scene);
  if (!source) return runtime::TaskFromResult<std::shared_ptr<runtime::SceneLoad>>(nullptr);
  return source->LoadSceneAsync(scene, mode, preserveInMemory);
}

}  // namespace hfi::core::loading
