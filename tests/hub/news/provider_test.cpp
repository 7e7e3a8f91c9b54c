/*
 * Follows the news tiles from the server's answer, or a session message, to the provider's two
 * lists, the full one and the one for the prompt, and to the picture files on disk. Most tests
 * load a small feed and compare one text line per tile. Others load the hub repeatedly to see what
 * the picture cache keeps, fetches and deletes between runs. The hashes are pinned to fixed
 * numbers because stored records of seen tiles depend on them.
 */
#include <filesystem>

#include "engine/files/hfi_file_io.h"
#include "hub/news/image_cache.h"
#include "hub/news/news_test.h"
#include "hub/news/process_predicate.h"
#include "runtime/assets/resources.h"
#include "runtime/device/files.h"

namespace {

using namespace hfi::core::quillBytes;
using feed::Bundle;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;
namespace JSON = Tessel::json::JSON;

// Turns each tile into "ID:type:layout:image", so that a whole list can be compared at once. The
// base data must be present; a tile without a picture, or of an unsupported type, leaves that part
// empty.
template <class TileList>
std::vector<std::string> Describe(const TileList& tiles) {
  std::vector<std::string> lines;
  for (const TilePtr& tile : tiles) {
    const auto base = tile->GetOne<QuillByteTileBaseData>();
    const auto image = tile->TryGetOne<TextBundleImageData>();
    lines.push_back(base->ID + ":" + TypeOfTile(*tile) + ":" + base->Layout + ":" +
                    (image ? image->ImageLocalizedText() : ""));
  }
  return lines;
}

class NewsProviderTest : public NewsTest {
 protected:
  static std::vector<std::string> CachedFiles() {
    namespace files = hfi::core::fileio::HFIFileIO;
    std::vector<std::string> names;
    for (const std::string& path : files::Directory::EnumerateFiles(News().ImageDirectoryPath())) {
      names.push_back(files::Path::GetFileName(path));
    }
    return names;
  }

  // Counts by the beginning of the path, so "/images/" covers the pictures together and
  // "/images/pictures/a" those that start with "a".
  long Requests(const std::string& start) {
    return std::ranges::count_if(peer.Requests(),
                                 [&](const auto& request) { return request.target.starts_with(start); });
  }
};

TEST_F(NewsProviderTest, HashesMatchWhatEarlierRunsStored) {
  // For empty text both running values are still at 5381, and 5381 + 5381 * 1566083941 leaves
  // 371857150 in 32 bits.
  EXPECT_EQ(data::StringHash(""), 371857150);
  EXPECT_EQ(data::StringHash("abc"), 1099313834);
  // The length is passed so that the string really holds the zero and the "d" after it. Hashing
  // stops at the zero, hence the same value as for "abc".
  EXPECT_EQ(data::StringHash(std::string("abc\0d", 5)), 1099313834);
  // U+1F3B2 counts as the two units D83C and DFB2.
  EXPECT_EQ(static_cast<std::uint32_t>(data::StringHash("🎲")),
            ((5381U * 33) ^ 0xD83CU) + ((5381U * 33) ^ 0xDFB2U) * 1566083941U);

  // The number is the hash of "abc", 1099313834, XORed with twice itself in 32 bits. Without the
  // internal name, the hash of the ID is left as it is.
  EXPECT_EQ(QuillByteTileBaseData("abc", "abc", "", 0).GetTileHash(), -1031120898);
  EXPECT_EQ(QuillByteTileBaseData("abc", std::nullopt, "", 0).GetTileHash(), 1099313834);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("internal name is null")));
}

TEST_F(NewsProviderTest, BuildsTheFirstAlertThenTheOtherTilesAndLaysOutThreeForThePrompt) {
  Provider& news = LoadNews({
      feed::News("a", {{"mainImageVertical", Bundle("tall")}}, {{"layout", "Large"}}),
      feed::Alert("first"),
      feed::Tile("shop", {{"typeName", "store"}}),
      feed::News("b", {{"typeName", "NEWS"}, {"mainImageRectangle", Bundle("square")}}),
      feed::Alert("second"),
      feed::News("c", nlohmann::json::object(), {{"layout", "large"}}),
      feed::News("d"),
  });

  // The first alert moves to the front and the second is dropped; the rest keep their order. The
  // shop tile stays in the list but has no type, "NEWS" is read as "News", and the layout "large"
  // makes a Rectangle where "Large" does not.
  EXPECT_THAT(Describe(news.QuillBytesData()),
              ElementsAre("first:Alert:Horizontal:", "a:News:Horizontal:pictures/a.svg",
                          "shop::Horizontal:", "b:News:Horizontal:pictures/b.svg",
                          "c:News:Rectangle:", "d:News:Horizontal:pictures/d.svg"));
  // The prompt takes the first three news tiles, passing over the alert and the shop. The first is
  // laid out Vertical and the other two Rectangle, each with the picture for that shape; "c" has
  // none, so its last part is empty.
  EXPECT_THAT(Describe(news.QuillBytesPromptData()),
              ElementsAre("a:News:Vertical:tall", "b:News:Rectangle:square", "c:News:Rectangle:"));
  EXPECT_TRUE(news.HasValidPromptData());
  EXPECT_TRUE(log.Contains("Store Product Tiles currently not supported"));

  // Processing the full list by hand adds to the prompt's tiles instead of replacing them: the
  // alert lands at index 3, behind the three already there, and the prompt's data stops being
  // valid.
  news.processTilePredicateForPromptData(news.QuillBytesData());
  EXPECT_EQ(Describe(news.QuillBytesPromptData()).at(3), "first:Alert:Horizontal:");
  EXPECT_FALSE(news.HasValidPromptData());
}

TEST_F(NewsProviderTest, TilesThatLackSomethingAreSkipped) {
  // An image or text entry that is present but has no bundle, which is a different case from an
  // entry that is null.
  const nlohmann::json noTable = {{"bundle", nullptr}, {"token", "x"}};
  Provider& news = LoadNews({
      {{"id", "bare"}},
      feed::News("untyped", nlohmann::json::object(), {{"tileType", nullptr}}),
      feed::News("nameless", {{"typeName", nullptr}}),
      feed::News("untitled", {{"mainTitle", nullptr}}),
      feed::News("unillustrated", {{"subPageImage", nullptr}}),
      feed::News("tableless", {{"mainImageHorizontal", noTable}}),
      feed::Alert("broken", {{"subPageTitle", noTable}}),
      feed::Alert("sound"),
      feed::News("marked", {{"featuredImage", noTable}}),
  });

  // Stops the test if the list differs, since the next line takes the element at index 1.
  ASSERT_THAT(Describe(news.QuillBytesData()),
              ElementsAre("sound:Alert:Horizontal:", "marked:News:Horizontal:pictures/marked.svg"));
  const DataComposition& marked = *news.QuillBytesData()[1];
  // An unusable featured image still marks the story as featured; only the picture is left out.
  // The same defect in the main horizontal image costs "tableless" its place.
  EXPECT_TRUE(marked.GetOne<QuillByteTileNewsSubpageData>()->featured);
  EXPECT_FALSE(marked.GetOne<QuillByteMultiImageData>()->Find("Featured"));
  EXPECT_TRUE(log.Contains("\"untitled\": it has no mainTitle"));
}

TEST_F(NewsProviderTest, AFailedRequestIsNotRepeated) {
  // The four ways to fail are an error status, a body that is not JSON, JSON without the expected
  // content, and a connection that drops.
  const std::vector<services::Response> answers = {
      {.status = 500}, {.body = "<html>"}, {.body = "{}"}, {.delivery = services::Delivery::Dropped}};
  for (const services::Response& answer : answers) {
    peer.Answer("/get", answer);
    LoadAndConnect();
    ASSERT_TRUE(RunUntil([] { return News().HasGivenUp(); }));
    // The count is taken after the provider has given up, so a request made during the following
    // second would show as a difference.
    const long asked = Requests("/get");
    RunSeconds(1);
    EXPECT_EQ(Requests("/get"), asked);
    EXPECT_FALSE(News().Initialized());
  }
}

TEST_F(NewsProviderTest, TilesCanArriveThroughTheSession) {
  auto& news = SpawnService<Provider>();
  // Must be set before the first frames run, or the provider would ask the server when it starts.
  news.requestOnStart = false;
  RunFrames();

  const auto message = JSON::Deserialize<messages::QuillBytesFound>(
      R"({"name": "QuillBytesFound", "value": )" + feed::Body({feed::Alert("pushed")}) + "}");
  hfi::core::session::SessionProvider::Find().DispatchOfflineMessage(message, /*sanitize=*/true);
  ASSERT_TRUE(RunUntil([&] { return news.Initialized(); }));
  EXPECT_THAT(Describe(news.QuillBytesData()), ElementsAre("pushed:Alert:Horizontal:"));
  // The tiles came with the message alone; the server was never asked.
  EXPECT_THAT(peer.Requests(), IsEmpty());
}

TEST_F(NewsProviderTest, TheCacheFetchesWhatIsMissingAndDeletesOnlyItsOwnLeftovers) {
  const std::string folder =
      LoadNews({feed::News("a"), feed::News("b"), feed::News("c")}).ImageDirectoryPath();
  EXPECT_EQ(Requests("/images/"), 3);
  // The slash in "pictures/a.svg" becomes a dash in the file name. This comma-separated record
  // tells a later run which files the cache wrote itself.
  EXPECT_EQ(Prefs().CurrentDownloadedQuillByteImages.Get(), "pictures-a.svg,pictures-b.svg,pictures-c.svg");

  // "stranger" lies in the folder but is not in the record; "../outside" is put into the record
  // but lies outside the folder. Neither may be deleted.
  runtime::ReplaceFile(folder + "/stranger", "x");
  runtime::ReplaceFile(folder + "/../outside", "x");
  Prefs().CurrentDownloadedQuillByteImages.Set(Prefs().CurrentDownloadedQuillByteImages.Get() +
                                               ",../outside");
  std::filesystem::remove(folder + "/pictures-b.svg");
  LoadNews({feed::News("a"), feed::News("b")});
  // In the second run "a" is still on disk and is not fetched again, while "b", whose file was
  // removed, is fetched a second time. "c" is in the record but no longer in the news, so its file
  // goes.
  EXPECT_EQ(Requests("/images/pictures/a"), 1);
  EXPECT_EQ(Requests("/images/pictures/b"), 2);
  EXPECT_THAT(CachedFiles(), ElementsAre("pictures-a.svg", "pictures-b.svg", "stranger"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/../outside"));
}

TEST_F(NewsProviderTest, AShippedPictureIsNotDownloaded) {
  // The three bundles below share the token "t". These two sprites spare the horizontal and the
  // subpage picture a download, which leaves "three", the vertical one, as the only file.
  for (const char* name : {"t_cardimages_png_Tile_Horizontal", "t_cardimages_png_Default"}) {
    runtime::Resources::RegisterSprite(
        std::string("t_cardimages_png/") + name,
        std::make_shared<runtime::Sprite>(name, std::make_shared<runtime::Texture>(2, 2)));
  }
  LoadNews({feed::News("a", {{"mainImageHorizontal", Bundle("one", "t")},
                             {"subPageImage", Bundle("two", "t")},
                             {"mainImageVertical", Bundle("three", "t")}})});
  EXPECT_THAT(CachedFiles(), ElementsAre("three"));
}

TEST_F(NewsProviderTest, AFullDiskCostsOnlyThePictures) {
  // Every file operation directly inside "Images" reports a full disk. The default std::errc is
  // zero and means no error, so other files work as usual.
  runtime::InjectFileFaults([](runtime::FileOperation, const std::filesystem::path& path) {
    return path.parent_path().filename() == "Images" ? std::errc::no_space_on_device : std::errc();
  });
  EXPECT_EQ(LoadNews({feed::News("a"), feed::News("b")}).QuillBytesData().size(), 2);
  // One error for each of the two stories, while both tiles still arrive.
  EXPECT_EQ(log.TakeErrors().size(), 2);
}

TEST_F(NewsProviderTest, NamesThatCouldLeaveTheFolderOrBreakTheListAreRefused) {
  // The comma separates the entries of the stored list, "." and ".." name folders, and "\x7F" is a
  // control character like the line break.
  for (const char* name : {"", ".", "..", "a\\b", "a,b", "a\nb", "a\x7F"}) {
    EXPECT_EQ(ImageCache::FileNameOf(name), std::nullopt) << name;
  }
  // Slashes are not refused but replaced by dashes, which turns a path that climbs upwards into a
  // plain name. Letters beyond ASCII stay as they are.
  EXPECT_EQ(ImageCache::FileNameOf("../../é.png"), "..-..-é.png");
}

TEST_F(NewsProviderTest, APredicateIsReadByItsHintAndProcessedOnceThereIsASession) {
  const auto predicate = JSON::Deserialize<messages::QuillByteTilePredicate>(
      R"({"hint": "AnyProductPredicate", "displayAmount": 2, "productIDs": [], "relatedIDs": {}})");
  // The JSON is read as the general predicate type; the cast succeeds only if the hint chose the
  // derived class.
  const auto any = std::dynamic_pointer_cast<messages::tilePredicates::AnyProductPredicate>(predicate);
  ASSERT_TRUE(any);
  EXPECT_EQ(any->DisplayAmount, 2);

  // A session whose state the test sets by hand. Update() is empty, so nothing changes it from
  // frame to frame.
  struct Session : hfi::core::session::SessionProvider {
    bool Initialized() const override { return isUp; }
    void Update() override {}
    bool isUp = false;
  };
  // The hub's own session goes first, so that a lookup can find no other than the one spawned
  // next.
  DestroyImmediate(hfi::core::session::SessionProvider::Find().sceneObject());
  auto& session = SpawnService<Session>();
  const auto command = Make<commandsthe::ProcessQuillBytePredicate>(
      std::make_shared<QuillByteTileBaseData>("abc", "abc", "", 0),
      std::make_shared<QuillByteTypeData>("News"), predicate);
  Start(command);
  RunFrames(3);
  // Three frames pass without a result because the session is not up; once it is, two frames are
  // enough.
  EXPECT_FALSE(command->PredicateDisplayData());
  session.isUp = true;
  RunFrames(2);
  ASSERT_TRUE(command->PredicateDisplayData());

  const TilePtr variant = DataComposition::Create();
  command->setupAdditionalTileData(*variant, "");
  // A variant's hash is the tile's own hash XORed with three times the hash of the added text. For
  // empty text that is 371857150 * 3 = 1115571450, which still fits an int.
  EXPECT_EQ(variant->GetOne<QuillByteTileHashData>()->TileHash, -1031120898 ^ (371857150 * 3));
}

}  // namespace
