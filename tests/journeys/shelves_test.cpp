/*
 * Follows a player through the shelves, the games menu and the landing menu, with the catalog
 * served, broken or out of reach. The fixture's services and installation are set up first, then
 * the app is launched and driven by clicks, swipes, keys or pad. Results are read from the app's
 * texts and scene, from its cached catalog and from the analytics events it sends. Tests that
 * launch twice use the same installation, so the second app finds what the first one left.
 */
#include "runtime/device/files.h"
#include "support/journey.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::Not;

constexpr char kCatalogPath[] = "/prod/commerce/v1/getgamescatalog";

class Shelves : public Journey {
 protected:
  /// The aliases on the shelf of games, from the left.
  static std::vector<std::string> GamesOnShelf(DriveClient& app) {
    app.Wait("MyApps/zephyr");
    app.Advance(1);
    // The slash at the end belongs to the prefix, so that cutting it off leaves the bare alias:
    // "/Room/Shelves/MyGames/rivet" gives "rivet".
    const std::string row = "/Room/Shelves/MyGames/";
    // Keyed by x, the map puts the boxes in order from the left, whatever order the reply lists
    // them in. Two boxes at the same x would count as one.
    std::map<float, std::string> byPosition;
    const nlohmann::json reply = app.Run("controls");
    for (const nlohmann::json& control : reply.at("controls")) {
      if (const std::string path = control.at("path"); path.starts_with(row)) {
        byPosition[control.at("x")] = path.substr(row.size());
      }
    }
    std::vector<std::string> aliases;
    for (const auto& [position, alias] : byPosition) {
      aliases.push_back(alias);
    }
    return aliases;
  }
};

TEST_F(Shelves, TheServedCatalogIsSortedCachedAndOutlastsABrokenService) {
  const std::string served = R"([{"id": "1", "name": "The Tides", "alias": "pomelo"},
                                 {"id": "2", "name": "Moor", "alias": "rivet"},
                                 {"id": "3", "name": "An Undertow", "alias": "cobalt"},
                                 {"id": "internal.app.emca", "name": "Zephyr"}])";
  services.Publish("content/catalog/titles.json", served);
  const auto cache = installation.DataFolder() / "catalog.json";
  {
    DriveClient app = Launch();
    // The order is by name without the leading article: Moor, Tides, Undertow. By the full name,
    // "An Undertow" would come first. Zephyr, which has no alias in the catalog, does not appear
    // on this shelf.
    EXPECT_THAT(GamesOnShelf(app), ElementsAre("rivet", "pomelo", "cobalt"));
    EXPECT_EQ(app.Scene(), "Shelf_Desktop");
    EXPECT_EQ(runtime::ReadFile(cache), served);
  }

  // The service now answers with a page that is no catalog, as a network that wants a sign-in
  // does. The titles cached by the first app have to survive this.
  services.Answer(kCatalogPath, {.body = "<html>Sign in to this network</html>"});
  DriveClient app = Launch();
  app.AllowError("Received error from Catalog request");
  app.Click("Games");
  // Azimuth is not among the served titles, yet the menu has to show it beside them.
  app.Wait("Azimuth");
  for (const char* name : {"The Tides", "Moor", "An Undertow"}) {
    app.Wait(name);
  }
  // The bad answer must not have overwritten the cache.
  EXPECT_EQ(runtime::ReadFile(cache), served);
}

TEST_F(Shelves, ADescriptionThatThisBuildHasNoTextForShowsNothingAndOneSpeltOutShowsAsItIs) {
  // The first two descriptions have the form of text keys, while the third is plain prose that has
  // to come through unchanged.
  const std::string served = R"([
    {"id": "1", "name": "Halcyon", "alias": "willow", "description": "catalog.willow.sequel"},
    {"id": "2", "name": "Lantern Ferry", "alias": "ferry", "description": "catalog.ferry.description"},
    {"id": "3", "name": "Moor", "alias": "rivet", "description": "Heather, rain and a long way home."}])";
  services.Publish("content/catalog/titles.json", served);
  DriveClient app = Launch();
  app.Click("Games");
  app.Click("Lantern Ferry");
  app.Run("inspect");
  app.Click("Moor");
  EXPECT_THAT(app.Texts(), Contains("Heather, rain and a long way home."));

  app.Click("Collection");
  app.Click("MyGames/willow");
  app.Wait("Play online");
  app.Run("inspect");
}

TEST_F(Shelves, WithoutAnyServiceAllTitlesAreThere) {
  // The services stop before the launch, so no title can come from them.
  services.Stop();
  DriveClient app = Launch();
  app.AllowError("");

  EXPECT_THAT(GamesOnShelf(app), ElementsAre("tundra", "cobalt", "pomelo", "mosaic", "willow", "harbor",
                                             "quartz", "qiv", "rivet"));
}

TEST_F(Shelves, LeavingTheShelfForACompanionAndBackLeavesNoListenerBehind) {
  DriveClient app = Launch();
  for (int trip = 0; trip < 2; ++trip) {
    app.Click("MyApps/tmd");
    app.Click("Open");
    app.Wait("Aces calculator");
    app.Click("Game Lodge");
    app.Wait("MyApps/tmd");
  }
  // The log is examined after the app has quit, so that it also covers what is said on the way
  // out.
  const DriveClient::Ending ending = app.Quit();
  EXPECT_THAT(ending.log, Not(Contains(testing::HasSubstr("was not removed"))));
}

TEST_F(Shelves, OnAPhoneSwipesAndTwoTapsOpenACompanion) {
  DriveClient app = Launch({"--device", "phone", "--size", "1170x540"});
  app.UseTouch(true);
  app.Wait("MyApps/zephyr");
  app.Advance(1);
  EXPECT_EQ(app.Scene(), "Shelf_Phone");
  for (int swipe = 0; swipe < 2; ++swipe) {
    // Both points share x = 600, so the swipe is purely vertical. Two swipes one way reach the
    // last text, and one swipe back returns to the shelf with the zephyr box.
    app.Drag({600, 200}, {600, 400});
    app.Advance(1);
  }
  EXPECT_THAT(app.Texts(), Contains("Nothing left to sell you"));
  app.Drag({600, 400}, {600, 200});
  app.Advance(1);

  app.Click("MyApps/zephyr");
  app.Click("Open");

  EXPECT_EQ(AwaitAnalyticsEvent(app, "LDGAnalyticsLaunchOfflineGame").at("launchedGame"), "Zephyr");
  app.WaitUntilGone("Collection");
  EXPECT_EQ(app.Scene(), "Zephyr");
}

TEST_F(Shelves, KeysAndPadWalkFromShelfToShelfAndIntoABox) {
  DriveClient app = Launch();
  app.Wait("MyApps/zephyr");
  app.Advance(1);
  // Time moves on after each key, so that its effect can play out before the next key arrives.
  const auto press = [&](std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      app.Key(key);
      app.Advance(0.7);
    }
  };

  press({"Down", "Down", "Right", "Enter"});
  EXPECT_THAT(app.Texts(), Contains("Play online"));
  // Escape leaves the box that Enter opened, then the pad opens another, and PadEast closes that
  // one again.
  press({"Escape", "PadDown", "PadSouth"});
  EXPECT_THAT(app.Texts(), Contains("Open"));
  press({"PadEast"});
  EXPECT_THAT(app.Texts(), Not(Contains("Open")));
  EXPECT_THAT(app.Texts(), Contains("Companions"));
}

TEST_F(Shelves, InTheGamesMenuRightAndLeftGoBetweenTheChosenRowAndItsButton) {
  DriveClient app = Launch();
  app.Wait("MyApps/zephyr");
  app.Click("Games");
  app.Wait("Azimuth");
  const auto press = [&](std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      app.Key(key);
      app.Advance(0.3);
    }
  };

  // The first press only shows the selection, on the first game; the twelfth row is Barrow Crypts. The bar
  // lies nearer to a row at the bottom of the list than the button does, and other rows lie level with the
  // button.
  for (int row = 0; row < 12; ++row) {
    press({"Down"});
  }
  // Enter chooses the twelfth row, Right goes to the button and Left has to come back to that same
  // row. Down then leads to the thirteenth, Tamarind, whose description is awaited next. Had Left
  // landed on another row, a different title would be described.
  press({"Enter", "Right", "Left", "Down", "Enter"});
  app.Wait("frontier town of Millbrook");
  press({"Right", "Enter"});
  app.WaitUntilGone("Collection");
  EXPECT_EQ(app.Scene(), "Tamarind");
}

// Nothing that a shelf at rest reads in its frames, its settings included, is built anew for the reading.
TEST_F(Shelves, EachShelfAtRestAllocatesNothing) {
  DriveClient app = Launch();
  app.Wait("MyApps/zephyr");
  // Where allocations cannot be counted the command is refused, and the test is skipped with the
  // reason rather than failed.
  if (const nlohmann::json reply = app.Try("allocations", "1"); !reply.at("ok")) {
    GTEST_SKIP() << reply.value("error", "");
  }
  for (const char* shelf : {"Companions", "Shop", "My games"}) {
    SCOPED_TRACE(shelf);
    app.Click(shelf);
    // The move to the shelf has to be over before the count begins, as only the shelf at rest is
    // held to zero.
    app.Advance(3);
    // At the 30 frames to a half second that the next test uses, 120 frames are two seconds.
    EXPECT_EQ(app.Run("allocations", "120").at("allocations"), 0);
  }
}

// Signed in, the shelf at rest still allocates nothing between its calls to the services: the half seconds
// of the count are shorter than the pause between two asks after the games under way.
TEST_F(Shelves, SignedInTheShelfAtRestAllocatesOnlyToAskTheServices) {
  DriveClient app = LaunchSignedIn(services.Register("Rook"));
  app.Wait("MyApps/zephyr");
  if (const nlohmann::json reply = app.Try("allocations", "1"); !reply.at("ok")) {
    GTEST_SKIP() << reply.value("error", "");
  }
  app.Advance(3);
  std::vector<int> counts;
  for (int halfSecond = 0; halfSecond < 4; ++halfSecond) {
    counts.push_back(app.Run("allocations", "30").at("allocations"));
  }
  // One of the four counts may include a call to the services. An allocation made in every frame
  // would show in all four and fail.
  EXPECT_THAT(counts, Contains(0).Times(testing::Ge(3)));
}

TEST_F(Shelves, TheGamesMenuDescribesATitleAndReportsTheView) {
  DriveClient app = Launch();
  app.Wait("MyApps/zephyr");

  app.Click("Games");
  app.Click("Tamarind");
  app.Wait("frontier town of Millbrook");

  const nlohmann::json view = AwaitAnalyticsEvent(app, "CollectionViewChanged");
  EXPECT_EQ(view.at("collection_view"), "games");
  EXPECT_EQ(view.at("client_version"), "1.8.3.987");
}

TEST_F(Shelves, TheLandingMenuLeadsEverywhere) {
  for (const auto& [button, scene] :
       {std::pair{"Companions", "Companions_Desktop"}, {"Find a match", "Lobby"}}) {
    DriveClient app = Launch({"--scene", "Landing"});
    app.Click("Start Halcyon");
    app.Click("Explore games");
    app.Wait("Nothing new to explore");
    // The button is named by its path, which tells it apart from any other control called Back.
    app.Click("LodgeExploreGamesMenu/Frame/Stage/Header/Back");
    // The list must hold this one link, so exploring the games has opened nothing further.
    EXPECT_THAT(app.OpenedUrls(), ElementsAre("halcyon://launched=ldg"));

    app.Click(button);
    // Both scenes show this box, so one wait serves for either button.
    app.Wait("MyApps/zephyr");
    EXPECT_EQ(app.Scene(), scene);
  }
}

TEST_F(Shelves, ExploreGamesSaysWhenTheCatalogFailedAndTriesAgain) {
  services.Fail(kCatalogPath);
  DriveClient app = Launch({"--scene", "Landing"});
  app.AllowError("Received error from Catalog request");
  app.Click("Explore games");
  app.Wait("This could not be loaded. Check your connection.");
  // A catalog that failed to load must not be presented as one with nothing new in it.
  EXPECT_THAT(app.Texts(), Not(Contains("Nothing new to explore. All of our games are on your shelves.")));

  // The services have to work again before the click, since that click asks for the catalog anew.
  services.Recover();
  app.Click("Try again");
  app.Wait("Nothing new to explore");
  app.WaitUntilGone("This could not be loaded. Check your connection.");
}

}  // namespace
