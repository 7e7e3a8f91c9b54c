#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/loading/loaded_asset.h"
#include "engine/app/ref_counted.h"
#include "foundation/commands/interruption.h"
#include "foundation/vocabulary.h"
#include "runtime/assets/content_bundle.h"

namespace hfi::core::bundlemanager {

class BundleDownload;

/// One version of one bundle, shared by all who want it. The shared pointer keeps the record alive; the
/// reference count says whether the bundle is still wanted.
class AssetBundleRequest : public util::RefCounted, public std::enable_shared_from_this<AssetBundleRequest> {
 public:
  AssetBundleRequest(std::string url, std::uint32_t version, std::uint32_t crc, CleanupHandler handler,
                     std::string rerequestURL = "");

  const std::string& Url() const { return url; }
  /// Sets the address, and `id` to its last segment.
  void CreateURI(std::string newUrl);
  std::uint32_t Version() const { return version; }
  /// The cache is asked once, and again after a `Reset`.
  bool IsVersionCached() const;

  bool Loading() const { return loading; }
  /// The download has ended, with or without a bundle.
  bool Loaded() const { return loaded; }
  float GetProgress() const;

  const std::shared_ptr<runtime::ContentBundle>& AssetBundle() const { return assetBundle; }
  /// Ends the loading; null for a failure.
  void SetAssetBundle(std::shared_ptr<runtime::ContentBundle> bundle);

  /// Begins the loading. The caller runs the download, which is `currentWWW` until it is dropped.
  std::shared_ptr<BundleDownload> GetWWW();
  /// Makes the request as new, and aborts its download.
  void Reset();
  /// Moves on to the alternative address, if there is one, and then counts as loading.
  void Clear();

  /// A `Sprite` for a picture and a `TextAsset` for anything else; nothing without a bundle or such an entry.
  /// A leading folder, as in "bundle/asset", is ignored.
  loading::LoadedAsset Get(const std::string& asset) const;
  /// Null without a bundle.
  std::shared_ptr<runtime::AssetRequest<loading::LoadedAsset>> GetAsync(const std::string& asset) const;

  void logAssetNames() const;
  std::string ToString() const override;

  /// Empty unless the download failed.
  std::string Error;
  std::shared_ptr<BundleDownload> currentWWW;

 private:
  std::string url;
  std::string rerequestURL;
  std::uint32_t version;
  std::uint32_t crc;
  std::shared_ptr<runtime::ContentBundle> assetBundle;
  bool loading = false;
  bool loaded = false;
  mutable std::optional<bool> isVersionCached;
};

using RequestPtr = std::shared_ptr<AssetBundleRequest>;

/// Runs a request's download. The outcome is read from the request.
class DownloadAssetBundleCommand : public Command, public commands::IInterruptable {
 public:
  DownloadAssetBundleCommand(bool useVerboseLogging, RequestPtr request)
      : request(std::move(request)), useVerboseLogging(useVerboseLogging) {}

  /// Gives the download up, and leaves the request loading.
  void Interrupt() override;
  bool Interrupted() const override { return interrupted; }

 private:
  Routine execute() override;
  void logVerbose(runtime::LogType type, std::string text) const;

  RequestPtr request;
  bool useVerboseLogging;
  bool interrupted = false;
};

/// Keeps one bundle wanted until it is disposed or destroyed, on any thread.
class BundleReference {
 public:
  /// Takes over one of the request's references.
  explicit BundleReference(RequestPtr request);
  BundleReference(const BundleReference&) = delete;
  ~BundleReference();

  /// After disposal, all three throw InvalidOperationException.
  bool Loaded() const { return held().Loaded(); }
  const std::string& Error() const { return held().Error; }
  void Dispose();

 private:
  AssetBundleRequest& held() const;

  RequestPtr request;
};

}  // namespace hfi::core::bundlemanager
