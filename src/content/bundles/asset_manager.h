#pragma once

#include <memory>
#include <string>

#include "content/bundles/asset_request.h"

namespace hfi::core::bundlemanager {

/// The app's way to bundles and their assets. What it returns is already running: poll it until it has
/// completed.
class AssetManager : public Component {
 public:
  /// Required.
  Ref<AssetBundleManager> bundleManager;

  /// Throws when the scene has none.
  static AssetManager& Find();

  /// A query, different in every run, that takes an address past caches on the way.
  const std::string& AntiCacheMechanism() const { return antiCacheMechanism; }

  bool Initialized() const { return bundleManager->Initialized(); }
  bool UseVerboseLogging() const { return bundleManager->UseVerboseLogging; }
  void InitConfig(std::shared_ptr<IAssetBundleConfig> config) {
    bundleManager->InitConfig(std::move(config));
  }

  std::shared_ptr<BundleRequest> Get(const std::string& bundleName, RequestPriority priority);

  /// Null when both names are empty.
  template <class T>
  std::shared_ptr<AssetRequest<T>> Get(const std::string& assetName, RequestPriority priority,
                                       const std::string& defaultAsset = "", bool asyncGet = false) {
    if (!announce(assetName, defaultAsset)) return nullptr;
    const auto request = Make<AssetRequest<T>>(assetName, priority, bundleManager, defaultAsset, asyncGet);
    StartRoutine(request);
    return request;
  }

 private:
  void Awake() override;
  /// False when there is nothing to ask for.
  bool announce(const std::string& assetName, const std::string& defaultAsset) const;

  std::string antiCacheMechanism;
};

}  // namespace hfi::core::bundlemanager
