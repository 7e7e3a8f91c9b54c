#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/loading/load_sources.h"

namespace hfi::core::loading {

/// An asset loader has one of the first two; a request may allow both.
enum class LoaderMode { Synchronous = 1, Asynchronous = 2, Either = 3 };

/// Turns the name that a caller uses into the one that a source knows.
class AssetNameFormatter {
 public:
  virtual ~AssetNameFormatter() = default;
  virtual std::string Format(const std::string& asset, const TypeInfo& assetType) const = 0;
};

/// One source, used in one mode. An operation that the mode or the source does not fit throws an
/// InvalidOperationException, or faults its task with one.
class AssetLoader {
 public:
  LoaderMode mode = LoaderMode::Synchronous;
  std::shared_ptr<LoadSource> loadSource;
  std::shared_ptr<AssetNameFormatter> assetNameFormatter{};

  LoadedAsset Load(const std::string& asset, AssetType type, LoadContext context) const;
  LoadedAsset LoadAndInstantiate(const std::string& asset, AssetType type, Placement placement,
                                 LoadContext context) const;
  LoadedAsset LoadSprite(const std::string& asset, const std::string& crop, LoadContext context) const;

  runtime::Task<LoadedAsset> LoadAsync(std::string asset, AssetType type, LoadContext context) const;
  runtime::Task<LoadedAsset> LoadAndInstantiateAsync(std::string asset, AssetType type, Placement placement,
                                                     LoadContext context) const;
  runtime::Task<LoadedAsset> LoadSpriteAsync(std::string asset, std::string crop, LoadContext context) const;

 private:
  template <class Source>
  std::shared_ptr<Source> sourceFor(LoaderMode operationMode) const;
  std::string format(const std::string& asset, const TypeInfo& type) const;
};

/// Where to look for assets, in which order, and where scenes come from.
struct LoaderStrategy {
  std::vector<AssetLoader> orderedAssetLoaders;
  std::shared_ptr<SceneLoadSource> sceneLoadSource{};
};

}  // namespace hfi::core::loading
