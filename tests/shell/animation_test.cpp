/*
 * Checks the components that drive animator parameters: waits that block a routine, setters, timed
 * random values, a material property and signals published as data. Most tests share one animator
 * on one object, add the component under test and let simulated frames or seconds pass. They then
 * read the animator's parameters, since that is where these components leave their results.
 */
#include "runtime/animation/animator.h"
#include "runtime/assets/material.h"
#include "runtime/ui/widgets/image.h"
#include "shell/animation/parameter_drivers.h"
#include "shell/prompts/prompt_animation.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::animation;
using runtime::Animator;

class AnimationDrivers : public RuntimeTest {
 protected:
  Animator& animator = Spawn<Animator>();
  SceneObject& object = animator.sceneObject();
};

TEST_F(AnimationDrivers, ATriggeredWaitGivesUpAfterItsLimitAndStaysBlocking) {
  auto& animation = object.AddComponent<TriggeredBlockingAnimation>();
  animation.triggerName = "Open";
  const RoutineHandle waiting = Start(animation.TriggerAndBlock());
  // The two steps bracket a limit of about ten seconds: still waiting at 9.9, finished at 10.1.
  RunSeconds(9.9);
  EXPECT_TRUE(waiting.IsRunning());
  RunSeconds(0.2);
  EXPECT_FALSE(waiting.IsRunning());
  // Giving up ends the routine but does not clear the blocking state.
  EXPECT_TRUE(animation.Blocking());
  EXPECT_TRUE(log.Contains("Breaking out of anim triggered by Open."));
}

TEST_F(AnimationDrivers, ABoolWaitsForALateAnimatorAndEndsWhenDisabled) {
  auto& animation = Spawn<BoolBlockingAnimation>();
  const RoutineHandle waiting = Start(animation.SetAndBlock(true));
  // The wait began without an animator. The requested value is kept and must be on the animator as
  // soon as one is set.
  animation.SetAnimator(animator);
  EXPECT_TRUE(animator.GetBool("Visible"));
  // Twice the limit of the triggered wait passes, and this one goes on.
  RunSeconds(20);
  EXPECT_TRUE(waiting.IsRunning());

  animation.SetEnabled(false);
  RunFrames();
  EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(AnimationDrivers, RelativeChangesStartFromEachAnimatorsOwnValue) {
  auto& other = Spawn<Animator>();
  auto& setter = Spawn<SetAnimParam>();
  setter.animators = {animator, other};
  setter.paramName = "Step";
  animator.SetInteger("Step", 1);
  other.SetInteger("Step", 5);

  // The change is added to each animator's own value, so 1 becomes 0 and 5 becomes 4.
  setter.Event_ModifyIntValue(-1);
  EXPECT_EQ(animator.GetInteger("Step"), 0);
  EXPECT_EQ(other.GetInteger("Step"), 4);
  // The toggle reads the integers just left there as booleans: 0 counts as false and turns true, 4
  // counts as true and turns false.
  setter.Event_ToggleBoolValue();
  EXPECT_TRUE(animator.GetBool("Step"));
  EXPECT_FALSE(other.GetBool("Step"));
}

TEST_F(AnimationDrivers, RandomParametersChangeAtTheirIntervalWhileEnabled) {
  // Added before the animator has a "Random" parameter, the component turns itself off. The one
  // added after the declaration stays on.
  EXPECT_FALSE(object.AddComponent<::core::animation::DiceRoll>().Enabled());
  runtime::Animate(object).Declare("Random", runtime::ParameterType::Float);
  object.AddComponent<::core::animation::DiceRoll>().interval = 1;
  Ref<::amber::animation::AnimationRandomizer> randomizer;
  Assemble([&] {
    randomizer = object.AddComponent<::amber::animation::AnimationRandomizer>();
    randomizer->randomizers = {{animator, "Sway", 1, 5, 6}};
  });

  // A set keeps each distinct value once, so its size tells how often a parameter changed and not
  // how many frames were read.
  std::set<float> rolls;
  std::set<float> sways;
  for (int frame = 0; frame < 210; ++frame) {
    RunFrames();
    rolls.insert(animator.GetFloat("Random"));
    sways.insert(animator.GetFloat("Sway"));
    // The randomizer is switched off after the step of frame 90, so Sway stops at two values while
    // Random goes on to four.
    randomizer->SetEnabled(frame < 90);
  }
  EXPECT_EQ(rolls.size(), 4);
  EXPECT_EQ(sways.size(), 2);
  // The smallest reading is within the range of 5 to 6, so a value was already set by the first
  // frame.
  EXPECT_GE(*sways.begin(), 5);
}

TEST_F(AnimationDrivers, AnExposedValueReachesTheImagesMaterial) {
  const auto material = std::make_shared<runtime::Material>();
  SceneObject& picture = SceneObject::Create<runtime::RectTransform>("Picture");
  picture.AddComponent<runtime::Image>().SetMaterial(material);
  picture.AddComponent<ExposeImageProperty>().floatValue = 0.25F;
  RunFrames();
  // The test names no property, so the value goes to the component's default one. 0.25 is exact in
  // binary and can be compared directly.
  EXPECT_EQ(material->GetFloat("_Dissolver"), 0.25F);
}

TEST_F(AnimationDrivers, PublishedSignalsAreMirroredAndTriggersFireOnce) {
  const auto signals = std::make_shared<hfi::core::data::composition::AnimationSignalData>();
  object.AddComponent<SubscriptionProvider>().SetData(DataComposition::Create(signals));
  object.AddComponent<hfi::core::ui::prompt::behaviours::AnimationSignalReceiver>();
  int rings = 0;
  runtime::Animate(object).OnTrigger("Ring", {runtime::clips::Call(object, [&](SceneObject&) { ++rings; })});
  signals->SetBool("Day", true);
  RunFrames();
  EXPECT_TRUE(animator.GetBool("Day"));

  signals->SetBool("Day", false);
  signals->SetBool("Night", true);
  // Two triggers set before the same frame count as one, and the signal is used up: five frames
  // later the clip has still run only once.
  signals->SetTrigger("Ring");
  signals->SetTrigger("Ring");
  RunFrames(5);
  EXPECT_FALSE(animator.GetBool("Day"));
  EXPECT_TRUE(animator.GetBool("Night"));
  EXPECT_EQ(rings, 1);
}

}  // namespace
