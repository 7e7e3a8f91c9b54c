/*
 * Loads assets by name from a temporary folder and from registered makers, and checks what is
 * cached, reported and let go. Ship writes files where the device looks for its assets, and the
 * Resources functions then find them by a path without an extension. The log is part of the
 * expectations, since a failed load must leave exactly one message.
 */
#include "runtime/assets/resources.h"

#include "runtime/assets/image_codec.h"
#include "runtime/device/files.h"
#include "support/runtime_test.h"

namespace runtime {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The assets lie one level below the test's own folder. That leaves room beside them for files
// that a lookup must not reach.
class ResourcesTest : public RuntimeTest {
 protected:
  ResourcesTest() { device->folders.assets = folder.Path() / "assets"; }

  void Ship(const std::string& path, std::string_view contents) {
    const auto file = device->folders.assets / path;
    // The path may name folders that do not exist yet, and they have to be there before the file
    // is written.
    std::filesystem::create_directories(file.parent_path());
    ReplaceFile(file, contents);
  }

  const std::string png = EncodePng(Texture(2, 2));
};

TEST_F(ResourcesTest, ABadImageIsReportedOnceByName) {
  Ship("art/broken.png", "junk");
  // The second attempt must add nothing to the log. FindSprite stays silent about a missing
  // picture, where LoadSprite reports it.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(Resources::LoadSprite("art/broken"));
    EXPECT_FALSE(Resources::LoadSprite("art/absent"));
    EXPECT_FALSE(Resources::FindSprite("art/optional"));
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("art/broken.png"), HasSubstr("art/absent")));
}

TEST_F(ResourcesTest, PathsCannotLeaveTheAssets) {
  // The three bytes in front are a UTF-8 byte order mark, which must not show up in the text.
  Ship("notes.txt", "\xEF\xBB\xBFinside");
  Ship("../secret.txt", "outside");

  EXPECT_EQ(Resources::LoadText("notes"), "inside");
  EXPECT_FALSE(Resources::LoadText("../secret"));
  // An absolute path needs its own case, because joining one to a folder with std::filesystem
  // drops the folder.
  EXPECT_FALSE(Resources::LoadText((folder.Path() / "secret").string()));
}

TEST_F(ResourcesTest, AFolderIsASheet) {
  // Shipped in reverse, so "one" is first by name and not by age when the empty name asks for the
  // first sprite.
  Ship("dice/two.png", png);
  Ship("dice/one.png", png);

  EXPECT_EQ(Resources::FindSubSprite("dice", "")->Name(), "one");
  EXPECT_EQ(Resources::FindSubSprite("dice", "two"), Resources::LoadSprite("dice/two"));
  // A single picture acts as a sheet that holds just itself.
  EXPECT_EQ(Resources::FindSubSprite("dice/one", "")->Name(), "one");
  EXPECT_FALSE(Resources::FindSubSprite("dice", "three"));
}

TEST_F(ResourcesTest, OnlyUnusedPicturesAreUnloaded) {
  Ship("kept.png", png);
  Ship("dropped.png", png);
  const SpritePtr kept = Resources::LoadSprite("kept");
  // A weak pointer watches the sprite without counting as a user of it.
  const std::weak_ptr<Sprite> dropped = Resources::LoadSprite("dropped");

  const auto unloading = Resources::UnloadUnused();
  // The work is left to the following frames, so nothing may be finished yet.
  EXPECT_FALSE(unloading->IsDone());
  RunFrames();

  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(Resources::LoadSprite("kept"), kept);
}

TEST_F(ResourcesTest, TemplatesAndDataKeepTheirIdentity) {
  Resources::RegisterTemplate("ui/Row",
                              [](SceneObject& parent) -> SceneObject& { return parent.CreateChild("Row"); });
  Resources::RegisterAsset<int>("answer", [] { return std::make_shared<int>(7); });

  const auto request = Resources::LoadAsync<SceneObject>("ui/Row");
  ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));

  EXPECT_EQ(request->Result()->Name(), "Row");
  EXPECT_EQ(request->Result(), Resources::LoadTemplate("ui/Row"));
  EXPECT_EQ(*Resources::Load<int>("answer"), 7);
  EXPECT_EQ(Resources::Load<int>("answer"), Resources::Load<int>("answer"));
  // The type belongs to the lookup: an asset registered as int is not found as float.
  EXPECT_FALSE(Resources::Load<float>("answer"));
}

}  // namespace
}  // namespace runtime
