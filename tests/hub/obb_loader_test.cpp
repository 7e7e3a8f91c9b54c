/*
 * Runs the loader screen for the expansion file on a simulated Android device against a local
 * server. Most tests first arrange the file, the server or the device, then call Launch(), which
 * restarts the app and loads the loader's scene, and then run frames until either the main scene
 * or the error dialog appears. The file on disk, the saved preferences and the server's list of
 * requests show which path the loader took. The last two tests call the loader's static helpers
 * and the configuration directly.
 */
#include "shell/screens/obb_loader.h"

#include "hub/startup/lodge_obb_configuration.h"
#include "input/event_system_builder.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scenes.h"
#include "storage/settings/prefs.h"
#include "support/local_services.h"
#include "support/ui_test.h"
#include "theme/kit.h"

namespace {

using boardgames::obb::BoardgamesObbBehaviour;
using testing::IsEmpty, testing::SizeIs;
namespace Scenes = runtime::Scenes;

class ObbLoaderTest : public UiTest {
 protected:
  ObbLoaderTest() {
    device->PlayAndroid();
    // Consecutive numbers strung together give no short repeating pattern, so a resumed part
    // joined at the wrong offset would not compare equal.
    for (int number = 0; contents.size() < 100'000; ++number) {
      contents += std::to_string(number);
    }
    server.Publish("obb/" + name, contents);
    std::filesystem::create_directories(file.parent_path());
    runtime::ReplaceFile(folder.Path() / "game.cfg", "ObbURL=" + server.Url());
  }

  void Launch() {
    Restart();
    runtime::Application::SetConfigPath(folder.Path() / "game.cfg");
    Scenes::Register("Main", [](SceneObject&) {});
    // Runs at each load of the scene, so after Launch() the loader member is the one of the newest
    // start.
    Scenes::Register("Loader", [this](SceneObject& scene) {
      hfi::core::input::BuildEventSystem(scene);
      loader = shell::BuildObbLoader(theme::ScreenCanvas(scene, "Loader"));
      loader->sceneObject().AddComponent<LodgeObbConfiguration>();
    });
    Scenes::LoadNow("Loader");
  }

  bool ReachesMain() {
    return RunUntil([] { return Scenes::ActiveName() == "Main"; });
  }

  // Compares with the first entry only, so it holds where the loader picks that entry's locale.
  bool ShowsError(const boardgames::obb::LocPairs& texts) {
    return RunUntil([&] { return loader->errorDialog->ActiveSelf(); }) &&
           loader->errorBodyText->Text() == texts.front().LocaleText;
  }

  // Buttons are counted in hierarchy order: the tests press 1 to try again and 0 to quit.
  void PressButton(int index) {
    RunFrames(2);
    Tap(loader->errorDialog->GetComponentsInChildren<runtime::Button>().at(index));
  }

  LocalServices server;
  const std::string name = "main.987." + runtime::Application::ProductInfo().identifier + ".obb";
  // Built from name, so it must stay declared after it: members are initialised in order of
  // declaration.
  const std::filesystem::path file = device->android.obbFolder / name;
  std::string contents;
  Ref<BoardgamesObbBehaviour> loader;
};

TEST_F(ObbLoaderTest, ResumesAPartialFileAndThenNeverAsksAgainWhileItIsThere) {
  runtime::ReplaceFile(file, contents.substr(0, 1000));
  Launch();
  ASSERT_TRUE(ReachesMain());

  const auto requests = server.Requests();
  // The first request asks for no range. The second continues behind the 1000 bytes on disk, which
  // are bytes 0 to 999, and so starts at 1000.
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(requests[0].Header("Range"), std::nullopt);
  EXPECT_EQ(requests[1].Header("Range"), "bytes=1000-");
  EXPECT_EQ(runtime::ReadFile(file), contents);
  EXPECT_EQ(runtime::Preferences::GetString("ObbVersion"), "1.8.3.987");

  server.ForgetRequests();
  Launch();
  ASSERT_TRUE(ReachesMain());
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_EQ(device->android.obbRefreshes, 1);

  // The version was recorded by the first download, but the record alone must not pass for the
  // file.
  std::filesystem::remove(file);
  Launch();
  ASSERT_TRUE(ReachesMain());
  EXPECT_EQ(runtime::ReadFile(file), contents);
}

TEST_F(ObbLoaderTest, AWrongDigestEndsInAnErrorAfterSixDownloads) {
  // The body is complete, so only its comparison with the announced md5 can fail.
  server.Answer("/obb/",
                {.headers = {{"x-amz-meta-s3cmd-attrs", "md5:" + std::string(32, '0')}}, .body = contents});
  Launch();
  const double started = Time::Now();
  ASSERT_TRUE(ShowsError(loader->generalError));

  EXPECT_THAT(server.Requests(), SizeIs(6));
  EXPECT_GE(Time::Now() - started, 6);
  EXPECT_THAT(log.TakeErrors(), SizeIs(6));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(runtime::Preferences::HasKey("ObbVersion"));

  server.Recover();
  PressButton(1);
  EXPECT_TRUE(ReachesMain());
}

TEST_F(ObbLoaderTest, ServicesWithoutTheFileAreToldAsADownloadThatFailedAfterSixAttempts) {
  std::filesystem::remove(server.DataFolder() / "obb" / name);
  Launch();
  const double started = Time::Now();
  ASSERT_TRUE(ShowsError(loader->networkError));

  EXPECT_THAT(server.Requests(), SizeIs(6));
  EXPECT_LT(Time::Now() - started, 8);
  EXPECT_THAT(log.TakeErrors(), SizeIs(6));
  // They answered, so they were reached.
  EXPECT_THAT(loader->errorBodyText->Text(), testing::Not(testing::HasSubstr("reached")));
}

TEST_F(ObbLoaderTest, AServerOutOfReachIsToldAsSuchAlsoWhenTheFileWasBegun) {
  runtime::ReplaceFile(file, contents.substr(0, 1000));
  server.Stop();
  Launch();
  ASSERT_TRUE(ShowsError(loader->networkError));
  EXPECT_THAT(log.TakeErrors(), testing::Contains("Assert OBB Web Response Failed Unexpectedly"));

  // The configuration is not written again, so the server must come back under the same URL for
  // the retry to reach it.
  server.Start();
  PressButton(1);
  ASSERT_TRUE(ReachesMain());
  EXPECT_EQ(runtime::ReadFile(file), contents);
}

TEST_F(ObbLoaderTest, ClosingTheErrorStartsOverAndNeverGoesOnWithoutTheFile) {
  device->android.availableBytes = 10;
  Launch();
  ASSERT_TRUE(ShowsError(loader->diskError));

  // A different fault shows that the retry checks afresh: ShowsError() compares as soon as the
  // dialog is active, so a dialog left with the disk text would fail.
  device->reachability = runtime::NetworkReachability::NotReachable;
  loader->Event_Retry();
  ASSERT_TRUE(ShowsError(loader->networkError));
  EXPECT_FALSE(runtime::Preferences::HasKey("ObbVersion"));

  PressButton(0);
  EXPECT_TRUE(runtime::Application::HasQuit());
}

TEST_F(ObbLoaderTest, TheDevicesLanguageComesBeforeTheSavedLocale) {
  using enum Tessel::utils::localization::TextLocalization::Locale;
  const auto choose = [&](runtime::SystemLanguage language) {
    device->system.language = language;
    return BoardgamesObbBehaviour::getLocalizedValue({{en_US, "en"}, {fr_FR, "fr"}, {de_DE, "de"}});
  };
  Prefs().SavedLocale.Set(fr_FR);
  // German is on offer and wins. Polish falls back to the saved French, but Italian gives English
  // although French is saved.
  EXPECT_EQ(choose(runtime::SystemLanguage::German), "de");
  EXPECT_EQ(choose(runtime::SystemLanguage::Polish), "fr");
  EXPECT_EQ(choose(runtime::SystemLanguage::Italian), "en");

  // Units step by 1000, with at most two decimals and no trailing zero: 1234 / 1000 = 1.234
  // becomes 1.23.
  EXPECT_EQ(BoardgamesObbBehaviour::FormatDownloadSpeed(1234), "1.23 kb/s");
  EXPECT_EQ(BoardgamesObbBehaviour::FormatDownloadSpeed(1'500'000), "1.5 mb/s");
}

// An expansion file of an older version counts as missing, so that the new one is fetched.
TEST_F(ObbLoaderTest, OnlyTheRecordOfThisVersionCountsAsDownloaded) {
  namespace Preferences = runtime::Preferences;
  runtime::ReplaceFile(folder.Path() / "game.cfg", "ObbURL=http://content.example/obb/");
  runtime::Application::SetConfigPath(folder.Path() / "game.cfg");
  auto& configuration = Spawn<LodgeObbConfiguration>();
  EXPECT_EQ(configuration.ObbAssetUrl(), "http://content.example/obb//");

  Preferences::SetString("ObbVersion", "1.8.2.950");
  Preferences::SetString("ObbVersion_Internal", "1.8.2.950");
  EXPECT_FALSE(configuration.ObbDownloaded());
  configuration.SetObbDownloaded(true);
  EXPECT_TRUE(configuration.ObbDownloaded());
  EXPECT_FALSE(Preferences::HasKey("ObbVersion_Internal"));

  // Set again because SetObbDownloaded(true) removed it; this time it names the current version,
  // and clearing must still drop both keys.
  Preferences::SetString("ObbVersion_Internal", "1.8.3.987");
  configuration.SetObbDownloaded(false);
  EXPECT_FALSE(Preferences::HasKey("ObbVersion") || Preferences::HasKey("ObbVersion_Internal"));
}

}  // namespace
