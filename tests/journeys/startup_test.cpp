/*
 * Checks the way from launch to the shelves: the splash, the files and preferences left behind,
 * the choice of language, the update question and the orderly end. Most tests prepare the services
 * or the installation, launch the app and wait for the tagline, which tells that the splash is up.
 * ReachShelves carries on from there to the next scene. Preferences are read after the app has
 * quit, and several tests launch again on the same installation to see what was kept.
 */
#include <fstream>

#include "runtime/device/desktop_device.h"
#include "runtime/device/files.h"
#include "support/journey.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

constexpr char kTagline[] = "Come in, pull up a chair.";
constexpr char kUpgradePage[] = "https://lodge.example/download";

class Startup : public Journey {
 protected:
  /// Goes by way of the splash, and gives the name of the scene after it.
  static std::string ReachShelves(DriveClient& app) {
    app.Wait(kTagline);
    // The loop gives up after 50 rounds of 0.2, ten seconds of the app's time. It then returns
    // "Splash", so the caller's comparison fails instead of the test hanging.
    for (int round = 0; round < 50 && app.Scene() == "Splash"; ++round) {
      app.Advance(0.2);
    }
    app.Advance(0.5);
    return app.Scene();
  }

  void PublishUpdate(bool forceClose) {
    // The descriptor offers 1.9.0 against the running 1.8.3, so the second number already makes it
    // newer.
    const nlohmann::json descriptor{{"majorVersion", 1},
                                    {"minorVersion", 9},
                                    {"hotfixVersion", 0},
                                    {"upgradeURL", kUpgradePage},
                                    {"forceClose", forceClose}};
    services.Publish("update/steam.json", descriptor.dump());
  }
};

TEST_F(Startup, TheFirstStartLeavesItsFilesAndReportsItself) {
  DriveClient app = Launch();
  app.Wait(kTagline);
  EXPECT_THAT(app.Texts(), Contains("Version 1.8.3.987"));
  app.Advance(1.5);
  // The splash has to stay for at least a second and a half after its tagline shows.
  EXPECT_EQ(app.Scene(), "Splash");
  EXPECT_EQ(ReachShelves(app), "Shelf_Desktop");
  const nlohmann::json start = AwaitAnalyticsEvent(app, "ApplicationStart");
  // The app ends before its files are examined, so nothing is still being written to them.
  app.Quit();

  EXPECT_EQ(start.at("game"), "lodge");
  EXPECT_TRUE(start.contains("timestamp"));
  EXPECT_THAT(AnalyticsEvents("LDGAnalyticsReturnedFromGame"), IsEmpty());
  for (const char* name : {"game.cfg", "LocalizationDB.db", "preferences.json"}) {
    EXPECT_TRUE(fs::exists(installation.DataFolder() / name)) << name;
  }
  EXPECT_EQ(installation.Preference("SavedLocale"), 0);

  const std::vector<services::Request> checks = services.Requests("/update/steam?cb=");
  // Exactly one check is expected, and the test stops here otherwise, since front() needs an
  // element.
  ASSERT_EQ(checks.size(), 1);
  EXPECT_EQ(checks.front().Header("X-Client"), "ldg");
  // The version may stand under any header name, as only the value is compared.
  EXPECT_THAT(checks.front().headers, Contains(testing::Pair(testing::_, "1.8.3.987")));
}

TEST_F(Startup, EachStartCountsAndEachDeviceGetsItsShelves) {
  std::vector<nlohmann::json> counts;
  std::set<std::string> deviceIds;
  for (const auto& [device, shelves] :
       {std::pair("phone", "Shelf_Phone"), {"tablet", "Shelf_Tablet"}, {"desktop", "Shelf_Desktop"}}) {
    DriveClient app = Launch({"--device", device});
    EXPECT_EQ(ReachShelves(app), shelves);
    app.Quit();
    counts.push_back(installation.Preference("significantEventCount"));
    deviceIds.insert(installation.Preference("DeviceID").get<std::string>());
  }
  // All three starts share one installation. The phone and the tablet each add one to the stored
  // count, and after the desktop's start it reads 0.
  EXPECT_THAT(counts, ElementsAre(1, 2, 0));
  // Equal ids collapse in the set, so a size of one means that the first start's id was kept.
  EXPECT_EQ(deviceIds.size(), 1);
}

TEST_F(Startup, ADamagedDatabaseIsReplaced) {
  const fs::path database = installation.DataFolder() / "LocalizationDB.db";
  // This app lives only for the statement, so it has ended, leaving a finished database, before
  // the file is read.
  Launch().Wait(kTagline);
  const std::string sound = runtime::ReadFile(database);
  const std::string junk(sound.size(), 'x');
  constexpr std::size_t kPage = 4096;

  // Three kinds of damage: every byte replaced, the second half cut off, and the last 4096 bytes
  // overwritten while the length and the beginning stay right.
  for (const std::string& damaged : {junk, sound.substr(0, sound.size() / 2),
                                     sound.substr(0, sound.size() - kPage) + junk.substr(0, kPage)}) {
    runtime::ReplaceFile(database, damaged);
    DriveClient app = Launch();
    app.AllowError("");
    app.Wait(kTagline);
    app.Quit();
    // A second start, now without any allowance for errors, has to find a good database in place.
    Launch().Wait(kTagline);
  }
}

TEST_F(Startup, TheDevicesLanguageIsChosenOnceAndKept) {
  const TemporaryFolder assets;
  // The translation is added to a copy, so the packaged assets stay as they are for other tests.
  fs::copy(runtime::PackagedAssetsFolder(), assets.Path(), fs::copy_options::recursive);
  runtime::AppendToFile(assets.Path() / "Localization/de_DE.txt", "splash.tagline=Herein, nimm Platz.");

  // The first round stores 4 for German. The second asks for French on the same installation, and
  // the stored choice has to win.
  for (const char* language : {"de", "fr"}) {
    DriveClient app = Launch({"--assets", assets.Path(), "--language", language});
    app.Wait("Herein, nimm Platz.");
    app.Quit();
    EXPECT_EQ(installation.Preference("SavedLocale"), 4);
  }
}

TEST_F(Startup, ALanguageWithoutTranslationShowsEnglish) {
  for (const auto& [language, locale] : {std::pair("uk", 27), {"zh", 22}, {"nl", 0}}) {
    // Each language needs its own installation, because a locale saved in one round would decide
    // the next.
    const Installation fresh(services);
    DriveClient app = fresh.Launch({"--language", language});
    app.Wait(kTagline);
    app.Quit();
    // Ukrainian and Chinese keep numbers of their own although the splash is in English, while
    // Dutch gets 0, the same as a start with no language given.
    EXPECT_EQ(fresh.Preference("SavedLocale"), locale);
  }
}

TEST_F(Startup, AForcedUpdateQuitsWhateverTheAnswer) {
  PublishUpdate(/*forceClose=*/true);
  const char* question =
      "Version 1.8.3 of Game Lodge is no longer supported, so the app has to close. "
      "Get version 1.9.0 now?";

  DriveClient accepting = Launch();
  accepting.Wait(question);
  accepting.Click("Confirm");
  // No test command asks the app to quit here: it has to end by itself once the question is
  // answered.
  EXPECT_THAT(accepting.WaitForEnd().openedUrls, ElementsAre(kUpgradePage));

  DriveClient declining = Launch();
  declining.Wait(question);
  declining.Advance(0.5);
  declining.Key("Escape");
  EXPECT_THAT(declining.WaitForEnd().openedUrls, IsEmpty());
}

TEST_F(Startup, ItGoesOnAfterADeclinedOrBrokenUpdateAndWithoutServices) {
  PublishUpdate(/*forceClose=*/false);
  {
    DriveClient app = Launch();
    app.Click("Cancel");
    app.Wait(kTagline);
  }
  {
    services.Publish("update/steam.json", "<html>");
    DriveClient app = Launch();
    app.AllowError("");
    app.Wait(kTagline);
    // The unreadable descriptor is to be reported once, and the app still reaches the splash.
    EXPECT_EQ(app.Errors().size(), 1);
  }
  services.Stop();
  Launch().Wait(kTagline);
}

TEST_F(Startup, ALinkIsReportedAndItsQueryStaysOutOfTheLog) {
  DriveClient app = Launch({"lodge://back?payload=secret"});
  AwaitAnalyticsEvent(app, "LDGAnalyticsReturnedFromGame");
  const std::vector<std::string> log = app.Quit().log;
  EXPECT_THAT(log, Contains("Instance_LinkActivated lodge://back"));
  EXPECT_THAT(log, testing::Not(Contains(HasSubstr("secret"))));
}

TEST_F(Startup, AnalyticsCanBeSwitchedOff) {
  installation.settings["AnalyticsEnabled"] = "false";
  DriveClient app = Launch();
  // The app goes through a whole start and end, the moments at which it would otherwise report,
  // before the requests are found empty.
  ReachShelves(app);
  app.Quit();
  EXPECT_THAT(services.Requests("/prod/analytics"), IsEmpty());
}

TEST_F(Startup, ClosingTheWindowQuitsInOrder) {
  DriveClient app = Launch();
  app.Wait(kTagline);
  std::vector<std::string> log = app.Quit().log;
  // Only the lines of this one control are kept, so that their exact order can be compared without
  // the rest of the log.
  std::erase_if(log, [](const std::string& line) { return !line.starts_with("ExitApplicationControl"); });
  EXPECT_THAT(log, ElementsAre("ExitApplicationControl.RequestQuit", "ExitApplicationControl.requestQuit",
                               "ExitApplicationControl.safeQuit"));
}

}  // namespace
