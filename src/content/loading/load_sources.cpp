/*
 * Loads assets from Resources and scenes from Scenes, each in a direct and a task form. Whole
 * assets pass through LoadResource in both forms, the asynchronous one running it inside
 * runtime::LoadAsync, and instantiating then copies the loaded original. This code makes no use of
 * the load context or of the flag for preserving a scene.
 */
#include "content/loading/load_sources.h"

#include "engine/await/await_extensions.h"
#include "runtime/assets/resources.h"

namespace hfi::core::loading {
namespace {

namespace Resources = runtime::Resources;
using await::EnumeratorAwaitExtensions::GetAwaiter;
using runtime::Task;

LoadedAsset LoadResource(const std::string& path, AssetType type) {
  // A scene asset is found on its template, so a missing template gives an empty result.
  if (type.IsSceneAsset()) return LoadedAsset(type.FindOn(Resources::LoadTemplate(path)));
  // The type is stored beside the untyped data because LoadedAsset::As compares it before casting.
  return {Resources::detail::LoadAsset(type.Info().Native(), path), type.Info()};
}

auto AwaitResource(const std::string& path, AssetType type) {
  // Path and type are captured by copy, since the load may run after the caller's references are
  // gone.
  return GetAwaiter(runtime::LoadAsync([path, type] { return LoadResource(path, type); }));
}

LoadedAsset CopyOf(const LoadedAsset& original, const Placement& placement) {
  // Copying through the component gives back the copy's component rather than its top object, so
  // the result still fits the requested type.
  if (const auto object = original.As<SceneObject>()) {
    return LoadedAsset(Instantiate(*object, placement.parent, placement.keep));
  }
  if (const auto component = original.As<Component>()) {
    return LoadedAsset(Instantiate(*component, placement.parent, placement.keep));
  }
  // Reached for an empty original and for plain data, which has no place in a scene.
  return {};
}

}  // namespace

LoadedAsset ResourcesLoadSource::LoadSync(const std::string& asset, AssetType type, LoadContext) {
  return LoadResource(asset, type);
}

LoadedAsset ResourcesLoadSource::LoadAndInstantiateSync(const std::string& asset, AssetType type,
                                                        Placement placement, LoadContext) {
  return CopyOf(LoadResource(asset, type), placement);
}

LoadedAsset ResourcesLoadSource::LoadSprite(const std::string& asset, const std::string& crop, LoadContext) {
  return LoadedAsset(Resources::FindSubSprite(asset, crop));
}

Task<LoadedAsset> ResourcesLoadSource::LoadAsync(std::string asset, AssetType type, LoadContext) {
  co_return co_await AwaitResource(asset, type);
}

Task<LoadedAsset> ResourcesLoadSource::LoadAndInstantiateAsync(std::string asset, AssetType type,
                                                               Placement placement, LoadContext) {
  const LoadedAsset original = co_await AwaitResource(asset, type);
  // A parent that was never given has no id and still allows a copy; one with an id that now tests
  // false was destroyed.
  const bool parentIsGone = placement.parent.Id() && !placement.parent;
  co_return parentIsGone ? LoadedAsset() : CopyOf(original, placement);
}

Task<LoadedAsset> ResourcesLoadSource::LoadSpriteAsync(std::string asset, std::string crop,
                                                       LoadContext context) {
  // The sprite is loaded before this returns, so the task is already complete.
  return runtime::TaskFromResult(LoadSprite(asset, crop, std::move(context)));
}

Task<> BuildSettingsSceneLoadSource::LoadSceneSync(std::string scene, runtime::LoadMode mode, bool) {
  runtime::Scenes::Load(std::move(scene), mode);
  return runtime::CompletedTask();
}

SceneLoadTask BuildSettingsSceneLoadSource::LoadSceneAsync(std::string scene, runtime::LoadMode mode, bool) {
  // The task completes with the load that has just been started, not with a finished scene.
  return runtime::TaskFromResult(runtime::Scenes::LoadAsync(std::move(scene), mode));
}

}  // namespace hfi::core::loading
