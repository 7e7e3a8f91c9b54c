/*
 * Packs small bundles in memory and opens them again, to settle how entries are looked up, which
 * archives are turned away and what the cache keeps. Pack makes the bytes, and FromBytes hands
 * back either a bundle or an error text. BundleCache puts the same bytes under an address and a
 * version.
 */
#include "runtime/assets/content_bundle.h"

#include "runtime/assets/image_codec.h"
#include "support/runtime_test.h"

namespace runtime {
namespace {

using ::testing::HasSubstr;

using ContentBundleTest = RuntimeTest;

TEST_F(ContentBundleTest, EntriesAreFoundByPathOrName) {
  const auto [bundle, error] = ContentBundle::FromBytes(
      ContentBundle::Pack({{"texts/en_US.txt", "hello"}, {"art/Moon.png", EncodePng(Texture(3, 2))}}));
  ASSERT_TRUE(bundle) << error;

  // Folder, extension and letter case may each be missing or differ; "EN_us" does all three at
  // once.
  for (const char* name : {"texts/en_US.txt", "texts/en_US", "en_US.txt", "EN_us"}) {
    EXPECT_EQ(bundle->LoadText(name), "hello") << name;
  }
  // Only the whole name counts, so the beginning of "en_US" finds nothing.
  EXPECT_FALSE(bundle->LoadText("en"));
  EXPECT_EQ(bundle->LoadAllTexts().size(), 1U);

  // The sprite is held across Unload: it must outlive the bundle that it came from.
  const SpritePtr moon = bundle->LoadSprite("moon");
  bundle->Unload();
  EXPECT_EQ(moon->Name(), "Moon");
  EXPECT_FALSE(bundle->Contains("moon"));
}

TEST_F(ContentBundleTest, EntriesOutsideTheBundleAreRefused) {
  for (const char* name : {"../x", "a/../../x", "/etc/x", "..\\x", "C:x"}) {
    // The harmless entry shows that one bad name sinks the whole bundle.
    const BundleResult result = ContentBundle::FromBytes(ContentBundle::Pack({{"fine", "1"}, {name, "2"}}));
    EXPECT_FALSE(result.bundle) << name;
    EXPECT_THAT(result.error, HasSubstr(name));
  }
}

TEST_F(ContentBundleTest, DamageIsRefused) {
  const std::string zip = ContentBundle::Pack({{"a.txt", "Qx7"}});
  std::string flipped = zip;
  // Skips the five letters of the name and one byte more, so the name and the length stay right
  // and just what follows is altered.
  flipped[flipped.find("a.txt") + 6] ^= 1;

  // A zip ends with its directory, so losing nine bytes at the end damages what a reader looks for
  // first.
  for (const std::string& bytes :
       {std::string(), std::string("junk"), zip.substr(0, zip.size() - 9), flipped}) {
    EXPECT_FALSE(ContentBundle::FromBytes(bytes).bundle);
  }
  EXPECT_FALSE(ContentBundle::FromBytes(zip, ContentBundle::Crc(zip) + 1).bundle);
  EXPECT_TRUE(ContentBundle::FromBytes(zip, ContentBundle::Crc(zip)).bundle);
}

TEST_F(ContentBundleTest, TheCacheKeepsTheLastSoundVersionOfAnAddress) {
  const std::string url = "https://example.test/../assets";
  BundleCache::Store(url, "1", ContentBundle::Pack({{"a", "old"}}));
  BundleCache::Store(url, "2", ContentBundle::Pack({{"a", "new"}}));
  // Version 2 has replaced version 1, but a failed version 3 must leave version 2 in place.
  EXPECT_FALSE(BundleCache::Store(url, "3", "junk").bundle);

  EXPECT_FALSE(BundleCache::Contains(url, "1"));
  EXPECT_FALSE(BundleCache::Contains(url, "3"));
  EXPECT_EQ(BundleCache::Load(url, "2").bundle->LoadText("a"), "new");
}

}  // namespace
}  // namespace runtime
