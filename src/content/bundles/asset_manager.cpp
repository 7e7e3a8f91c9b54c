/*
 * Starts bundle requests on behalf of callers and sets up what they rely on. Awake makes the
 * temporary cache directory, insists on a bundle manager and builds the query from the current
 * time in milliseconds. The shared checks of the templated Get are in announce.
 */
#include "content/bundles/asset_manager.h"

#include <filesystem>

#include "foundation/util/unix_time_util.h"
#include "foundation/vocabulary.h"
#include "runtime/device/application.h"

namespace hfi::core::bundlemanager {

AssetManager& AssetManager::Find() { return Finder::FindOrThrow<AssetManager>(); }

void AssetManager::Awake() {
  std::filesystem::create_directories(runtime::Application::TemporaryCachePath());
  if (!bundleManager) throw InvalidOperationException("Asset bundle manager required.");
  antiCacheMechanism = "?" + std::to_string(UnixTimeUtil::ToUnixTimeMilliseconds(Time::LocalNow()));
}

std::shared_ptr<BundleRequest> AssetManager::Get(const std::string& bundleName, RequestPriority priority) {
  const auto request = Make<BundleRequest>(bundleName, priority, bundleManager);
  StartRoutine(request);
  return request;
}

bool AssetManager::announce(const std::string& assetName, const std::string& defaultAsset) const {
  // A default alone is enough: an empty assetName with defaultAsset "star" still goes ahead.
  const bool isNamed = !assetName.empty() || !defaultAsset.empty();
  bundleManager->LogVerbose(runtime::LogType::Warning, isNamed ? "Asset for " + assetName + " starting"
                                                               : "Asset for has gone out of scope.");
  return isNamed;
}

}  // namespace hfi::core::bundlemanager
