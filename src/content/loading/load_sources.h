#pragma once

#include <memory>
#include <string>

#include "content/loading/loaded_asset.h"
#include "runtime/core/task.h"
#include "runtime/scene/scenes.h"

namespace hfi::core::loading {

/// Whoever asks for a load. Only sources look at it.
using LoadContext = Ref<Object>;

/// Where a new copy goes.
struct Placement {
  Ref<SceneObject> parent;
  Keep keep = Keep::LocalPose;
};

/// Somewhere that assets come from. A source implements either or both of the interfaces below.
class LoadSource {
 public:
  virtual ~LoadSource() = default;
};

class ISyncLoadAssetSource : public virtual LoadSource {
 public:
  virtual LoadedAsset LoadSync(const std::string& asset, AssetType type, LoadContext context) = 0;
  virtual LoadedAsset LoadAndInstantiateSync(const std::string& asset, AssetType type, Placement placement,
                                             LoadContext context) = 0;
  /// `crop` names a sprite within the asset, and may be empty.
  virtual LoadedAsset LoadSprite(const std::string& asset, const std::string& crop, LoadContext context) = 0;
};

class IAsyncLoadAssetSource : public virtual LoadSource {
 public:
  virtual runtime::Task<LoadedAsset> LoadAsync(std::string asset, AssetType type, LoadContext context) = 0;
  virtual runtime::Task<LoadedAsset> LoadAndInstantiateAsync(std::string asset, AssetType type,
                                                             Placement placement, LoadContext context) = 0;
  virtual runtime::Task<LoadedAsset> LoadSpriteAsync(std::string asset, std::string crop,
                                                     LoadContext context) = 0;
};

/// Loads what ships with the app. Its asynchronous loads need the command executor.
class ResourcesLoadSource : public ISyncLoadAssetSource, public IAsyncLoadAssetSource {
 public:
  LoadedAsset LoadSync(const std::string& asset, AssetType type, LoadContext context) override;
  LoadedAsset LoadAndInstantiateSync(const std::string& asset, AssetType type, Placement placement,
                                     LoadContext context) override;
  LoadedAsset LoadSprite(const std::string& asset, const std::string& crop, LoadContext context) override;

  runtime::Task<LoadedAsset> LoadAsync(std::string asset, AssetType type, LoadContext context) override;
  /// Makes no copy when the parent was destroyed during the load.
  runtime::Task<LoadedAsset> LoadAndInstantiateAsync(std::string asset, AssetType type, Placement placement,
                                                     LoadContext context) override;
  runtime::Task<LoadedAsset> LoadSpriteAsync(std::string asset, std::string crop,
                                             LoadContext context) override;
};

/// Gives the load as soon as it has begun; yield that to wait for the scene itself.
using SceneLoadTask = runtime::Task<std::shared_ptr<runtime::SceneLoad>>;

/// Somewhere that scenes come from.
class SceneLoadSource {
 public:
  virtual ~SceneLoadSource() = default;
  virtual runtime::Task<> LoadSceneSync(std::string scene, runtime::LoadMode mode, bool preserveInMemory) = 0;
  virtual SceneLoadTask LoadSceneAsync(std::string scene, runtime::LoadMode mode, bool preserveInMemory) = 0;
};

/// The scenes that the app has registered.
class BuildSettingsSceneLoadSource : public SceneLoadSource {
 public:
  runtime::Task<> LoadSceneSync(std::string scene, runtime::LoadMode mode, bool preserveInMemory) override;
  SceneLoadTask LoadSceneAsync(std::string scene, runtime::LoadMode mode, bool preserveInMemory) override;
};

}  // namespace hfi::core::loading
