/*
 * Takes one bundle through its download: it waits for the manager, gets a request, queues it,
 * tries again on failure and finally lets go. The request member is the single reference held, and
 * reattempt may replace it or leave it null, so execute asks hasBundle afresh after each stage.
 * What is to outlast the command has to be copied out before Dispose drops the request.
 */
#include "content/bundles/bundle_request.h"

#include "content/bundles/bundle_download.h"
#include "content/bundles/bundle_error_codes.h"
#include "runtime/core/format.h"

namespace hfi::core::bundlemanager {
namespace {

using runtime::LogType;

/// Re-attempts are numbered from 0.
constexpr int kLastReattempt = 4;
constexpr const char* kNoRequest = "Bundle: Request is null";

}  // namespace

// Without a request this reads 1, both before one is obtained and after its release, so a full
// value is no sign of success.
float BundleRequest::Progress() const { return request && errorCode.empty() ? request->GetProgress() : 1; }

std::string BundleRequest::URL() const {
  return request ? request->Url() : "Cannot get URL from asset request because it is null";
}

void BundleRequest::Dispose() {
  if (!request) return;
  if (!SafeToDispose()) {
    Log::Error("BundleRequest is not safe to dispose!");
    return;
  }
  bundleManager->LogVerbose(LogType::Log, "[BundleRequest] Disposing : " + request->ToString());
  release();
  MarkCompleted();
}

Routine BundleRequest::execute() {
  // Covers the early returns and a coroutine that is destroyed while it waits. After Dispose it
  // finds no request and does nothing.
  const ScopeExit releaseWhenStopped([this] { release(); });
  state = AssetRequestStates::Loading;
  while (!bundleManager->Initialized()) {
    co_yield NextFrame();
  }

  if (!bundleManager->DoesBundleExitsInManifest(bundleName)) {
    bundleManager->LogVerbose(LogType::Warning, "BundleName does not exist in manifest: " + bundleName);
    reportFailure("Bundle: bundleName does not exist in manifest");
    co_return;
  }
  request = bundleManager->requestManifestBundle(bundleName);
  if (!request) {
    bundleManager->LogVerbose(LogType::Warning, "Bundle Request is null: " + bundleName);
    reportFailure(kNoRequest);
    co_return;
  }

  co_yield StepThrough(download(priority));
  if (!hasBundle()) {
    co_yield StepThrough(reattempt());
  }
  if (!hasBundle()) {
    giveUp();
  }
  Dispose();
}

// Loaded ends the wait but does not promise a bundle, so the callers check for that themselves.
Routine BundleRequest::download(RequestPriority queuePriority) {
  bundleManager->Load(request, queuePriority);
  while (!request->Loaded()) {
    co_yield NextFrame();
  }
}

Routine BundleRequest::reattempt() {
  for (int attempt = 0; attempt <= kLastReattempt; ++attempt) {
    bundleManager->LogVerbose(LogType::Log, "Reattempting asset request.");
    // The old request must go first: the same one is handed out until it is removed, so asking
    // earlier would bring back the failed one.
    release();
    request = bundleManager->requestManifestBundle(bundleName);
    if (!request) co_return;

    bundleManager->LogVerbose(LogType::Log, runtime::Format("Req status: loaded = {0}, loading = {1}",
                                                            request->Loaded(), request->Loading()));
    co_yield StepThrough(download(RequestPriority::High));
    if (request->AssetBundle()) {
      Log::Info("Able to recover");
      // hasBundle wants an empty error, so with an old text left here execute would give up on a
      // bundle that has arrived.
      request->Error.clear();
      bundleManager->HandleReattempt(bundleName, attempt, "Sucessful");
      co_return;
    }
  }
}

// Runs before Dispose because the error code and text are read from the request. It is null here
// when a re-attempt could not get a new one.
void BundleRequest::giveUp() {
  bundleManager->EncounteredError = true;
  bundleManager->HandleReattempt(bundleName, kLastReattempt, "Max-Failed");
  if (!request) {
    Log::Error("Request is null for: " + bundleName);
    reportFailure(kNoRequest);
    return;
  }

  errorCode = std::to_string(request->currentWWW ? request->currentWWW->ErrorCode()
                                                 : AssetBundleErrorCodes::BUNDLE_DOWNLOAD_UNKNOWN_ERROR);
  if (!bundleName.empty()) {
    bundleManager->HandleError(bundleName, request->Error.empty() ? "Bundle is null" : request->Error);
  }
}

void BundleRequest::reportFailure(const std::string& reason) {
  if (!bundleName.empty()) {
    bundleManager->HandleError(bundleName, reason);
  }
  state = AssetRequestStates::Failed;
}

// The member is emptied before the count goes down, so a second call cannot drop the reference
// twice. The local pointer keeps the request alive during the cleanup.
void BundleRequest::release() {
  if (const RequestPtr held = std::exchange(request, nullptr)) {
    held->DecrementAndCleanup();
  }
}

}  // namespace hfi::core::bundlemanager
