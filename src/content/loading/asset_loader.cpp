/*
 * Checks that an operation fits the loader's mode and source, translates the asset name, and
 * passes the call on to the source. Every operation goes through sourceFor first and format
 * second, so a misconfigured loader is reported before its source sees a request. The results come
 * back unchanged, empty ones included.
 */
#include "content/loading/asset_loader.h"

#include "runtime/assets/sprite.h"
#include "runtime/core/format.h"

namespace hfi::core::loading {
namespace {

using runtime::Task;

const char* NameOf(LoaderMode mode) {
  switch (mode) {
    case LoaderMode::Synchronous:
      return "Synchronous";
    case LoaderMode::Asynchronous:
      return "Asynchronous";
    default:
      return "Either";
  }
}

}  // namespace

// Accepts an exact mode only, so a loader set to Either is refused by both kinds of operation.
template <class Source>
std::shared_ptr<Source> AssetLoader::sourceFor(LoaderMode operationMode) const {
  if (mode != operationMode) {
    throw InvalidOperationException(
        runtime::Format("Asset loader is in the incorrect mode ({0}) for the operation.", NameOf(mode)));
  }
  // Must come before the cast: a null source would also fail that, and its error message
  // dereferences loadSource.
  if (!loadSource) {
    throw InvalidOperationException("Trying to perform a load operation with no loader assigned.");
  }
  // LoadSource is a virtual base, from which only a dynamic cast can reach the derived interface.
  auto source = std::dynamic_pointer_cast<Source>(loadSource);
  if (!source) {
    throw InvalidOperationException(runtime::Format("Asset loader source ({0}) is invalid for the operation.",
                                                    TypeOf(*loadSource).ShortName()));
  }
  return source;
}

// Without a formatter the name passes through as it is. The type is handed over so that a
// formatter can treat kinds of asset differently.
std::string AssetLoader::format(const std::string& asset, const TypeInfo& type) const {
  return assetNameFormatter ? assetNameFormatter->Format(asset, type) : asset;
}

LoadedAsset AssetLoader::Load(const std::string& asset, AssetType type, LoadContext context) const {
  return sourceFor<ISyncLoadAssetSource>(LoaderMode::Synchronous)
      ->LoadSync(format(asset, type.Info()), type, context);
}

LoadedAsset AssetLoader::LoadAndInstantiate(const std::string& asset, AssetType type, Placement placement,
                                            LoadContext context) const {
  return sourceFor<ISyncLoadAssetSource>(LoaderMode::Synchronous)
      ->LoadAndInstantiateSync(format(asset, type.Info()), type, placement, context);
}

LoadedAsset AssetLoader::LoadSprite(const std::string& asset, const std::string& crop,
                                    LoadContext context) const {
  // Only the sheet's name is formatted; the crop reaches the source as given.
  return sourceFor<ISyncLoadAssetSource>(LoaderMode::Synchronous)
      ->LoadSprite(format(asset, TypeOf<runtime::Sprite>()), crop, context);
}

// The name is taken by value because the coroutine frame then owns it across a suspension.
Task<LoadedAsset> AssetLoader::LoadAsync(std::string asset, AssetType type, LoadContext context) const {
  // Kept in the coroutine frame, so the source survives the wait even if loadSource is reassigned
  // meanwhile.
  const auto source = sourceFor<IAsyncLoadAssetSource>(LoaderMode::Asynchronous);
  co_return co_await source->LoadAsync(format(asset, type.Info()), type, context);
}

Task<LoadedAsset> AssetLoader::LoadAndInstantiateAsync(std::string asset, AssetType type, Placement placement,
                                                       LoadContext context) const {
  const auto source = sourceFor<IAsyncLoadAssetSource>(LoaderMode::Asynchronous);
  co_return co_await source->LoadAndInstantiateAsync(format(asset, type.Info()), type, placement, context);
}

Task<LoadedAsset> AssetLoader::LoadSpriteAsync(std::string asset, std::string crop,
                                               LoadContext context) const {
  const auto source = sourceFor<IAsyncLoadAssetSource>(LoaderMode::Asynchronous);
  co_return co_await source->LoadSpriteAsync(format(asset, TypeOf<runtime::Sprite>()), crop, context);
}

}  // namespace hfi::core::loading
