#pragma once

#include <string>

#include "content/bundles/asset_bundle_manager.h"
#include "data/has_progress.h"

namespace hfi::core::bundlemanager {

enum class AssetRequestStates { Initialized, Loading, Loaded, Failed, Interrupted };

/// Brings one whole bundle into the cache, with up to five more downloads after a failed one.
///
/// The state is `Failed` when there was nothing to download, and otherwise stays `Loading`: once the command
/// has completed, `Error` tells the outcome.
class BundleRequest : public Command, public data::IHasProgress {
 public:
  BundleRequest(std::string bundleName, RequestPriority priority, Ref<AssetBundleManager> bundleManager)
      : bundleName(std::move(bundleName)), priority(priority), bundleManager(std::move(bundleManager)) {}

  AssetRequestStates State() const { return state; }
  /// A code of `AssetBundleErrorCodes` in decimal, or empty.
  const std::string& Error() const { return errorCode; }
  float Progress() const;
  float GetPercent() const override { return Progress(); }
  std::string URL() const;

  bool SafeToDispose() const { return !request || request->Loaded(); }
  /// Lets go of the bundle and ends the command. During a download it only logs an error.
  void Dispose();

 private:
  Routine execute() override;

  Routine download(RequestPriority queuePriority);
  Routine reattempt();
  bool hasBundle() const { return request && request->AssetBundle() && request->Error.empty(); }
  void giveUp();
  void reportFailure(const std::string& reason);
  void release();

  std::string bundleName;
  RequestPriority priority;
  Ref<AssetBundleManager> bundleManager;
  AssetRequestStates state = AssetRequestStates::Initialized;
  std::string errorCode;
  RequestPtr request;
};

}  // namespace hfi::core::bundlemanager
