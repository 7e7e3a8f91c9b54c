/*
 * Starts the app without sound on a small scene named "Table" and checks that what the start-up
 * put in place still works there: presses arrive as events, and the multi-touch preference reaches
 * the input.
 */
#include "app/start.h"
#include "engine/events/event_extensions.h"
#include "input/gestures/clicks.h"
#include "input/gestures/drags.h"
#include "runtime/input/input.h"
#include "runtime/scene/scenes.h"
#include "storage/settings/prefs.h"
#include "support/flat_stage.h"
#include "support/ui_test.h"

namespace {

using namespace hfi::core::input;
using MainSceneTest = UiTest;

TEST_F(MainSceneTest, ItsServicesTurnPressesInALaterSceneIntoEvents) {
  runtime::Scenes::Register(
      "Table", [](SceneObject& scene) { FlatStage::AddTile("Piece", {0, 0, 200, 200}, 10, scene); });
  app::Start({.firstScene = "Table"}, device, app::Sound::Silent);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(runtime::FindObjectByPath("Piece")); }));
  FlatStage::AddCamera();

  SceneObject& piece = *runtime::FindObjectByPath("Piece");
  std::vector<std::string> seen;
  hfi::core::events::AddListener<ClickedEvent>(piece.transform(), &piece, [&] { seen.push_back("click"); });
  hfi::core::events::AddListener<DragEndedEvent>(piece.transform(), &piece, [&] { seen.push_back("drag"); });
  // Both gestures begin at the same point. The tap must give a click and no drag, and the move of
  // 300 to the right a drag and no click, in that order.
  Tap({100, 100});
  Drag({100, 100}, {400, 100});
  EXPECT_THAT(seen, testing::ElementsAre("click", "drag"));
}

TEST_F(MainSceneTest, MultiTouchFollowsTheConfigurationInEveryScene) {
  runtime::Scenes::Register("Table", [](SceneObject&) {});
  app::Start({.firstScene = "Table"}, device, app::Sound::Silent);
  ASSERT_TRUE(RunUntil([] { return runtime::Scenes::ActiveName() == "Table"; }));
  EXPECT_TRUE(runtime::Input::MultiTouchEnabled());

  // The preference changes without a save, and the input follows once frames have run.
  Prefs().EnableMultiTouch.SetWithoutSave(false);
  RunFrames();
  EXPECT_FALSE(runtime::Input::MultiTouchEnabled());
}

}  // namespace
