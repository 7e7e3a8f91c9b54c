#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/bundles/asset_bundle_manager.h"

namespace hfi::core::bundlemanager {

/// The bundle manager that goes by the manifest alone. A bundle lies at the configured address, below the
/// platform's folder, with "?v=" and its version when names are versioned. Its packaged copy is tried first
/// when that is no older.
class ManifestBundleManager : public AssetBundleManager, private IAssetManagerRequester {
 public:
  std::string platformFolder = "Linux";

  std::vector<std::string> GetLocales(const std::string& bundleName) const override;
  std::vector<std::string> AssetsInBundle(const std::string& bundleName) const override;
  bool DoesBundleExitsInManifest(const std::string& bundleName) const override;
  int BundleCount() const override { return static_cast<int>(bundles.size()); }
  std::vector<std::string> getAllBundleNames() const override;
  std::string GetFullBundleName(const std::string& namePart) const override;
  const AssetBundleDescriptorV3* GetDescriptorForBundle(const std::string& bundleName) const override;
  bool DoesAssetExistInManifest(const std::string& name) const override;
  std::string PlatformFolder() const override { return platformFolder; }

 private:
  IAssetManagerRequester& requester() override { return *this; }
  void BeginCache() override { clear(); }
  void setBundle(const AssetBundleDescriptorV3& descriptor) override;
  void clear() override;

  RequestPtr RequestAsset(const std::string& name, CleanupHandler handler) override;
  RequestPtr RequestManifestBundle(const IAssetBundle* descriptorKey, CleanupHandler handler) override;
  void RemoveRequest(const std::string& url) override;
  void Reset() override { requests->clear(); }
  void Cleanup() override { Reset(); }

  RequestPtr makeRequest(const AssetBundleDescriptorV3& bundle, CleanupHandler handler) const;

  OrderedMap<std::string, AssetBundleDescriptorV3> bundles;
  std::map<std::string, std::string> bundleOfAsset;
  /// By the bundle's name.
  Transient<std::map<std::string, RequestPtr>> requests;
  std::set<std::string> failedUrls;
};

}  // namespace hfi::core::bundlemanager
