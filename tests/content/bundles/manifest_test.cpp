/*
 * Feeds manifests in JSON to the bundle manager and checks which version, path and packaged copy
 * it picks for the current locale, which bundles it loads ahead, and which manifests it refuses.
 */
#include "content/bundles/bundle_error_codes.h"
#include "content/bundles/bundle_test.h"
#include "runtime/json/json.h"
#include "storage/localization/text_localization.h"

namespace {

using namespace hfi::core::bundlemanager;
using testing::ElementsAre;
using TextLocalization::Locale;

// The bundles differ where the choice of locale matters: "ui" exists in two languages, "loc_texts"
// in English with a packaged copy for French, and "songs" in French alone. The checksum 4000000000
// is above 2147483647, the largest signed 32-bit number, so it has to be read as unsigned.
constexpr const char* kManifest = R"({
  "version": 12, "preloadBundles": ["ui"], "forceloadBundles": ["loc_texts"],
  "bundles": [
    {"name": "ui", "timesensitive": 5, "assets": [{"name": "frame"}],
     "versionings": [{"locale": "en_US", "version": 2}, {"locale": "de_DE", "version": 3, "CRC": 4000000000}],
     "precached": [{"alt_locale": "en_US", "alt_version": 2}, {"alt_locale": "de_DE", "alt_version": 3}]},
    {"name": "loc_texts", "versionings": [{"locale": "en_US"}], "precached": [{"alt_locale": "fr_FR"}]},
    {"name": "songs", "timesensitive": 9, "versionings": [{"locale": "fr_FR"}]}
  ]})";

class ManifestTest : public BundleTest {
 protected:
  void Cache(Locale locale, std::string_view text = kManifest) {
    // The locale is set first because the manager chooses each bundle's version while it takes the
    // manifest in.
    TextLocalization::SetCurrentLocale(locale);
    manager->cacheManifest(*runtime::ReadJson<AssetBundleManifestV3>(text, runtime::JsonDialect::Wire), true);
  }

  // Dereferences the result unchecked, so the bundle has to exist for the current locale.
  const Descriptor& Bundle(const std::string& name) { return *manager->GetDescriptorForBundle(name); }
};

TEST_F(ManifestTest, EachBundleTakesTheCurrentLocaleOrElseEnglish) {
  Cache(Locale::de_DE);
  EXPECT_EQ(Bundle("ui").Locale, Locale::de_DE);
  EXPECT_EQ(Bundle("ui").pathMap, "de_DE/ui.engine3d");
  EXPECT_EQ(Bundle("ui").alt_pathMap,
            "file://" + device->folders.assets.string() + "/de_DE/de_DE_ui_3.engine3d");
  EXPECT_EQ(Bundle("ui").GetListingPlatformVersioning(Locale::de_DE).CRC, 4000000000U);
  EXPECT_EQ(Bundle("loc_texts").Locale, Locale::en_US);
  EXPECT_EQ(Bundle("loc_texts").pathMap, "en_US/loc_texts.engine3d");
  // The packaged copy is French but the chosen version is English, so there is no path to it.
  EXPECT_EQ(Bundle("loc_texts").alt_pathMap, std::nullopt);
  EXPECT_FALSE(manager->DoesBundleExitsInManifest("songs"));

  device->PlayAndroid();
  device->android.packagePath = "/apps/lodge.apk";
  // "ui" has no French version, so it falls back to English and to version 2, and the path now
  // leads into the Android package.
  Cache(Locale::fr_FR);
  EXPECT_EQ(Bundle("ui").alt_pathMap, "jar:file:///apps/lodge.apk!/assets/en_US/en_US_ui_2.engine3d");
  EXPECT_EQ(Bundle("songs").GetAltVersionForLocale(Locale::fr_FR), -1);
}

TEST_F(ManifestTest, SaysWhatToLoadAheadAndInWhichOrder) {
  Cache(Locale::en_US);
  EXPECT_EQ(manager->ManifestVersion(), 12);
  EXPECT_THAT(manager->PreloadBundles(), ElementsAre("ui", "loc_texts"));
  // Time-sensitive bundles come first, the highest number ahead (9, then 5), followed by the
  // listed ones. "songs" is named although it has no English version.
  EXPECT_THAT(manager->ForceLoadBundles(), ElementsAre("songs", "ui", "loc_texts"));

  manager->ResetCurrentLocaleDescriptor();
  EXPECT_FALSE(manager->Initialized());
  EXPECT_FALSE(manager->DoesAssetExistInManifest("frame"));
}

TEST_F(ManifestTest, AFaultyOneIsNotTakenIn) {
  // Locale names are case-sensitive, so "en_us" is rejected; so are two packaged copies for one
  // locale. Neither attempt leaves the manager initialized.
  EXPECT_THROW(Cache(Locale::en_US, R"({"bundles": [{"versionings": [{"locale": "en_us"}]}]})"),
               ArgumentException);
  EXPECT_THROW(Cache(Locale::de_DE,
                     R"({"bundles": [{"precached": [{"alt_locale": "en_US"}, {"alt_locale": "en_US"}]}]})"),
               InvalidOperationException);
  EXPECT_FALSE(manager->Initialized());
}

TEST(BundleErrorCodesTest, TellAnErrorPageFromSilence) {
  // The HTTP status is added to a base number: 1900000 + 404 = 1900404.
  EXPECT_EQ(AssetBundleErrorCodes::Get_BUNDLE_DOWNLOAD_ERROR({.Data = "Not found", .Code = 404}), 1900404);
  EXPECT_EQ(AssetBundleErrorCodes::Get_BUNDLE_DOWNLOAD_ERROR({.Data = ""}), 3700030);
}

}  // namespace
