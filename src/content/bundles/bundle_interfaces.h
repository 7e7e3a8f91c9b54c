#pragma once

#include <string>
#include <vector>

#include "content/bundles/asset_bundle_request.h"
#include "content/bundles/bundle_manifest.h"

namespace hfi::core::bundlemanager {

/// What the app tells the bundle manager, and hears from it.
class IAssetBundleConfig {
 public:
  virtual ~IAssetBundleConfig() = default;

  virtual std::string AssetURL() const = 0;
  virtual std::string VersionURL() const = 0;
  virtual bool UseVersionedAssetNames() const = 0;
  virtual int MaxConcurrentRequests() const = 0;

  virtual void InitConfig() = 0;
  /// `request` is the name of a bundle or of an asset.
  virtual void HandleError(const std::string& request, const std::string& reason) = 0;
  /// Told when retries have ended, either way.
  virtual void HandleReattempt(const std::string& request, int number, const std::string& status) = 0;
};

/// Makes the requests for bundles, and hands the same one to all who ask until it is removed.
class IAssetManagerRequester {
 public:
  using CleanupHandler = util::RefCounted::CleanupHandler;

  virtual ~IAssetManagerRequester() = default;

  /// Both give a request that carries one reference for the caller, or null for an unknown bundle.
  virtual RequestPtr RequestAsset(const std::string& name, CleanupHandler handler) = 0;
  virtual RequestPtr RequestManifestBundle(const IAssetBundle* descriptorKey, CleanupHandler handler) = 0;
  virtual bool DoesAssetExistInManifest(const std::string& name) const = 0;

  virtual void RemoveRequest(const std::string& url) = 0;
  /// Removes all requests.
  virtual void Reset() = 0;
  /// Called when the manager is destroyed.
  virtual void Cleanup() = 0;

  /// This platform's folder on the content server.
  virtual std::string PlatformFolder() const = 0;
};

/// What is known of the bundles of the cached manifest.
class IAssetBundleManager {
 public:
  virtual ~IAssetBundleManager() = default;

  virtual std::vector<std::string> GetLocales(const std::string& bundleName) const = 0;
  virtual std::vector<std::string> AssetsInBundle(const std::string& bundleName) const = 0;
  virtual bool DoesBundleExitsInManifest(const std::string& bundleName) const = 0;
};

}  // namespace hfi::core::bundlemanager
