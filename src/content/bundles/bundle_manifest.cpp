/*
 * Looks up a bundle's listed and packaged copies by locale, builds the addresses of packaged
 * copies, and ties the fields of the manifest to their member names. Locales are stored as text
 * and parsed anew for each comparison. The lookups differ in how they treat a missing or a doubled
 * locale, so they are not interchangeable.
 */
#include "content/bundles/bundle_manifest.h"

#include <algorithm>

#include "foundation/util/enum_util.h"
#include "runtime/device/android_bridge.h"
#include "runtime/device/application.h"
#include "runtime/device/device.h"
#include "runtime/json/members.h"

namespace hfi::core::bundlemanager {
namespace {

using runtime::Format, runtime::InvalidOperationException, runtime::MemberList;
using LocaleId = TextLocalization::Locale;

}  // namespace

// On Android the assets lie inside the package file, hence an address that points into an archive.
// BundleDownload recognises packaged copies by this same prefix and cuts it off, so addresses must
// be built with it.
std::string PackagedBundleUrlPrefix() {
  if (runtime::Application::Platform() == runtime::RuntimePlatform::Android) {
    return "jar:file://" + runtime::Device::Current().Android().PackagePath().string() + "!/assets/";
  }
  return "file://" + runtime::Application::AssetsPath().string() + "/";
}

// The locale serves as both folder and start of the file name: bundle "hud" in en_US at version 3
// gives "en_US/en_US_hud_3.engine3d" after the prefix.
std::string PackagedBundleUrl(const std::string& bundle, const PrecachedPlatformVersioning& copy) {
  return PackagedBundleUrlPrefix() +
         Format("{0}/{0}_{1}_{2}.engine3d", copy.alt_locale, bundle, copy.alt_version);
}

LocaleId ListingPlatformVersioning::Locale() const { return Utils::EnumUtil::Parse<LocaleId>(locale); }

std::string ListingPlatformVersioning::ToString() const {
  return Format("platform {0}, locale{1}, version {2}, alt_version {3}", platform, locale, version,
                alt_version);
}

void ListingPlatformVersioning::Describe(MemberList& members) {
  members.Add("platform", platform)
      .Add("locale", locale)
      .Add("version", version)
      .Add("alt_version", alt_version)
      .Add("CRC", CRC);
}

LocaleId PrecachedPlatformVersioning::Alt_Locale() const {
  return Utils::EnumUtil::Parse<LocaleId>(alt_locale);
}

void PrecachedPlatformVersioning::Describe(MemberList& members) {
  members.Add("alt_locale", alt_locale).Add("alt_platform", alt_platform).Add("alt_version", alt_version);
}

void AssetBundleDescriptorV3::Asset::Describe(MemberList& members) { members.Add("name", name); }

// Counting goes through the whole list, so an unknown locale name throws even when it stands
// behind a match.
bool AssetBundleDescriptorV3::HasLocale(LocaleId locale) const {
  return std::ranges::count(versionings, locale, &ListingPlatformVersioning::Locale) > 0;
}

// Copies the names unparsed and in list order, so duplicates stay and an unknown name does not
// throw.
std::vector<std::string> AssetBundleDescriptorV3::GetLocales() const {
  std::vector<std::string> locales;
  std::ranges::transform(versionings, std::back_inserter(locales), &ListingPlatformVersioning::locale);
  return locales;
}

// The count comes first so that the search at the end is sure to find an entry. The reference
// points into versionings and must not outlive a change to that list.
const ListingPlatformVersioning& AssetBundleDescriptorV3::GetListingPlatformVersioning(
    LocaleId locale) const {
  const auto count = std::ranges::count(versionings, locale, &ListingPlatformVersioning::Locale);
  if (count != 1) {
    throw InvalidOperationException(Format("Bundle {0} has {1} listings for {2}.", name, count, locale));
  }
  return *std::ranges::find(versionings, locale, &ListingPlatformVersioning::Locale);
}

const PrecachedPlatformVersioning* AssetBundleDescriptorV3::GetPrecachedPlatformVersioning(
    LocaleId locale) const {
  const auto count = std::ranges::count(precached, locale, &PrecachedPlatformVersioning::Alt_Locale);
  if (count == 0) return nullptr;
  if (count > 1) {
    throw InvalidOperationException(
        Format("Bundle {0} has {1} packaged copies for {2}.", name, count, locale));
  }
  return &*std::ranges::find(precached, locale, &PrecachedPlatformVersioning::Alt_Locale);
}

// Unlike GetPrecachedPlatformVersioning this accepts duplicates, and it stops parsing at the first
// match. The -1 is lower than any listed version from 0 up, so ManifestBundleManager then turns to
// the server.
int AssetBundleDescriptorV3::GetAltVersionForLocale(LocaleId locale) const {
  const auto found = std::ranges::find(precached, locale, &PrecachedPlatformVersioning::Alt_Locale);
  return found == precached.end() ? -1 : found->alt_version;
}

void AssetBundleDescriptorV3::Describe(MemberList& members) {
  members.Add("name", name)
      .Add("assets", assets)
      .Add("versionings", versionings)
      .Add("precached", precached)
      .Add("timesensitive", timesensitive);
}

void AssetBundleManifestV3::Describe(MemberList& members) {
  members.Add("platform", platform)
      .Add("bundles", bundles)
      .Add("preloadBundles", preloadBundles)
      .Add("version", version)
      .Add("forceloadBundles", forceloadBundles);
}

}  // namespace hfi::core::bundlemanager
