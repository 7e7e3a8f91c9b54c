#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/bundle_interfaces.h"

namespace hfi::core::bundlemanager {

/// Cached bundles always take the fast lane, which has download slots of its own.
enum class RequestPriority { Low, Normal, High, FastLane };

/// Downloads bundles by priority, a few at a time, and unloads each once nobody wants it. A subclass keeps
/// the registry of bundles and supplies the requester. Only the release of a reference may happen off the
/// main thread.
class AssetBundleManager : public Component, public IAssetBundleManager {
 public:
  using RequestQueues = std::array<std::vector<RequestPtr>, static_cast<int>(RequestPriority::FastLane) + 1>;

  /// A download that makes no progress for this many seconds starts over.
  static constexpr float maxRequestTime = 30;

  bool UseVerboseLogging = false;
  bool UseReferenceLogging = false;
  /// Set once a bundle or an asset has failed for good.
  bool EncounteredError = false;
  /// Raised when `LoadAllBundles` has no request left to wait for.
  Event<> downloadComplete;
  Event<> changeResolution;

  /// Nothing is downloaded before this.
  void InitConfig(std::shared_ptr<IAssetBundleConfig> config);
  /// Throws InvalidOperationException before `InitConfig`.
  IAssetBundleConfig& Configuration() const;
  // These forward to the configuration, and throw as it does.
  std::string AssetURL() const { return Configuration().AssetURL(); }
  std::string VersionURL() const { return Configuration().VersionURL(); }
  bool UseVersionedAssetNames() const { return Configuration().UseVersionedAssetNames(); }
  int MaxConcurrentRequests() const { return Configuration().MaxConcurrentRequests(); }
  void HandleError(const std::string& request, const std::string& reason) const {
    Configuration().HandleError(request, reason);
  }
  void HandleReattempt(const std::string& request, int number, const std::string& status) const {
    Configuration().HandleReattempt(request, number, status);
  }
  void LogVerbose(runtime::LogType type, std::string text) const;

  /// Such as "1920x1080"; at first the screen's.
  const std::string& Resolution() const { return resolution; }
  void ChangeResolution(std::string newResolution);

  /// Registers each bundle that is listed for English, and then again each that is listed for the current
  /// locale.
  void cacheManifest(AssetBundleManifestV3 manifest, bool isNew);
  /// Works out `pathMap` and `alt_pathMap` for the current locale, each falling back to English.
  static void setPathMap(AssetBundleDescriptorV3& descriptor);
  /// The time-sensitive bundles and then those named as forced, most urgent first.
  static std::vector<std::string> GetForceLoadBundles(const AssetBundleManifestV3& manifest);
  /// Forgets the manifest and all requests, as after a change of locale.
  void ResetCurrentLocaleDescriptor();
  bool Initialized() const { return initialized; }
  bool IsNewManifest() const { return isNewManifest; }
  int ManifestVersion() const { return manifestVersion; }
  /// Those that the manifest names, and then the bundles of texts.
  const std::vector<std::string>& PreloadBundles() const { return preloadBundles; }
  void ClearPreload() { preloadBundles.clear(); }
  const std::vector<std::string>& ForceLoadBundles() const { return forceLoadBundles; }

  virtual int BundleCount() const = 0;
  /// In the manifest's order.
  virtual std::vector<std::string> getAllBundleNames() const = 0;
  /// The name of a bundle that `namePart` is part of; empty when there is none.
  virtual std::string GetFullBundleName(const std::string& namePart) const = 0;
  /// Null for an unknown bundle; good until the next manifest.
  virtual const IAssetBundle* GetDescriptorForBundle(const std::string& bundleName) const = 0;
  bool DoesAssetExistInManifest(const std::string& assetName);
  std::string PlatformFolder() { return requester().PlatformFolder(); }

  /// Both give a request that carries one reference for the caller and is not queued yet, or null.
  RequestPtr requestAsset(const std::string& assetName);
  RequestPtr requestManifestBundle(const std::string& bundleName);
  /// Queues the asset's bundle and keeps it loaded; null for an unknown asset.
  std::unique_ptr<BundleReference> GetBundleRef(const std::string& assetName);

  /// Whether the bundle is in the cache already.
  static bool IsReRequest(const RequestPtr& request) { return request && request->IsVersionCached(); }
  static bool IsReRequest(const std::string& url, std::uint32_t version);
  bool IsReRequest(const std::string& assetName);

  void Load(const RequestPtr& request, RequestPriority priority);
  /// Takes the oldest request of the highest priority in the range that has one; null when none has.
  RequestPtr GetNextRequest(RequestPriority minPriority, RequestPriority maxPriority);
  const RequestQueues& PendingRequests() const { return traffic->pending; }
  int PendingRequestCount() const;
  const std::vector<RequestPtr>& ActiveRequests() const { return traffic->active; }

  /// Downloads every bundle of the manifest, behind whatever else is queued, and raises `downloadComplete`
  /// once no request is left to wait for.
  void LoadAllBundles();
  /// Downloads these bundles into the cache, leaving those that are queued or loaded already as they are.
  /// Names that the manifest does not list are passed over.
  void LoadBundleList(const std::vector<std::string>& names,
                      RequestPriority priority = RequestPriority::Normal);
  /// The time-sensitive and forced bundles of the manifest, ahead of the rest.
  void LoadForceLoadBundleList() { LoadBundleList(forceLoadBundles, RequestPriority::High); }
  /// The share of the manifest's bundles that is neither queued nor being downloaded.
  float GetDownloadAllProgress() const;

 protected:
  virtual IAssetManagerRequester& requester() = 0;
  virtual void init() {}
  virtual void BeginCache() {}
  /// Replaces an earlier descriptor of the same name.
  virtual void setBundle(const AssetBundleDescriptorV3& descriptor) = 0;
  virtual void EndCache() {}
  virtual void clear() = 0;

 private:
  class Handover;

  struct Traffic {
    RequestQueues pending;
    std::vector<RequestPtr> active;
    /// Released while they were being downloaded.
    std::vector<RequestPtr> delayedDisposal;
  };

  void Awake() final;
  void Update() final;
  void LateUpdate() final;
  void OnDestroy() final;

  void registerListed(std::vector<AssetBundleDescriptorV3>& descriptors, TextLocalization::Locale locale);
  /// Registers the descriptor as that of the locale.
  void setupDescriptor(AssetBundleDescriptorV3& descriptor, TextLocalization::Locale locale);
  int unfinishedCount() const;

  Routine LoadFull(std::string name, RequestPriority priority);
  Routine monitor(RequestPriority minPriority, RequestPriority maxPriority);
  Routine download(RequestPtr request);
  void finishDownload(const RequestPtr& request);

  util::RefCounted::CleanupHandler cleanupHandler();
  void mainThreadCleanup(const RequestPtr& request);

  std::shared_ptr<IAssetBundleConfig> configuration;
  std::string resolution;
  std::vector<std::string> preloadBundles;
  std::vector<std::string> forceLoadBundles;
  int manifestVersion = 0;
  bool isNewManifest = false;
  bool initialized = false;
  bool downloadingAll = false;
  int totalDownloads = 0;
  Transient<Traffic> traffic;
  std::shared_ptr<Handover> threadSafeCleanup;
};

}  // namespace hfi::core::bundlemanager
