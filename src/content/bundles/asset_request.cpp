/*
 * Runs the load of one asset as a coroutine: it waits for the manager, settles on a name that the
 * manifest lists, then has the bundle loaded and takes the asset out of it. An attempt reports
 * back through the shared state. A fetch that finds no bundle or no asset leaves that state as it
 * was, and the loop in execute takes whatever is neither Loaded nor Interrupted as a reason to try
 * again.
 */
#include "content/bundles/asset_request.h"

#include "content/bundles/bundle_error_codes.h"
#include "runtime/core/format.h"

namespace hfi::core::bundlemanager {
namespace {

using loading::LoadedAsset;
using runtime::Format, runtime::LogType;

// The first attempt and retry 1 use the name asked for, so the default takes over from the third
// attempt on, for retries 2, 3 and 4.
constexpr int kFirstRetryWithDefault = 2;

}  // namespace

AssetRequestBase::AssetRequestBase(std::string assetName, RequestPriority priority,
                                   Ref<AssetBundleManager> bundleManager, std::string defaultAsset,
                                   bool asyncGet)
    : assetName(std::move(assetName)),
      priority(priority),
      bundleManager(std::move(bundleManager)),
      defaultAsset(std::move(defaultAsset)),
      asyncGet(asyncGet) {}

void AssetRequestBase::Cancel() {
  if (state == AssetRequestStates::Loading) {
    state = AssetRequestStates::Interrupted;
  }
}

// On a mismatch accept has already dropped whatever asset was held before. The Failed state set
// here is not final while execute has retries left.
bool AssetRequestBase::AssignAsset(const LoadedAsset& loaded) {
  if (accept(loaded)) {
    state = AssetRequestStates::Loaded;
    return true;
  }
  bundleManager->LogVerbose(LogType::Warning,
                            Format("Asset {0} is not of type {1}.", assetName, wantedType().ShortName()));
  state = AssetRequestStates::Failed;
  return false;
}

Routine AssetRequestBase::execute() {
  // Cancel has no effect during this wait, because the state is still Initialized.
  while (!bundleManager->Initialized()) {
    co_yield NextFrame();
  }
  if (!chooseListedAsset()) {
    state = AssetRequestStates::Failed;
    co_return;
  }

  state = AssetRequestStates::Loading;
  // Failed does not count as settled, so an asset of the wrong type leads to a retry just as a
  // missing bundle does.
  const auto isSettled = [this] {
    return state == AssetRequestStates::Loaded || state == AssetRequestStates::Interrupted;
  };
  co_yield StepThrough(loadAsset(priority));
  for (int retry = 1; retry <= numberOfRerequests && !isSettled(); ++retry) {
    // The default is not looked up in the manifest at this point; loadAsset copes with a name for
    // which it gets no request.
    if (retry == kFirstRetryWithDefault && !defaultAsset.empty()) {
      assetName = defaultAsset;
    }
    bundleManager->LogVerbose(LogType::Log,
                              Format("Reattempting asset request for {0}, try {1}", assetName, retry));
    co_yield StepThrough(loadAsset(RequestPriority::High));
    if (state == AssetRequestStates::Loaded) {
      bundleManager->HandleReattempt(assetName, retry, "Successful");
    }
  }

  // An interrupted request skips this block, so a cancelled load is not reported as an error.
  if (!isSettled()) {
    bundleManager->EncounteredError = true;
    bundleManager->HandleReattempt(assetName, numberOfRerequests, "Max-Failed");
    state = AssetRequestStates::Failed;
  }
}

// An empty name counts as unlisted, so the constructor's empty default is never chosen. The choice
// overwrites assetName, which the later steps and AssetName read.
bool AssetRequestBase::chooseListedAsset() {
  const auto isListed = [this](const std::string& name) {
    return !name.empty() && bundleManager->DoesAssetExistInManifest(name);
  };
  if (isListed(assetName)) return true;
  if (!isListed(defaultAsset)) return false;

  bundleManager->LogVerbose(LogType::Warning, "Using Default asset for image: " + assetName);
  assetName = defaultAsset;
  return true;
}

Routine AssetRequestBase::loadAsset(RequestPriority loadPriority) {
  const RequestPtr request = bundleManager->requestAsset(assetName);
  if (!request) {
    bundleManager->LogVerbose(LogType::Error, "Request is null for " + assetName);
    co_return;
  }

  // As a local of the coroutine this lives across the yields below and ends on each way out,
  // cancelling included.
  const BundleReference reference(request);
  version = request->Version();
  isVersionCached = request->IsVersionCached();
  bundleManager->Load(request, loadPriority);
  while (!request->Loaded() && state != AssetRequestStates::Interrupted) {
    progress = request->GetProgress();
    co_yield NextFrame();
  }
  if (state == AssetRequestStates::Interrupted) co_return;

  if (!request->AssetBundle()) {
    reportMissingBundle(*request);
  } else if (asyncGet) {
    const auto load = request->GetAsync(assetName);
    co_yield load;
    take(load->Result(), *request);
  } else {
    take(request->Get(assetName), *request);
  }
}

void AssetRequestBase::reportMissingBundle(const AssetBundleRequest& request) {
  if (!request.Error.empty()) {
    error = request.Error;
  }
  const std::string reason = request.Error.empty() ? "Bundle is null" : request.Error;
  bundleManager->HandleError(assetName, "Asset: " + reason);
}

// An empty result only sets the error text and leaves the state alone; only an accepted asset
// brings the progress to 1.
void AssetRequestBase::take(const LoadedAsset& loaded, const AssetBundleRequest& request) {
  if (!loaded) {
    error = std::to_string(AssetBundleErrorCodes::BUNDLE_ASSET_MISSING_ERROR);
    Log::Warning("Could not find the asset " + assetName + " in bundle " + request.Url() + ".");
  } else if (AssignAsset(loaded)) {
    progress = 1;
  }
}

}  // namespace hfi::core::bundlemanager
