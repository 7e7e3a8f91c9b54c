#include "engine/animation/animation_signal.h"
#include "engine/animation/toggle_parameter_behaviour.h"
#include "engine/animation/triggered_events.h"
#include "foundation/commands/command_executor.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::animation;

class AnimationSignalTest : public RuntimeTest {
 protected:
  AnimationSignalTest() { SpawnService<hfi::core::commands::CommandExecutor>(); }

  Ref<AnimationSignal> signal = Spawn<AnimationSignal>();
};

TEST_F(AnimationSignalTest, AClipEventEndsTheWaitAndLaterOnesUntilDisabled) {
  using namespace runtime::clips;
  runtime::Animate(*signal).OnTrigger("Go",
                                      {Call(*signal, &AnimationSignal::RaiseSignal, "Unblock").At(0.5F)});
  const RoutineHandle wait = signal->WaitForSignal("Unblock");
  signal->RaiseSignal("Other");
  signal->GetComponent<runtime::Animator>()->SetTrigger("Go");
  RunSeconds(0.3);
  EXPECT_TRUE(signal->IsWaiting("Unblock"));
  RunSeconds(0.4);
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_FALSE(signal->IsWaiting("Unblock"));
  EXPECT_FALSE(signal->WaitForSignal("Unblock").IsRunning());

  signal->SetEnabled(false);
  signal->SetEnabled(true);
  EXPECT_TRUE(signal->WaitForSignal("Unblock").IsRunning());
}

TEST_F(AnimationSignalTest, AnEmptyNameWaitsForAnySignal) {
  const RoutineHandle wait = signal->WaitForSignal();
  RunFrames(3);
  EXPECT_TRUE(wait.IsRunning());
  signal->RaiseSignal("Anything");
  RunFrames();
  EXPECT_FALSE(wait.IsRunning());
}

TEST_F(AnimationSignalTest, AWaitCompletesWhenTheSignallerIsDestroyed) {
  const auto wait = signal->GetWaitForSignal("Unblock");
  Start(wait);
  Destroy(signal->sceneObject());
  RunFrames(2);
  EXPECT_TRUE(wait->Completed());
}

TEST_F(AnimationSignalTest, WidgetsDriveAFlag) {
  auto& toggle = signal->sceneObject().AddComponent<ToggleParameterBehaviour>();
  toggle.Toggle();
  EXPECT_TRUE(signal->GetComponent<runtime::Animator>()->GetBool("ParamName"));
  toggle.SetParameterInverse(true);
  EXPECT_FALSE(toggle.IsActive());
}

TEST_F(AnimationSignalTest, NamedEventsNeedExactlyOneEntry) {
  auto& events = Spawn<TriggeredEvents>();
  events.triggeredEvents = {{"Land"}, {"Twice"}, {"Twice"}};
  int fired = 0;
  for (auto& entry : events.triggeredEvents) {
    entry.TriggeredEvent.AddListener(&events, [&] { ++fired; });
  }
  events.FireEvents("Land");
  events.FireEvents("land");
  EXPECT_THROW(events.FireEvents("Twice"), InvalidOperationException);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(log.Contains("No events found for trigger name: land"));
}

}  // namespace
