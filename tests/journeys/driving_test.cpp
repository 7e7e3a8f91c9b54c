#include <optional>

#include "support/journey.h"

namespace {

using Driving = Journey;

// A helper may launch the app and hand it on: the client it hands it to drives the same app to its clean end,
// and the one it leaves behind, though ended first, stops nothing.
TEST_F(Driving, AClientHandsItsAppOnWhenItMoves) {
  std::optional<DriveClient> launched(Launch());
  launched->Wait("MyApps/zephyr");
  DriveClient app(std::move(*launched));
  launched.reset();
  app.Click("Games");
  app.Wait("Azimuth");
  app.Quit();
}

}  // namespace
