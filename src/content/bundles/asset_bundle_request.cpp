/*
 * Takes one bundle from its address to usable assets. GetWWW creates the download,
 * DownloadAssetBundleCommand waits for it, and SetAssetBundle stores the outcome, after which Get
 * and GetAsync read entries from the bundle. The command and Reset meet in currentWWW: once Reset
 * has emptied it, the command drops its result. BundleReference holds one count on a request and
 * gives it back once.
 */
#include "content/bundles/asset_bundle_request.h"

#include <filesystem>

#include "content/bundles/bundle_download.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"

namespace hfi::core::bundlemanager {
namespace {

using loading::LoadedAsset;
using runtime::ContentBundle, runtime::Format, runtime::LogType;

// Lower-cased first, so "Star.PNG" counts as a picture too.
bool IsPicture(const std::filesystem::path& entry) {
  const std::string extension = runtime::unicode::ToLower(entry.extension().string());
  return extension == ".svg" || extension == ".png" || extension == ".jpg";
}

LoadedAsset LoadEntry(ContentBundle& bundle, const std::string& asset) {
  // Only the part before the first slash is dropped: "ui/icons/star" is looked up as "icons/star".
  // With a slash at position 0 there is no folder to drop, so "/star" is looked up whole.
  const std::size_t slash = asset.find('/');
  const bool hasFolder = slash != std::string::npos && slash > 0;
  const std::optional<std::string> path = bundle.PathOf(hasFolder ? asset.substr(slash + 1) : asset);
  if (!path) return {};
  if (IsPicture(*path)) return LoadedAsset(bundle.LoadSprite(*path));

  // An entry that exists but yields no text becomes an empty TextAsset, unlike a missing entry,
  // which gives an empty LoadedAsset. The name loses folder and extension: "data/levels.json"
  // becomes "levels".
  return LoadedAsset(std::make_shared<runtime::TextAsset>(std::filesystem::path(*path).stem().string(),
                                                          bundle.LoadText(*path).value_or("")));
}

}  // namespace

AssetBundleRequest::AssetBundleRequest(std::string url, std::uint32_t version, std::uint32_t crc,
                                       CleanupHandler handler, std::string rerequestURL)
    : RefCounted(std::move(handler)), rerequestURL(std::move(rerequestURL)), version(version), crc(crc) {
  CreateURI(std::move(url));
}

void AssetBundleRequest::CreateURI(std::string newUrl) {
  url = std::move(newUrl);
  const std::size_t slash = url.rfind('/');
  // "a/b/c" gives "c"; an address without a slash is its own id.
  id = slash == std::string::npos ? url : url.substr(slash + 1);
}

bool AssetBundleRequest::IsVersionCached() const {
  if (!isVersionCached) {
    isVersionCached = BundleDownload::IsCached(url, version);
  }
  return *isVersionCached;
}

float AssetBundleRequest::GetProgress() const {
  // A failed download reports 1 as well, since loaded marks the end and not success.
  if (loaded) return 1;
  return currentWWW ? currentWWW->Progress() : 0;
}

void AssetBundleRequest::SetAssetBundle(std::shared_ptr<ContentBundle> bundle) {
  assetBundle = std::move(bundle);
  loading = false;
  loaded = true;
}

std::shared_ptr<BundleDownload> AssetBundleRequest::GetWWW() {
  loading = true;
  currentWWW = Make<BundleDownload>(url, version, crc);
  return currentWWW;
}

void AssetBundleRequest::Reset() {
  assetBundle.reset();
  loading = false;
  loaded = false;
  isVersionCached.reset();
  // The field is emptied before the abandoning, so code that runs because of it already finds no
  // current download.
  if (const auto download = std::exchange(currentWWW, nullptr)) {
    download->Abandon();
  }
}

void AssetBundleRequest::Clear() {
  if (rerequestURL.empty()) return;
  CreateURI(rerequestURL);
  loading = true;
}

LoadedAsset AssetBundleRequest::Get(const std::string& asset) const {
  return assetBundle ? LoadEntry(*assetBundle, asset) : LoadedAsset();
}

std::shared_ptr<runtime::AssetRequest<LoadedAsset>> AssetBundleRequest::GetAsync(
    const std::string& asset) const {
  if (!assetBundle) return nullptr;
  // The capture shares ownership of the bundle, so a Reset during the load cannot destroy it under
  // the running work.
  return runtime::LoadAsync([bundle = assetBundle, asset] { return LoadEntry(*bundle, asset); });
}

void AssetBundleRequest::logAssetNames() const {
  if (!assetBundle) return;
  for (const std::string& name : assetBundle->EntryNames()) {
    Log::Info(name);
  }
}

std::string AssetBundleRequest::ToString() const {
  return Format("[AssetBundleRequest url: {0}, version: {1}, loaded: {2}, loading: {3}, refCount: {4}]", url,
                version, loaded, loading, refCount.load());
}

Routine DownloadAssetBundleCommand::execute() {
  logVerbose(LogType::Log, "Requesting bundle at: " + request->Url());
  if (useVerboseLogging && !request->IsVersionCached()) {
    Log::Info(Format("Asset bundle {0} of version {1} was not in the cache. Downloading...", request->Url(),
                     request->Version()));
  }

  // A local pointer keeps the download alive and comparable after the wait, even if Reset has
  // emptied the field.
  const auto download = request->GetWWW();
  const ScopeExit dropDownload([this] { request->currentWWW.reset(); });
  co_yield StepThrough(download);
  // A request that was reset meanwhile has no outcome.
  if (request->currentWWW != download) co_return;

  const runtime::BundleResult& result = download->Result();
  request->SetAssetBundle(result.bundle);
  if (result.bundle) {
    logVerbose(LogType::Log, "Asset successfully loaded: " + request->Url());
  } else {
    logVerbose(LogType::Error, Format("Hit error while loading {0}: {1}", request->Url(), result.error));
    request->Error = result.error;
  }
}

void DownloadAssetBundleCommand::Interrupt() {
  Log::Warning("Interupting a download for request : " + request->Url());
  // Set before completion is marked, so that whoever reacts to the completion can already tell it
  // from a normal end.
  interrupted = true;
  MarkCompleted();
  Abandon();
}

void DownloadAssetBundleCommand::logVerbose(LogType type, std::string text) const {
  if (useVerboseLogging) {
    Log::Write(type, std::move(text));
  }
}

BundleReference::BundleReference(RequestPtr request) : request(std::move(request)) {
  // The parameter of the same name has been moved from, so the check must name the member.
  if (!this->request) throw ArgumentNullException("request");
}

BundleReference::~BundleReference() {
  // After an explicit Dispose the pointer is null, and the count is not lowered a second time.
  if (request) {
    runtime::RunLogged([this] { Dispose(); });
  }
}

void BundleReference::Dispose() {
  // A second call throws in held() before it can touch the count.
  held().DecrementAndCleanup();
  request.reset();
}

AssetBundleRequest& BundleReference::held() const {
  if (!request) throw InvalidOperationException("Already disposed");
  return *request;
}

}  // namespace hfi::core::bundlemanager
