#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/bundles/asset_ref_counter.h"
#include "content/bundles/bundle_request.h"
#include "engine/scene/resource_util.h"

namespace hfi::core::bundlemanager {

template <class T>
class IAssetRequest {
 public:
  virtual ~IAssetRequest() = default;
  virtual AssetRequestStates State() const = 0;
  /// Null until it is loaded.
  virtual std::shared_ptr<T> Asset() const = 0;
};

/// Loads one asset from whichever bundle holds it, with up to four retries. A default asset takes the place
/// of one that is not in the manifest, or that has failed twice.
class AssetRequestBase : public Command, public data::IHasProgress {
 public:
  static constexpr int numberOfRerequests = 4;

  AssetRequestBase(std::string assetName, RequestPriority priority, Ref<AssetBundleManager> bundleManager,
                   std::string defaultAsset = "", bool asyncGet = false);

  /// The default asset's, once that has taken over.
  const std::string& AssetName() const { return assetName; }
  float Progress() const { return progress; }
  float GetPercent() const override { return progress; }

  // These describe the last attempt, or for the error the last that failed.
  std::uint32_t Version() const { return version; }
  bool IsVersionCached() const { return isVersionCached; }
  const std::string& Error() const { return error; }

  /// Only interrupts a request that is loading.
  void Cancel();
  /// The state becomes `Loaded` when the asset is of the wanted type, and `Failed` when not.
  bool AssignAsset(const loading::LoadedAsset& loaded);

 protected:
  /// Keeps the asset if it is of the wanted type, and otherwise none.
  virtual bool accept(const loading::LoadedAsset& loaded) = 0;
  virtual const TypeInfo& wantedType() const = 0;

  AssetRequestStates state = AssetRequestStates::Initialized;

 private:
  Routine execute() final;

  bool chooseListedAsset();
  Routine loadAsset(RequestPriority loadPriority);
  void reportMissingBundle(const AssetBundleRequest& request);
  void take(const loading::LoadedAsset& loaded, const AssetBundleRequest& request);

  std::string assetName;
  RequestPriority priority;
  Ref<AssetBundleManager> bundleManager;
  std::string defaultAsset;
  bool asyncGet;
  std::uint32_t version = 0;
  bool isVersionCached = false;
  std::string error;
  float progress = 0;
};

/// T is `Sprite` or `TextAsset`.
template <class T>
class AssetRequest final : public AssetRequestBase, public IAssetRequest<T> {
 public:
  using AssetRequestBase::AssetRequestBase;

  AssetRequestStates State() const override { return state; }
  std::shared_ptr<T> Asset() const override { return asset; }

  void Ref() const { AssetRefCounter::AddReference(asset); }
  void DeRef() const { AssetRefCounter::RemoveReference(asset); }
  void Unload() {
    if (asset) {
      util::ResourceUtil::UnloadAsset(asset);
    }
  }

 private:
  bool accept(const loading::LoadedAsset& loaded) override {
    asset = loaded.As<T>();
    return asset != nullptr;
  }
  const TypeInfo& wantedType() const override { return TypeOf<T>(); }

  std::shared_ptr<T> asset;
};

}  // namespace hfi::core::bundlemanager
