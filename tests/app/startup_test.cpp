/*
 * Runs the app's start-up from the scene "Main" against a simulated device and checks where it
 * ends and what it leaves behind: language, frame rate, scenes, files. Tests first prepare the
 * configuration and the registrations, then change the device, the preferences or a scene, and
 * only then load "Main", because the start-up reads them as it runs. Reaching "Options" or "Menus"
 * marks its end. A restart between two launches shows what was kept on disk.
 */
#include <optional>

#include "app/main_scene.h"
#include "app/registrations.h"
#include "engine/app/memory_watchdog.h"
#include "platform/social/social_service.h"
#include "runtime/animation/animator.h"
#include "runtime/device/application.h"
#include "runtime/device/desktop_device.h"
#include "runtime/device/files.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "shell/app/app_commands.h"
#include "shell/app/cleanup_install.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_names.h"
#include "shell/scenes/scene_transition.h"
#include "shell/screens/startup_screens.h"
#include "shell/startup/bootstrap.h"
#include "shell/startup/game_init.h"
#include "shell/startup/intro_loader.h"
#include "storage/localization/text_localization.h"
#include "storage/settings/prefs.h"
#include "support/ui_test.h"

namespace {

namespace fs = std::filesystem;
namespace Application = runtime::Application;
namespace Scenes = runtime::Scenes;
using TextLocalization::Locale;

// Adds nothing to its base; its own type lets a test ask whether the dialog of the "Menus" scene
// is open.
class Home : public DefaultDialogRenderer {};

// Denies whatever request of its type it is handed and finishes at once, so one template serves
// both logout and exit.
template <class Request>
class Veto : public Component, public hfi::core::endorsement::IRequestHandler<Request> {
 public:
  Routine Handle(std::shared_ptr<Request> request) override {
    request->Deny();
    co_return;
  }
};

class Match : public Component, public IPlaymatBootstrapper {
 public:
  // The routine handed back is a plain scene change, so arriving in "Options" proves that the
  // bootstrap asked this service.
  Routine BootstrapToPlaymat(Ref<Bootstrap> /*bootstrap*/) override { return Make<ChangeScene>("Options"); }
};

// Holds a label whose text depends on the language, beside the setting that changes it, so a test
// can switch the language and read the effect in one scene.
void BuildOptions(SceneObject& scene) {
  const theme::Box column = theme::ScreenCanvas(scene, "Canvas").Column();
  column.Text("generic.yes").Named("Sample");
  shell::BuildLanguageSetting(column);
}

/// The app's own scene "Main", with no services to talk to.
class StartedApp : public UiTest {
 protected:
  // Loads no scene, which leaves room to replace "Main" or set preferences before the start-up
  // runs. The configuration is written before the modules are registered.
  void Prepare() {
    runtime::ReplaceFile(folder.Path() / "game.cfg", "AnalyticsEnabled = false\n");
    Application::SetConfigPath(folder.Path() / "game.cfg");
    app::RegisterModules();
    app::RegisterScenes();
    Scenes::Register("Options", BuildOptions);
    app::OpenAfterStartup("Options");
  }

  void Launch() {
    Prepare();
    Scenes::LoadNow("Main");
    Reach("Options");
  }

  void Reach(const std::string& scene) {
    // A failed assertion leaves this function alone, not the test that called it; the scene's name
    // is printed to tell which wait ran out.
    ASSERT_TRUE(RunUntil([&] { return Scenes::ActiveName() == scene; })) << scene;
    RunSeconds(1);
  }

  /// The app's services around a plain `GameInit`, and menus for it to open.
  static void UseBaseStartup() {
    Scenes::Register("Main", [](SceneObject& scene) {
      app::BuildMain(scene);
      // The component is looked for among inactive objects too. The plain one is added to the same
      // object before the app's own is destroyed, since that object is reached through the old
      // component. Destroying it at once leaves a single `GameInit` in the scene.
      const Ref<GameInit> own = scene.GetComponentInChildren<GameInit>(Inactive::Include);
      own->sceneObject().AddComponent<GameInit>().fallbackToSystemLanguage = false;
      DestroyImmediate(own);
    });
    Scenes::Register("Menus", [](SceneObject& scene) {
      const theme::Box canvas = theme::ScreenCanvas(scene, "Canvas");
      shell::Dialog<Home>(canvas, theme::Page());
      shell::BuildTutorialOffer(canvas);
    });
  }

  // Needs "Options" to be the scene in use, because the label is looked up there by its path.
  static std::string Sample() {
    return runtime::FindObjectByPath("Sample")->GetComponent<runtime::Label>()->Text();
  }

  // Returns once the app has quit, so the caller can look at the folders straight away.
  void CleanUp() {
    Launch();
    Start(Make<CleanupInstall>());
    ASSERT_TRUE(RunUntil(Application::HasQuit));
  }
};

TEST_F(StartedApp, ConfirmingALanguageReloadsTheSceneAndARestartKeepsIt) {
  // The assets are copied into the test's folder, so French can be appended there while the
  // packaged files stay as they are. This has to come before the launch that reads them.
  device->folders.assets = folder.Path() / "assets";
  fs::copy(runtime::PackagedAssetsFolder(), device->folders.assets, fs::copy_options::recursive);
  runtime::AppendToFile(device->folders.assets / "Localization/fr_FR.txt", "generic.yes=Oui");
  runtime::AppendToFile(device->folders.assets / "Localization/translations.txt", "fr_FR");
  Launch();

  const Ref<runtime::Dropdown> languages = runtime::FindComponentsOfType<runtime::Dropdown>().at(0);
  EXPECT_THAT(languages->Options(), testing::ElementsAre("English", "Français"));
  const auto chooser = languages->GetComponent<ChangeLocale>();
  const Ref<runtime::Button> apply =
      languages->sceneObject().Parent()->GetComponentInChildren<runtime::Button>();
  // The language in use needs no confirming, whether it stands from the start or is chosen again.
  EXPECT_FALSE(apply->IsInteractable());
  languages->SetValue(1);
  EXPECT_TRUE(apply->IsInteractable());
  languages->SetValue(0);
  EXPECT_FALSE(apply->IsInteractable());
  languages->SetValue(1);
  // With two languages the valid indices are 0 and 1, so -1 and 2 lie just outside on either side.
  // Each logs one error and leaves the pending choice of French alone, which is why the button can
  // still be pressed and the text is still "Yes".
  chooser->SetLocaleToConfirm(-1);
  chooser->SetLocaleToConfirm(2);
  EXPECT_EQ(log.TakeErrors().size(), 2);
  EXPECT_TRUE(apply->IsInteractable());
  EXPECT_EQ(Sample(), "Yes");

  Click(apply);
  // The reference turns false when the old scene's dropdown is destroyed, which shows that the
  // scene was really reloaded. The fade must have cleared as well before the text is read.
  ASSERT_TRUE(RunUntil([&] { return !languages && !AmberCameraFade::IsBlack(); }));
  EXPECT_EQ(Sample(), "Oui");

  Restart();
  Launch();
  EXPECT_EQ(Sample(), "Oui");
  EXPECT_EQ(runtime::FindComponentsOfType<runtime::Dropdown>().at(0)->Value(), 1);
}

TEST_F(StartedApp, ALogoutOnAWeakDeviceReturnsToTheMenusByWayOfLoading) {
  Launch();
  EXPECT_EQ(SceneNames::Menus(), "Shelf_Tablet");
  Scenes::Register(SceneNames::Menus(), [](SceneObject&) {});
  // Makes the device count as a weak one, the case in which the way back leads through "Loading".
  Finder::Find<MemoryWatchdog>().forceMinSpec = true;
  Finder::Find<LogoutEndorser>().Subscribe(SpawnService<Veto<LogoutRequest>>());
  std::vector<std::string> loaded;
  const Subscription loads = Scenes::Loaded().Subscribe(
      [&](const std::string& scene, runtime::LoadMode) { loaded.push_back(scene); });

  // The first logout asks for confirmation and is vetoed, so no scene loads. The second skips the
  // confirmation and goes through although the veto is still subscribed.
  RunToEnd(Make<Logout>());
  EXPECT_THAT(loaded, testing::IsEmpty());
  RunToEnd(Make<Logout>(/*showLogoutConfirmation=*/false));
  EXPECT_THAT(loaded, testing::ElementsAre("Loading", "Shelf_Tablet"));
}

TEST_F(StartedApp, OnlyAForcedExitOverridesAVeto) {
  Launch();
  Finder::Find<ExitApplicationEndorser>().Subscribe(SpawnService<Veto<ExitApplicationRequest>>());
  // The routine runs to its end, and a further second passes, so that a quit arriving late would
  // be noticed too.
  RunToEnd(Make<ExitApplication>());
  RunSeconds(1);
  EXPECT_FALSE(Application::HasQuit());

  Start(Make<ExitApplication>(/*forced=*/true));
  EXPECT_TRUE(RunUntil(Application::HasQuit));
}

TEST_F(StartedApp, ACleanUpLeavesNothingOfOursAndAllOfTheirs) {
  const runtime::DeviceFolders folders = device->folders;
  // The neighbour lies beside the data folder, and a link inside the data folder points to it. The
  // clean-up has to remove the link without following it, or the letter would be lost.
  const fs::path neighbour = folders.data.parent_path() / "neighbour";
  fs::create_directory(neighbour);
  runtime::ReplaceFile(neighbour / "letter", "");
  fs::create_directory_symlink(neighbour, folders.data / "link");

  CleanUp();
  // More frames and a save after the quit show that nothing written late brings the data folder
  // back.
  RunFrames(2);
  runtime::Preferences::Save();
  EXPECT_FALSE(fs::exists(folders.data));
  EXPECT_FALSE(fs::exists(folders.cache.parent_path()));
  EXPECT_TRUE(fs::exists(neighbour / "letter"));
}

TEST_F(StartedApp, ACleanUpDeletesANamedFolderOnlyIfItWasEmptyAtFirst) {
  const fs::path fresh = folder.Path() / "profiles" / "fresh";
  device->folders = runtime::DesktopDevice(fresh).folders;
  Restart();
  // The folder does not exist before this first launch. The clean-up then happens in a second run,
  // when the folder already holds the app's files, so the app must have remembered that it began
  // empty. Its parent, "profiles", stays.
  Launch();
  Restart();
  CleanUp();
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_TRUE(fs::exists(fresh.parent_path()));

  const fs::path documents = folder.Path() / "documents";
  fs::create_directory(documents);
  // The letter is there before the app's first run in this folder, so the folder must survive the
  // clean-up, while the app's own saved language still goes.
  runtime::ReplaceFile(documents / "letter", "");
  device->folders = runtime::DesktopDevice(documents).folders;
  Restart();
  CleanUp();
  EXPECT_TRUE(fs::exists(documents / "letter"));
  EXPECT_FALSE(runtime::Preferences::HasKey("SavedLocale"));
}

// An empty `saved` stands for a player who has not chosen a language yet.
struct LanguageCase {
  runtime::SystemLanguage language;
  std::optional<Locale> saved;
  Locale chosen;
};

class StartedInALanguage : public StartedApp, public testing::WithParamInterface<LanguageCase> {};

TEST_P(StartedInALanguage, AChosenLanguageStandsAndOtherwiseTheDevicesIfItIsOneOfOurs) {
  device->system.language = GetParam().language;
  Prepare();
  // Set after the preparation and before "Main" loads, as a choice from an earlier run would be.
  if (GetParam().saved) Prefs().SavedLocale.Set(*GetParam().saved);
  Scenes::LoadNow("Main");
  Reach("Options");
  EXPECT_EQ(TextLocalization::CurrentLocale(), GetParam().chosen);
  EXPECT_EQ(Prefs().SavedLocale.Get(), GetParam().chosen);
}

// A saved German wins over a French device. With nothing saved, French is taken as it is and
// Traditional Chinese becomes `zh_CN`, while Japanese and Dutch end in English.
INSTANTIATE_TEST_SUITE_P(
    Languages, StartedInALanguage,
    testing::Values(LanguageCase{runtime::SystemLanguage::French, Locale::de_DE, Locale::de_DE},
                    LanguageCase{runtime::SystemLanguage::French, {}, Locale::fr_FR},
                    LanguageCase{runtime::SystemLanguage::ChineseTraditional, {}, Locale::zh_CN},
                    LanguageCase{runtime::SystemLanguage::Japanese, {}, Locale::en_US},
                    LanguageCase{runtime::SystemLanguage::Dutch, {}, Locale::en_US}));

struct PlatformCase {
  runtime::RuntimePlatform platform;
  int frameRate;
};

class StartedOnAPlatform : public StartedApp, public testing::WithParamInterface<PlatformCase> {};

TEST_P(StartedOnAPlatform, TheFrameRateIsTheOneSetForItsKindOfDevice) {
  device->system.platform = GetParam().platform;
  Prepare();
  Scenes::Register("Main", [](SceneObject& scene) {
    app::BuildMain(scene);
    // The two rates differ from each other, so the result tells which one was picked. They are set
    // after the scene is built, on the component that the start-up will use.
    auto& init = *scene.GetComponentInChildren<GameInit>(Inactive::Include);
    init.highQualityTargetFrameRate = 60;
    init.standardQualityTargetFrameRate = 24;
  });
  Scenes::LoadNow("Main");
  Reach("Options");
  EXPECT_EQ(device->settings.targetFrameRate, GetParam().frameRate);
}

// Desktops get the high rate of 60 and phones the standard 24. The last platform gets neither, but
// the constant that leaves the rate to the platform.
INSTANTIATE_TEST_SUITE_P(Platforms, StartedOnAPlatform,
                         testing::Values(PlatformCase{runtime::RuntimePlatform::LinuxPlayer, 60},
                                         PlatformCase{runtime::RuntimePlatform::WindowsPlayer, 60},
                                         PlatformCase{runtime::RuntimePlatform::Android, 24},
                                         PlatformCase{runtime::RuntimePlatform::IPhonePlayer, 24},
                                         PlatformCase{runtime::RuntimePlatform::Switch,
                                                      runtime::DisplaySettings::kPlatformFrameRate}));

TEST_F(StartedApp, TheDevicesGameServiceIsWokenUnlessTheConfigurationSwitchesItOff) {
  for (const bool disabled : {false, true}) {
    Restart();
    Prepare();
    // Replaces the configuration that `Prepare` has just written, so it must come after that call
    // and before "Main" loads.
    runtime::ReplaceFile(folder.Path() / "game.cfg",
                         std::string("AnalyticsEnabled = false\nDisableEngineSocial = ") +
                             (disabled ? "true" : "false") + "\n");
    Scenes::LoadNow("Main");
    Reach("Options");
    EXPECT_EQ(Finder::Find<hfi::core::social::SocialServiceProvider>().Initialized(), !disabled) << disabled;
  }
}

TEST_F(StartedApp, ABootstrapTakesOverFromTheFirstSceneOnlyInAFreshProcess) {
  Prepare();
  UseBaseStartup();
  SpawnService<Match>();
  // No scene is loaded by hand here: the bootstrap, spawned in a process that has not started up
  // yet, leads to "Options" by way of `Match`, and `GameInit` stays uninitialized.
  Spawn<Bootstrap>().Destination = BootstrapDestination::Playmat;
  Reach("Options");
  EXPECT_FALSE(Finder::Find<GameInit>().initialized);

  // By now the app is running, so a second bootstrap destroys itself within three frames and the
  // scene stays.
  const Ref late = Spawn<Bootstrap>();
  RunFrames(3);
  EXPECT_FALSE(late);
  EXPECT_EQ(Scenes::ActiveName(), "Options");
}

TEST_F(StartedApp, TheBaseStartupOpensTheMenusBehindTheIntroAndOffersTheTutorial) {
  using namespace runtime::clips;
  device->PlayPhone();
  device->system.language = runtime::SystemLanguage::German;
  Prepare();
  UseBaseStartup();
  Prefs().SavedLocale.Set(Locale::fr_FR);
  const Ref intro = Spawn<IntroLoader>();
  // The intro is driven by calls from its animation: the end of "In" waits for the splash, and the
  // end of "Out" completes the transition. The animator is fetched afterwards, when there is one
  // to find.
  runtime::Animate(intro->sceneObject())
      .OnTrigger("In", {Call(*intro, &IntroLoader::waitForSplash)})
      .OnTrigger("Out", {Call(*intro, &IntroLoader::transitionComplete)});
  intro->anim = intro->GetComponent<runtime::Animator>();

  Reach("Menus");
  EXPECT_TRUE(Finder::Find<GameInit>().initialized);
  EXPECT_TRUE(DialogRenderer::IsOpen<Home>());
  // The device is German and the saved choice French, yet English is what ends up saved: this
  // `GameInit` does not fall back to the system's language.
  EXPECT_EQ(Prefs().SavedLocale.Get(), Locale::en_US);
  EXPECT_EQ(Prefs().SignificantEventCount.Get(), 1);
  EXPECT_EQ(device->settings.targetFrameRate, 30);
  EXPECT_TRUE(device->settings.keepAwake);
  EXPECT_FALSE(device->settings.autoRotation.portrait);

  // The menus are already open, but the intro still stands until it is told that the splash is
  // over. The tutorial is offered after it has gone.
  ASSERT_TRUE(intro);
  intro->splashComplete();
  EXPECT_TRUE(RunUntil([&] { return !intro; }));
  EXPECT_TRUE(RunUntil(DialogRenderer::IsOpen<PromptForTutorialMenu>));
}

}  // namespace
