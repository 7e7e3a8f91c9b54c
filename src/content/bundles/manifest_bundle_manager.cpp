/*
 * Indexes the manifest's bundles and their assets, and makes or shares the requests that load
 * them. An asset name leads to its bundle's name, that to the descriptor, and the descriptor to
 * the one request kept for the bundle. Removing a failed request records its address, and this
 * record steers the next request away from a broken packaged copy and to the server.
 */
#include "content/bundles/manifest_bundle_manager.h"

#include <algorithm>

#include "runtime/core/format.h"

namespace hfi::core::bundlemanager {

std::vector<std::string> ManifestBundleManager::GetLocales(const std::string& bundleName) const {
  const AssetBundleDescriptorV3* bundle = GetDescriptorForBundle(bundleName);
  return bundle ? bundle->GetLocales() : std::vector<std::string>();
}

std::vector<std::string> ManifestBundleManager::AssetsInBundle(const std::string& bundleName) const {
  std::vector<std::string> names;
  if (const AssetBundleDescriptorV3* bundle = GetDescriptorForBundle(bundleName)) {
    std::ranges::transform(bundle->assets, std::back_inserter(names), &AssetBundleDescriptorV3::Asset::name);
  }
  return names;
}

bool ManifestBundleManager::DoesBundleExitsInManifest(const std::string& bundleName) const {
  return bundles.contains(bundleName);
}

bool ManifestBundleManager::DoesAssetExistInManifest(const std::string& name) const {
  return bundleOfAsset.contains(name);
}

std::vector<std::string> ManifestBundleManager::getAllBundleNames() const {
  std::vector<std::string> names;
  std::ranges::transform(bundles, std::back_inserter(names), [](const auto& entry) { return entry.first; });
  return names;
}

// An exact name wins over a partial one: with "hud" and "hud_big", "hud" gives itself and "big"
// gives "hud_big". Among several partial matches the first in the map's order is taken. An empty
// part is contained in any name.
std::string ManifestBundleManager::GetFullBundleName(const std::string& namePart) const {
  if (bundles.contains(namePart)) return namePart;
  const auto found = std::ranges::find_if(
      bundles, [&](const auto& entry) { return entry.first.find(namePart) != std::string::npos; });
  return found == bundles.end() ? "" : found->first;
}

// The pointer leads into the map, so it must not be kept across clear.
const AssetBundleDescriptorV3* ManifestBundleManager::GetDescriptorForBundle(
    const std::string& bundleName) const {
  const auto found = bundles.find(bundleName);
  return found == bundles.end() ? nullptr : &found->second;
}

// Registering a name again replaces its descriptor. An asset that two bundles claim belongs to the
// one registered last.
void ManifestBundleManager::setBundle(const AssetBundleDescriptorV3& descriptor) {
  bundles.insert_or_assign(descriptor.name, descriptor);
  for (const AssetBundleDescriptorV3::Asset& asset : descriptor.assets) {
    bundleOfAsset.insert_or_assign(asset.name, descriptor.name);
  }
}

// Forgetting the failed addresses gives packaged copies another chance.
void ManifestBundleManager::clear() {
  bundles.clear();
  bundleOfAsset.clear();
  failedUrls.clear();
  Reset();
}

RequestPtr ManifestBundleManager::RequestAsset(const std::string& name, CleanupHandler handler) {
  const auto found = bundleOfAsset.find(name);
  if (found == bundleOfAsset.end()) return nullptr;
  return RequestManifestBundle(GetDescriptorForBundle(found->second), std::move(handler));
}

// The key serves only for its name; the request is built from the descriptor registered here.
RequestPtr ManifestBundleManager::RequestManifestBundle(const IAssetBundle* descriptorKey,
                                                        CleanupHandler handler) {
  const AssetBundleDescriptorV3* bundle =
      descriptorKey ? GetDescriptorForBundle(descriptorKey->Name()) : nullptr;
  if (!bundle) return nullptr;

  // A shared request keeps the handler it was made with, and the one passed now is dropped.
  if (const auto shared = requests->find(bundle->name); shared != requests->end()) {
    shared->second->IncrementRefCount();
    return shared->second;
  }
  // makeRequest runs before the insertion, so if it throws for a missing or doubled listing, the
  // map is unchanged.
  return requests->emplace(bundle->name, makeRequest(*bundle, std::move(handler))).first->second;
}

RequestPtr ManifestBundleManager::makeRequest(const AssetBundleDescriptorV3& bundle,
                                              CleanupHandler handler) const {
  const ListingPlatformVersioning& listing = bundle.GetListingPlatformVersioning(bundle.Locale);
  const int packagedVersion = bundle.GetAltVersionForLocale(bundle.Locale);
  const std::string packagedUrl = bundle.alt_pathMap.value_or("");
  // The packaged copy wins when it is no older than the listed one: packaged 7 against listed 7
  // stays local, against listed 8 goes to the server. A copy whose address has failed is passed
  // over.
  if (packagedVersion >= listing.version && !packagedUrl.empty() && !failedUrls.contains(packagedUrl)) {
    // The manifest gives no checksum for packaged copies, so the check is turned off with 0.
    return std::make_shared<AssetBundleRequest>(packagedUrl, packagedVersion, /*crc=*/0, std::move(handler));
  }

  std::string url = AssetURL();
  // The base address may end with a slash or not; either way exactly one is placed before the
  // platform's folder.
  url += runtime::Format("{0}{1}/{2}", url.ends_with('/') ? "" : "/", platformFolder, bundle.pathMap);
  if (UseVersionedAssetNames()) {
    url += "?v=" + std::to_string(listing.version);
  }
  return std::make_shared<AssetBundleRequest>(url, listing.version, listing.CRC, std::move(handler));
}

// Requests are keyed by bundle name, so the address has to be searched for.
void ManifestBundleManager::RemoveRequest(const std::string& url) {
  const auto found =
      std::ranges::find_if(*requests, [&](const auto& entry) { return entry.second->Url() == url; });
  if (found == requests->end()) return;

  // The late release of a failed request must not remove the one that has since taken its place.
  const AssetBundleRequest& request = *found->second;
  // A failed request leaves the map even while others hold it, so that the next caller gets a new
  // one; the holders keep theirs through the shared pointer. One without an error stays until its
  // count is down to 0.
  if (!request.Error.empty()) {
    failedUrls.insert(url);
  } else if (request.refCount > 0) {
    return;
  }
  requests->erase(found);
}

}  // namespace hfi::core::bundlemanager
