/*
 * Checks the news page, its alert and the picture cache by publishing content to the test services
 * and driving the app over it. Serve replaces the list of tiles before a launch, and tests that do
 * without it read the stories that the services have of their own. Pictures then inspects the
 * disk, so that the tests can tell what was cached and where. What was read has to last across
 * launches, which is why some tests start the app several times on one installation.
 */
#include <set>

#include "runtime/device/files.h"
#include "support/journey.h"
#include "support/news_feed.h"

namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::EndsWith, testing::IsEmpty,
    testing::MatchesRegex, testing::Not, testing::StartsWith;

constexpr const char* kNewsPip = "menu.news/Pip";
constexpr const char* kAlertPip = "Promotions/Pip";

class News : public Journey {
 protected:
  void Serve(const std::vector<nlohmann::json>& tiles) const {
    services.Publish("content/news/tiles.json", feed::Body(tiles));
  }

  /// Relative to the data folder, wherever in the installation they are.
  std::set<std::string> Pictures() const {
    std::set<std::string> paths;
    const std::filesystem::path data = installation.DataFolder();
    // The walk starts one level above the data folder, so a picture written outside it is found
    // too and shows up with a path that leads through "..".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.parent_path())) {
      // Files are recognised by the first bytes of a PNG and not by their names, since a cached
      // picture keeps the .svg name of its source. The set sorts the paths, so tests can list them
      // in a fixed order.
      if (entry.is_regular_file() && runtime::ReadFile(entry).starts_with("\x89PNG")) {
        paths.insert(entry.path().lexically_relative(data));
      }
    }
    return paths;
  }
};

TEST_F(News, TheAlertOpensOnceAndWhatWasReadLightsNoPipAfterARestart) {
  Serve({feed::News("First"), feed::News("Second")});
  services.Publish("content/news/pictures/First.svg", feed::Picture());
  services.Publish("content/news/pictures/Second.svg", feed::Picture());
  services.Publish("news/alert.on", "");
  {
    // The client lives in this block alone, so it is gone before the saved preference is read and
    // before the next launch.
    DriveClient app = Launch();
    app.Wait("It is market week");
    app.Click("Close");
    app.Wait(kAlertPip);
    app.Wait(kNewsPip);
    // The cached name joins folder and file with a dash: pictures/First.svg becomes
    // pictures-First.svg.
    EXPECT_THAT(Pictures(), ElementsAre("Images/pictures-First.svg", "Images/pictures-Second.svg"));
    app.Click("News");
    app.Wait("Second");
    app.WaitUntilGone(kNewsPip);
  }
  // The pattern must match the whole value: one number, possibly negative, and a bar for each of
  // the two tiles served.
  EXPECT_THAT(installation.Preference("seenQuillbytesTiles").get<std::string>(),
              MatchesRegex("(-?[0-9]+[|]){2}"));
  const services::Request request = services.Requests("/prod/game/v1/get?").at(0);
  EXPECT_THAT(request.target, EndsWith("get?client=ldg&platform=Android"));
  EXPECT_TRUE(request.Header("hfi_platform_token"));

  // Clears the record, so that the last check of this test covers the two restarts and not the
  // first launch.
  services.ForgetRequests();
  DriveClient app = Launch();
  // Pressing a tab puts out its own pip only, and what it opens shows that the tiles are there.
  app.Click("Row/Promotions");
  app.Click("Close");
  app.WaitUntilGone("Close");
  app.WaitUntilGone(kNewsPip);
  app.Quit();

  DriveClient again = Launch();
  again.Click("News");
  again.Wait("Second");
  // Gives the alert time to open by itself, which it must not do again.
  again.Advance(1);
  again.WaitUntilGone(kAlertPip);
  EXPECT_THAT(again.Texts(), Not(Contains("It is market week")));
  EXPECT_THAT(services.Requests("/content/news/"), IsEmpty());
}

TEST_F(News, AStoryIsReadByTouchAndItsLinkFollowed) {
  DriveClient app = Launch({"--device", "phone"});
  app.UseTouch(true);
  app.Click("News");
  app.Click("Why Halcyon lasts seven days");
  app.Click("Learn more");
  EXPECT_THAT(app.OpenedUrls(), ElementsAre(EndsWith("/news/halcyon-diary")));

  const nlohmann::json click = AwaitAnalyticsEvent(app, "quillByteTile");
  // The tile's id is also the last part of the address that its link opened.
  EXPECT_EQ(click.at("tileID"), "halcyon-diary");
  EXPECT_EQ(click.at("displayType"), "QuillByteLanding");
  EXPECT_EQ(click.at("tilePosition"), 1);
  EXPECT_EQ(AwaitAnalyticsEvent(app, "motdTile").at("tileType"), "News");
}

TEST_F(News, TheKeyboardOpensAStoryAndComesBackToItsTile) {
  DriveClient app = Launch();
  app.Click("News");
  app.Wait("Barrow Crypts has a companion");
  app.Advance(0.5);
  for (const char* key : {"Tab", "Tab"}) {
    app.Key(key);
    app.Advance(0.3);
  }
  // The second visit presses Enter without another Tab, so it reaches the story only if Escape has
  // put the focus back on the same tile.
  for (int visit = 0; visit < 2; ++visit) {
    app.Key("Enter");
    app.Wait("Down into the Crypts");
    app.Key("Escape");
    app.Wait("News from the Lodge");
    app.Advance(0.5);
  }
  app.Key("Escape");
  app.WaitUntilGone("News from the Lodge");
}

TEST_F(News, BadTilesAndPicturesAreSkippedAndNothingLeavesTheCacheFolder) {
  const auto illustratedBy = [](const char* id, const char* image) {
    return feed::News(id,
                      {{"mainImageHorizontal", feed::Bundle(image)}, {"subPageImage", feed::Bundle(image)}});
  };
  // A tile without a title is dropped, while a tile whose picture cannot be used stays and is
  // shown by its title.
  Serve({feed::News("Untitled", {{"subPageTitle", nullptr}}), illustratedBy("Unreadable", "junk.png"),
         illustratedBy("Parent", ".."), illustratedBy("Backslash", "..\\up.svg"),
         illustratedBy("Climbing", "../up.svg")});
  services.Publish("content/news/junk.png", "<html>Not here</html>");
  // Lies one folder above the news, so "../up.svg" leads to a real picture. The last check wants
  // it stored as "..-up.svg" inside Images, with the slash replaced, and no other picture
  // anywhere.
  services.Publish("content/up.svg", feed::Picture());

  DriveClient app = Launch();
  app.AllowError("junk.png");
  app.Click("News");
  app.Wait("Climbing");
  EXPECT_THAT(app.Texts(), AllOf(Contains("Unreadable"), Contains("Parent"), Not(Contains("Untitled"))));
  EXPECT_THAT(app.Errors(), Contains(StartsWith("Had a problem loading image from")));
  EXPECT_THAT(Pictures(), ElementsAre("Images/..-up.svg"));
}

TEST_F(News, TheWebSwitchIsOnUntilItIsPublishedOff) {
  // One request is sent twice, first with nothing published by the test and then after the switch
  // is turned off.
  const services::Request ask{.method = "GET", .target = services.Url("/switchboard/prod/ldg.json")};
  EXPECT_EQ(services::ParseJson(Fetch(ask).body).at("enabled"), true);
  services.Publish("content/switchboard/prod/ldg.json", R"({"enabled": false})");
  EXPECT_EQ(services::ParseJson(Fetch(ask).body).at("enabled"), false);
}

}  // namespace
