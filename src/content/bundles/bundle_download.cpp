/*
 * Obtains a bundle in one of three ways, tried in order: from the cache, from a packaged file, or
 * over the web. The last two hand their bytes to store, so these too reach the caller by way of
 * the cache. Only the web path sets transfer, and Progress and ErrorCode go by that.
 */
#include "content/bundles/bundle_download.h"

#include <algorithm>

#include "content/bundles/bundle_error_codes.h"
#include "content/bundles/bundle_manifest.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"

namespace hfi::core::bundlemanager {

namespace BundleCache = runtime::BundleCache;
using networking::commands::HfiWebRequestCommand, networking::commands::WebRequestOptions;
using runtime::BundleResult;

bool BundleDownload::IsCached(const std::string& url, std::uint32_t version) {
  return BundleCache::Contains(url, std::to_string(version));
}

float BundleDownload::Progress() const {
  if (Completed()) return 1;
  return transfer ? transfer->DownloadProgress() : 0;
}

// A failure before any transfer, such as an unreadable packaged file, also gives the code for no
// response. After a transfer the code comes from its response, even when the download succeeded
// and storing failed.
int BundleDownload::ErrorCode() const {
  if (!transfer || !transfer->Completed()) return AssetBundleErrorCodes::BUNDLE_DOWNLOAD_NO_RESPONSE;
  return AssetBundleErrorCodes::Get_BUNDLE_DOWNLOAD_ERROR(transfer->Response());
}

Routine BundleDownload::execute() {
  // Even a failure takes a frame, so that a caller's retries never hold one up.
  co_yield NextFrame();

  result = BundleCache::Load(url, std::to_string(version), crc);
  if (result.bundle) co_return;

  if (const std::string prefix = PackagedBundleUrlPrefix(); url.starts_with(prefix)) {
    result = readPackaged(url.substr(prefix.size()));
    co_return;
  }

  transfer = Make<HfiWebRequestCommand>(url, WebRequestOptions{.timeout = 0});
  co_yield StepThrough(transfer);
  const auto& response = transfer->Response();
  result = response.Success() ? store(*response.Data)
                              : BundleResult{.error = response.ErrorMessage.value_or("The download failed.")};
}

// An absolute path would replace the assets folder when joined to it, and a ".." step could climb
// out of it, so both are refused, even "a/../b", which would stay inside.
BundleResult BundleDownload::readPackaged(const std::filesystem::path& relative) const {
  // The path holds a bundle's name, which came from a server.
  const bool isInside = relative.is_relative() && std::ranges::find(relative, "..") == relative.end();
  const auto zip =
      isInside ? runtime::TryReadFile(runtime::Application::AssetsPath() / relative) : std::nullopt;
  return zip ? store(*zip) : BundleResult{.error = "The packaged bundle cannot be read."};
}

BundleResult BundleDownload::store(std::string_view zip) const {
  return BundleCache::Store(url, std::to_string(version), zip, crc);
}

}  // namespace hfi::core::bundlemanager
