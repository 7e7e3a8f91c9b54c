#include "shell/scenes/change_scene.h"

#include "content/analytics/analytics_manager.h"
#include "content/analytics/performance_metrics.h"
#include "engine/app/memory_watchdog.h"
#include "runtime/scene/scenes.h"
#include "screen_test.h"
#include "shell/scenes/scene_transition.h"
#include "shell/status/spinner.h"

namespace {

namespace Scenes = runtime::Scenes;
using namespace qiv::analytics;
using testing::ElementsAre;

class AnalyticsRecorder : public AnalyticsManager {
 public:
  void logAnalyticsMessage(std::shared_ptr<IAnalyticsMessage> message) override {
    // Keeps just the short type name, so tests compare the kind and order of messages and not
    // their contents.
    events.push_back(TypeOf(*message).ShortName());
  }

  std::vector<std::string> events;
};

class SceneChanges : public ScreenTest {
 protected:
  SceneChanges() {
    SpawnService<SceneChangeEndorser>();
    // The builder runs long after this loop, so the lambda copies `name`. A scene left out of this
    // list, such as "Nowhere", makes a change fail.
    for (const std::string name : {"Menus", "Shop", "Loading", "Playmat_Solo"}) {
      Scenes::Register(name,
                       [this, name](SceneObject&) { loads.push_back(name + "/" + model.CurrentScene); });
    }
  }

  void ChangeTo(const std::string& scene) { RunToEnd(Make<ChangeScene>(scene)); }

  // Member initialisers run before the constructor's body, so the model and the watchdog exist
  // before the endorser is spawned.
  SceneChangeModel& model = SpawnService<SceneChangeModel>();
  MemoryWatchdog& watchdog = SpawnService<MemoryWatchdog>();
  /// Each scene, and what the model called current while it was built.
  std::vector<std::string> loads;
};

TEST_F(SceneChanges, ARunningChangeDeniesOthersUnlessTheyAreForced) {
  Start(Make<ChangeScene>("Menus"));
  // Menus is still loading, so this change ends at once and leaves LoadingScene alone; Shop is
  // missing from `loads` afterwards.
  const RoutineHandle denied = Start(Make<ChangeScene>("Shop"));
  EXPECT_FALSE(denied.IsRunning());
  EXPECT_EQ(model.LoadingScene, "Menus");
  RunTransition();
  EXPECT_THAT(loads, ElementsAre("Menus/Menus"));

  Start(Make<ChangeScene>("Playmat_Solo"));
  // The second argument forces the change through. Playmat_Solo is overtaken before it becomes
  // current, which is why the previous scene is still Menus.
  RunToEnd(Make<ChangeScene>("Shop", true));
  EXPECT_EQ(Scenes::ActiveName(), "Shop");
  EXPECT_EQ(model.previousScene, "Menus");
  EXPECT_EQ(model.LoadingScene, "");
}

TEST_F(SceneChanges, AFailedOrStoppedChangeDoesNotHoldBackTheNext) {
  const auto failed = Make<ChangeScene>("Nowhere");
  RunToEnd(failed);
  EXPECT_EQ(log.TakeErrors().size(), 1);
  EXPECT_EQ(model.LoadingScene, "");

  const auto stopped = Make<ChangeScene>("Shop");
  // Stopped straight after its start, the change must let go of its hold, or the change to Menus
  // below would be denied.
  Start(stopped).Stop();
  EXPECT_EQ(model.LoadingScene, "");
  ChangeTo("Menus");
  EXPECT_THAT(loads, ElementsAre("Menus/Menus"));
}

TEST_F(SceneChanges, AMatchThatWasLeftCanBeReturnedToOnce) {
  ChangeTo("Playmat_Solo");
  ChangeTo("Menus");
  ChangeTo("Shop");
  // Leaving Playmat_Solo recorded one state; leaving Menus for Shop added none.
  EXPECT_EQ(model.PreviousStateCount(), 1);

  // Restoring starts the change by itself, so the test has nothing more to do than let the
  // transition run.
  model.RestorePreviousState();
  RunTransition();
  EXPECT_EQ(Scenes::ActiveName(), "Playmat_Solo");
  EXPECT_EQ(model.PreviousStateCount(), 0);

  ChangeTo("Menus");
  model.AddPreviousSceneState(std::make_shared<PreviousSceneState>("Shop", true));
  EXPECT_EQ(model.PreviousStateCount(), 1);
  // Entering Playmat_Solo drops the stored state even though that state names Shop.
  ChangeTo("Playmat_Solo");
  EXPECT_EQ(model.PreviousStateCount(), 0);
}

TEST_F(SceneChanges, AWeakDevicePassesThroughTheEmptySceneUnderASpinner) {
  auto& spinner = SpawnService<qiv::src::menus::QivSpinner>();
  spinner.Animator = SpawnService<runtime::Animator>();
  spinner.NonBlockingAnimator = SpawnService<runtime::Animator>();
  // Weak by the watchdog's switch, and then by its memory alone.
  for (const bool forced : {true, false}) {
    watchdog.forceMinSpec = forced;
    // With the switch on, memory is set to 4096 so that the switch is the sole difference; then it
    // is off and 1500 must do.
    device->system.memoryMegabytes = forced ? 4096 : 1500;
    loads.clear();
    Start(Make<ChangeScene>("Menus"));
    ASSERT_TRUE(RunUntil([&] { return spinner.Animator->GetBool("Visible"); })) << forced;
    EXPECT_THAT(loads, ElementsAre("Loading/Loading"));
    RunTransition();
    EXPECT_THAT(loads, ElementsAre("Loading/Loading", "Menus/Menus"));
    EXPECT_FALSE(spinner.Animator->GetBool("Visible"));
  }
}

TEST_F(SceneChanges, TheCurtainHoldsAcrossAChangeAndNeverWaitsForAMoveThatIsOver) {
  RunToEnd(AmberCameraFade::GetFadeFromBlack());
  const RoutineHandle fading = Start(AmberCameraFade::GetFadeToBlack());
  // The second fade takes over from the first, whose routine must end too, or whoever waits on it
  // would hang.
  RunToEnd(AmberCameraFade::GetFadeToBlack());
  EXPECT_FALSE(fading.IsRunning());

  ChangeTo("Menus");
  const auto cloth = main->Find("SceneCurtain/Cloth")->GetComponent<runtime::CanvasGroup>();
  // The change leaves the curtain closed; it takes an explicit fade from black to open it.
  EXPECT_TRUE(AmberCameraFade::IsBlack());
  EXPECT_EQ(cloth->Alpha(), 1);
  RunToEnd(AmberCameraFade::GetFadeFromBlack());
  EXPECT_EQ(cloth->Alpha(), 0);
}

TEST_F(SceneChanges, EveryChangeIsReportedAndFromTheSecondOnItsPerformanceToo) {
  Ref<AnalyticsRecorder> recorder;
  Assemble([&] { recorder = SpawnService<GameManagers>().sceneObject().AddComponent<AnalyticsRecorder>(); });
  AnalyticsSingleton::setAnalytics(recorder);
  SpawnService<PerformanceMetrics>();
  ChangeTo("Menus");
  ChangeTo("Shop");
  EXPECT_THAT(recorder->events, ElementsAre("AnalyticsSceneChangeStart", "AnalyticsSceneChangeStart",
                                            "AnalyticsSceneChangePerformance"));
}

}  // namespace
