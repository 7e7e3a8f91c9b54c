#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/localization/locale.h"

namespace runtime {
class MemberList;
}

// Wherever a locale's name is compared with a locale, one that is unknown throws an ArgumentException.
namespace hfi::core::bundlemanager {

/// One copy of a bundle on the content server.
struct ListingPlatformVersioning {
  TextLocalization::Locale Locale() const;
  std::string ToString() const;
  void Describe(runtime::MemberList& members);

  std::string platform;
  std::string locale;
  int version = 0;
  int alt_version = -1;
  std::uint32_t CRC = 0;
};

/// One copy of a bundle that ships with the app.
struct PrecachedPlatformVersioning {
  TextLocalization::Locale Alt_Locale() const;
  void Describe(runtime::MemberList& members);

  std::string alt_locale;
  std::string alt_platform;
  int alt_version = 0;
};

class IAssetBundle {
 public:
  virtual ~IAssetBundle() = default;
  virtual const std::string& Name() const = 0;
  virtual const std::vector<ListingPlatformVersioning>& Versionings() const = 0;
};

/// What the manifest says of one bundle.
class AssetBundleDescriptorV3 : public IAssetBundle {
 public:
  struct Asset {
    void Describe(runtime::MemberList& members);

    std::string name;
  };

  const std::string& Name() const override { return name; }
  const std::vector<ListingPlatformVersioning>& Versionings() const override { return versionings; }

  bool HasLocale(TextLocalization::Locale locale) const;
  std::vector<std::string> GetLocales() const;
  /// Throws InvalidOperationException unless there is exactly one.
  const ListingPlatformVersioning& GetListingPlatformVersioning(TextLocalization::Locale locale) const;
  /// Null when there is none; throws InvalidOperationException when there are several.
  const PrecachedPlatformVersioning* GetPrecachedPlatformVersioning(TextLocalization::Locale locale) const;
  /// That of the first packaged copy, or -1.
  int GetAltVersionForLocale(TextLocalization::Locale locale) const;

  void Describe(runtime::MemberList& members);

  std::string name;
  std::vector<Asset> assets;
  std::vector<ListingPlatformVersioning> versionings;
  std::vector<PrecachedPlatformVersioning> precached;
  /// Above 0 the bundle is force-loaded, the higher the sooner.
  std::int64_t timesensitive = 0;

  // The rest is no part of the document.

  /// The path of the listed copy, below the platform's folder on the server.
  std::string pathMap;
  /// The address of the packaged copy. Empty when the bundle has none at all, absent when none fits.
  std::optional<std::string> alt_pathMap = "";
  /// The locale for which it was last registered.
  TextLocalization::Locale Locale = TextLocalization::Locale::en_US;
};

/// The list of all bundles.
struct AssetBundleManifestV3 {
  void Describe(runtime::MemberList& members);

  std::string platform;
  std::vector<AssetBundleDescriptorV3> bundles;
  std::vector<std::string> preloadBundles;
  int version = 0;
  std::vector<std::string> forceloadBundles;
};

/// How the address of every packaged copy begins; the rest is a path below the assets folder.
std::string PackagedBundleUrlPrefix();
/// The address of a packaged copy of a bundle.
std::string PackagedBundleUrl(const std::string& bundle, const PrecachedPlatformVersioning& copy);

}  // namespace hfi::core::bundlemanager
