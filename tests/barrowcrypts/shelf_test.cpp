#include <gmock/gmock.h>

#include "support/journey.h"

namespace {

/// The whole app with its services: the companion opens from its box, and leads back to the shelf.
class CryptsFromTheShelf : public Journey {};

TEST_F(CryptsFromTheShelf, OpensFromItsBoxAndReturns) {
  DriveClient app = Launch();
  app.Wait("MyApps/barrowcrypts");
  app.Advance(1);
  app.Click("MyApps/barrowcrypts");
  app.Click("Open");
  EXPECT_EQ(AwaitAnalyticsEvent(app, "LDGAnalyticsLaunchOfflineGame").at("launchedGame"), "BarrowCrypts");
  app.Wait("Play the campaign");
  EXPECT_EQ(app.Scene(), "barrow_crypts");
  app.Click("Game Lodge");
  app.Wait("MyApps/barrowcrypts");
  EXPECT_THAT(app.Scene(), testing::StartsWith("Shelf"));
}

}  // namespace
