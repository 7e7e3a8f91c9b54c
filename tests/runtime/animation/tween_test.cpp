#include "runtime/animation/tween.h"

#include "runtime/animation/curve.h"
#include "support/runtime_test.h"

namespace {

using runtime::AnimationCurve, runtime::Ease, runtime::Tween;

class TweenTest : public RuntimeTest {
 protected:
  Tween start(runtime::TweenSettings settings) {
    settings.onComplete = [this] { ++completions; };
    return Tween::Start(owner, 10.0F, 20.0F, settings, [this](float now) { value = now; });
  }

  Component& owner = Spawn<Component>();
  float value = 0;
  int completions = 0;
};

TEST_F(TweenTest, EasesPausesAndEndsExactlyOnce) {
  const Tween tween = start({.seconds = 1});
  RunSeconds(0.5);
  EXPECT_NEAR(value, 17.5, 0.01);
  tween.Pause();
  RunSeconds(1);
  EXPECT_NEAR(value, 17.5, 0.01);
  tween.Resume();
  RunSeconds(1);
  EXPECT_EQ(value, 20);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, NeverCompletesOnceStoppedOrOrphaned) {
  start({.seconds = 0}).Stop();
  start({.seconds = 1, .ease = Ease::Linear, .usesUnscaledTime = true, .isLate = true});
  Time::SetTimeScale(0);
  RunSeconds(0.5);
  DestroyImmediate(owner);
  RunSeconds(1);
  EXPECT_NEAR(value, 15, 0.01);
  EXPECT_EQ(completions, 0);
}

TEST(CurveTest, FollowsItsTangentsAndHoldsItsEnds) {
  const AnimationCurve line = AnimationCurve::Linear(2, 10, 6, 30);
  EXPECT_FLOAT_EQ(line.Evaluate(3), 15);
  EXPECT_EQ(line.Evaluate(-5), 10);
  EXPECT_EQ(line.Evaluate(9), 30);
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 2, 1).Evaluate(0.5F), 0.15625F);
  EXPECT_EQ(AnimationCurve({{2, 5}, {0, 1}, {1, 9}}).Evaluate(1), 9);
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

}  // namespace
