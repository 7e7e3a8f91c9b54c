/*
 * Checks what the app sends to the fixture's local services, and how settings and device change
 * that. The tests launch the app, wait for an event or advance its time, and then look at the
 * recorded requests or the stored preferences. Settings are filled in before Launch.
 */
#include "support/journey.h"

namespace {

using testing::Contains, testing::IsEmpty, testing::Not, testing::StartsWith;

using Reporting = Journey;

TEST_F(Reporting, TheServicesLearnWhoIsCallingAndHowScenesPerform) {
  DriveClient app = Launch();
  EXPECT_EQ(AwaitAnalyticsEvent(app, "ApplicationStart").at("game"), "lodge");
  const nlohmann::json performance = AwaitAnalyticsEvent(app, "sceneChangePerformance");
  app.SetFocus(false);
  AwaitAnalyticsEvent(app, "ApplicationEnd");

  std::vector<nlohmann::json> changeIds;
  for (const nlohmann::json& change : AnalyticsEvents("sceneChangeStart")) {
    changeIds.push_back(change.at("sceneTransitionInstanceId"));
  }
  // The performance report must refer to a scene change that was itself reported, whichever of
  // them it was.
  EXPECT_THAT(changeIds, Contains(performance.at("sceneChangeId")));

  const services::Request updateCheck = services.Requests("/update/").at(0);
  EXPECT_EQ(updateCheck.Header("X-Client"), "ldg");
  EXPECT_EQ(updateCheck.Header("X-Client-Version"), "1.8.3.987");
}

TEST_F(Reporting, TheConfigurationSwitchesAnalyticsOffAndDiagnosticsOn) {
  installation.settings = {{"AnalyticsEnabled", "false"}, {"AllowDiagnostics", "true"}};
  DriveClient app = Launch();
  app.Advance(1);
  EXPECT_THAT(app.Texts(), Not(Contains(StartsWith("FPS:"))));
  app.Key("Alt+M");
  EXPECT_THAT(app.Texts(), Contains(StartsWith("FPS:")));

  app.SetFocus(false);
  // Losing the focus is what sends ApplicationEnd in the test above, so the app gets time to send
  // it before the requests are found empty.
  app.Advance(1);
  EXPECT_THAT(services.Requests("/prod/analytics/"), IsEmpty());
}

using ExpansionFile = Journey;

TEST_F(ExpansionFile, APhoneFetchesItOnTheSecondTryAndStartsTheApp) {
  DriveClient app = Launch({"--device", "phone", "--os", "android"});
  app.AllowError("403");
  app.Wait("Download failed");

  // The number in the file's name is the last part of the version, 1.8.3.987.
  services.Publish("obb/main.987.com.hfi.gamelodge.obb", "content");
  app.Click("Try again");
  AwaitAnalyticsEvent(app, "ApplicationStart");
  EXPECT_EQ(installation.Preference("ObbVersion"), "1.8.3.987");
}

}  // namespace
