#pragma once

#include "engine/platform/instantiators.h"
#include "engine/pooling/wicker_view.h"
#include "online/challenges/challenge_definition.h"
#include "online/challenges/level_util.h"
#include "runtime/animation/curve.h"

namespace runtime {
class Image;
class Label;
}  // namespace runtime

namespace qiv::challenges {

/// The row of one challenge. Its animator signals "Unblock" at the end of the intro and of the outro.
class ChallengeRenderer : public amber::WickerView {
 public:
  static constexpr const char* IntroTrigger = "Intro";
  static constexpr const char* OutroTrigger = "Outro";
  static constexpr const char* ChallengeProgressProperty = "challengeProgress";

  /// Shows the progress that the player has seen before.
  void Render(ChallengePtr challenge);
  /// Counts from there to the present progress.
  Routine CountUp();
  Routine TransitionIn(ChallengePtr challenge);
  Routine TransitionOut();
  virtual void Completed() {}
  const ChallengePtr& Definition() const { return *challengeDefinition; }

  Ref<runtime::Label> nameRenderer;
  Ref<runtime::Image> iconRenderer;
  Ref<runtime::Label> progressRenderer;
  /// Real seconds for each step.
  float CountUpTick = 1;

 private:
  void showProgress(int progress);

  Transient<ChallengePtr> challengeDefinition;
};

/// Shows the player's level, and the way to the next as the float "Progress" of an animator.
class LevelUpBarRenderer : public Component {
 public:
  static constexpr const char* LeveledUpProperty = "LevelUp";
  static constexpr const char* ProgressingProperty = "Progressing";
  static constexpr const char* ProgressProperty = "Progress";
  /// The title: the level's number, then its name.
  static constexpr const char* formattedLevelText = "level.progression";

  void Render();
  void Event_UpdateLevelTitle();
  /// Puts the shown fill on the bar. An inactive animator keeps it until it is shown.
  void SetAnimationVariables();
  /// Moves the bar on. A new level is also stored, and reported to the scoreboard.
  Routine ChallengeCompleted();
  Routine MoveProgressBar(float startingFillAmount, float targetFillAmount);
  static float ConvertToFillAmount(const Ref<LevelUtil>& levels);

  Ref<runtime::Label> text;
  Ref<runtime::Animator> XpBar;
  /// Multiplies the elapsed seconds, so a larger value is faster.
  float levelupProgressDuration = 1;
  /// Must end at 1.
  runtime::AnimationCurve curve = runtime::AnimationCurve::EaseInOut(0, 0, 1, 1);
  Event<> OnLevelChanged;

 protected:
  virtual void onLevelUp() { OnLevelChanged.Invoke(); }

 private:
  void OnEnable() override { Render(); }

  Ref<LevelUtil> PlayerLevel;
  QivLevel cachedLevel;
  float cachedFillAmount = 0;
};

/// Shows an object from the completion of a challenge until the player has looked at the challenges.
class ChallengeCompletedSubscriber : public Component {
 public:
  void ChallengeCompleted() { show(true); }
  void Clear() { show(false); }

  /// May be missing.
  Ref<SceneObject> target;

 private:
  void Start() override;
  void show(bool shown);
};

/// Fills its rectangle with the challenge dialog for the device class.
class PlatformChallengeRenderer : public Component {
 public:
  hfi::core::platformdependent::OnDemandPlatformTemplate templates;

 private:
  void Start() override;
};

}  // namespace qiv::challenges
