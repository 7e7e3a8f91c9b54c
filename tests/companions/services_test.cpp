/*
 * Tests the services around the companion: offering an update, returning to a running game,
 * keeping the volume, sharing a screenshot and changing the locale. The sample companion is open
 * when a test begins, a local server answers the update check, and the test device records opened
 * addresses and shared pictures. Where a service works from stored values, the test relaunches or
 * opens a new scene first.
 */
#include "companions/framework/screens/shared_screens.h"
#include "companions/framework/screens/small_screens.h"
#include "companions/framework/services/localization.h"
#include "companions/framework/services/startup_checks.h"
#include "companions/framework/services/twitter_plugin.h"
#include "companions/framework/services/volume_settings.h"
#include "companions/sample_companion.h"
#include "engine/app/client_version.h"
#include "runtime/assets/image_codec.h"
#include "runtime/device/preferences.h"
#include "runtime/render/screen_capture.h"
#include "support/local_services.h"

namespace {

namespace Preferences = runtime::Preferences;
using companions::AutoUpdateCheck;

class Services : public SampleCompanionTest {
 protected:
  /// In a new run of the app, because each checks only once.
  Ref<AutoUpdateCheck> CheckForUpdate(const LocalServices& services, const char* version, const char* reply) {
    Relaunch();
    OpenSample();
    ClientVersion::SetVersion(version);
    services.Publish("content/android.json", reply);
    auto& check = Spawn<AutoUpdateCheck>();
    // The published file is android.json, so {0} has to become android. The address is set after
    // the spawn but must be in place before the request goes out.
    check.baseURL = services.Url("/content/") + "{0}.json?cb={1}";
    return check;
  }
};

constexpr const char* kNewer =
    R"({"majorVersion":1, "minorVersion":8, "hotfixVersion":4, "upgradeURL":"https://a.example/"})";

TEST_F(Services, ANewerReleaseIsOffered) {
  const LocalServices services;
  // The versions agree on 1.8 and differ in the third part, 3 against 4. The fourth part, 987,
  // does not prevent the offer.
  const Ref<AutoUpdateCheck> check = CheckForUpdate(services, "1.8.3.987", kNewer);
  WaitFor("1.8.4");
  ClickOn(L::LT("auto.update.confirm"));
  EXPECT_THAT(device->openedUrls, testing::ElementsAre("https://a.example/"));
  EXPECT_FALSE(check);
}

TEST_F(Services, WithNothingToOfferTheUpdateCheckGoesSilently) {
  const LocalServices services;
  // These are the same version, a higher one, one with too few parts, and a reply that is no JSON.
  // For 2.0.0 the major part must decide, since its zeros are below the 8 and 4 of the reply.
  for (const auto& [version, reply] :
       {std::pair("1.8.4", kNewer), {"2.0.0", kNewer}, {"1.8", kNewer}, {"1.8.3", "<html>"}}) {
    const Ref<AutoUpdateCheck> check = CheckForUpdate(services, version, reply);
    EXPECT_TRUE(RunUntil([&] { return !check; })) << version;
    EXPECT_FALSE(Screen().currentPopup);
  }
}

TEST_F(Services, AGameLeftRunningIsReturnedToAfterANotice) {
  const auto build = [](SceneObject& scene) {
    companions::BuildResumeNotice(theme::ScreenCanvas(scene, "Canvas"));
  };
  Open("Start", build);
  RunSeconds(3);
  EXPECT_FALSE(Shows("Returning"));

  Preferences::SetString("gameInProgress", "Sample");
  Open("Start", build);
  // The notice is still up at 1.8 seconds, and the game has to be open by 2.2.
  RunSeconds(1.8);
  EXPECT_TRUE(Shows("Returning"));
  RunSeconds(0.4);
  EXPECT_EQ(runtime::Scenes::ActiveName(), "Sample");
}

TEST_F(Services, VolumesFollowTheirCurveAndAreKept) {
  const auto heard = [] { return runtime::AudioController::Current()->Play("notice").Volume(); };
  const float full = heard();
  const auto dialog = Screen().showPopupTemplate(
      companions::ViewTemplate<companions::SettingsDialog>(companions::BuildSettingsDialog));
  RunFrames(2);
  EXPECT_EQ(dialog->masterSlider->Value(), 1);

  dialog->masterSlider->SetValue(0.5F);
  EXPECT_NEAR(heard(), full / 10, 1e-4) << "20 decibels less";

  Relaunch();
  // Nothing opens the settings dialog in this run, so the volume has to come from the stored
  // value.
  Spawn<companions::SetVolumeOnStartup>();
  RunFrames();
  EXPECT_NEAR(heard(), full / 10, 1e-4);
}

TEST_F(Services, ALargeScreenIsSharedWithin1024By768) {
  // The picture keeps its shape and is not enlarged. 1080 by 720 shrinks by 1024/1080, and the
  // height of 682.67 is cut to 682. Upright, 1536 by 2048 shrinks by 768/2048 = 0.375 to 576 by
  // 768.
  struct Case {
    int width, height, sharedWidth, sharedHeight;
  };
  // A tablet held upright is made smaller too, rather than wider.
  for (const Case size : {Case{2048, 1536, 1024, 768},
                          {800, 768, 800, 768},
                          {1080, 720, 1024, 682},
                          {1536, 2048, 576, 768},
                          {800, 1280, 480, 768}}) {
    // Emptied so that the wait below ends with this share and the first entry belongs to it.
    device->shared.clear();
    runtime::SetScreenSource([size] { return std::make_shared<runtime::Texture>(size.width, size.height); });
    companions::Managers::Get()->twit->ComposeTweetWithScreenshot("We won", "https://a.example/");
    ASSERT_TRUE(RunUntil([&] { return !device->shared.empty(); }));

    EXPECT_EQ(device->shared[0].text, "We won");
    const runtime::TexturePtr image = runtime::DecodeImage(runtime::ReadFile(device->shared[0].image));
    EXPECT_EQ(image->Width(), size.sharedWidth);
    EXPECT_EQ(image->Height(), size.sharedHeight);
  }
}

TEST_F(Services, AnUnsupportedLocaleChangesNothing) {
  const Ref<game::ChangeLocale> menu = Spawn<game::ChangeLocale>();
  menu->SetLocaleToConfirm(5);
  menu->ConfirmLocaleChange();
  RunSeconds(1);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("not supported")));
  EXPECT_TRUE(menu) << "The scene was not loaded again.";
}

}  // namespace
