/*
 * Lets one player act through plain requests to the game service while the other's app runs, and
 * checks that the app reports the new game and then the resignation.
 */
#include "support/journey.h"

namespace {

using Notifications = Journey;

TEST_F(Notifications, AFriendsNewGameLeadsToItsAppAndHisResignationIsReported) {
  const TestPlayer wren = services.Register("Wren");
  const TestPlayer pike = services.Register("Pike");
  services.Befriend(wren, pike);
  const auto askAsPike = [&](const std::string& query) {
    // With exceptions off, a body that is not JSON gives a discarded value instead of throwing,
    // which suits calls whose answer is ignored.
    return nlohmann::json::parse(Fetch({"GET", services.Url("/prod/game/v1/" + query), pike.Headers()}).body,
                                 nullptr, /*allow_exceptions=*/false);
  };
  DriveClient app = LaunchSignedIn(wren);

  askAsPike("startfriendgame?aiCount=0&aiLevel=5&client=ldg&accounts=" + wren.accountID);
  app.Advance(10);
  app.Wait("Pike has started a game with you, and you move first.");
  app.Run("inspect");
  app.Click("Go to game");
  app.WaitUntilGone("Go to game");

  const std::string game = askAsPike("getgames?client=ldg").at(0).at("gameID");
  askAsPike("resignfromgame?gameID=" + game);
  app.Advance(10);
  app.Wait("Pike has resigned from your game.");
  app.Key("Escape");
  app.WaitUntilGone("A player resigned");
  // Exactly one address: closing the notice of the resignation opens nothing.
  EXPECT_THAT(app.OpenedUrls(), testing::ElementsAre(testing::StartsWith("halcyon://")));
}

}  // namespace
