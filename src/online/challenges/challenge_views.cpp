/*
 * Animates the challenge rows and the level bar, and switches the notice of a completed challenge.
 * A row is first rendered with the progress already seen and then counts up to the present one,
 * while the dialog waits for its routine. The level bar remembers the level and fill that it last
 * showed, and compares that level with the one from LevelUtil to choose between a plain move and a
 * level-up.
 */
#include "online/challenges/challenge_views.h"

#include "foundation/text/l.h"
#include "online/challenges/challenges.h"
#include "platform/scoreboard/scoreboard_events.h"
#include "runtime/animation/animator.h"
#include "runtime/assets/resources.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/image.h"
#include "storage/settings/prefs.h"

namespace qiv::challenges {
namespace {

constexpr int kPointsPerLevel = 100;

/// Reports every level again, because the scoreboard may have missed one.
void RecordLevelsUpTo(int level) {
  // Level 1 is not reported; for level 4 the events are level2, level3 and level4.
  for (int reached = 2; reached <= level; ++reached) {
    CommandUtil::Execute(Make<platformCore::scoreboard::RecordScoreboardEvent>(
        "level" + std::to_string(reached), kPointsPerLevel, OfflineChallenges::LastAccount(),
        Prefs().PlatformScoreboardURL.Get(), Prefs().PlatformScoreboardClient.Get(), /*flushWhenDone=*/true));
  }
}

}  // namespace

void ChallengeRenderer::Render(ChallengePtr challenge) {
  *challengeDefinition = challenge;
  nameRenderer->SetText(challenge->Name());
  if (auto icon = runtime::Resources::FindSprite(challenge->Icon())) {
    iconRenderer->SetSprite(std::move(icon));
  } else {
    Log::Error("Couldnt find Sprite for " + challenge->Icon());
  }
  showProgress(challenge->LastCheckedProgress());
}

void ChallengeRenderer::showProgress(int progress) {
  const int required = Definition()->Required;
  progressRenderer->SetText(runtime::Format("{0}/{1}", std::min(progress, required), required));
}

Routine ChallengeRenderer::CountUp() {
  while (!Animator() || !Animator()->IsInitialized() || !Definition()) {
    co_yield NextFrame();
  }
  const ChallengePtr challenge = Definition();
  // With 1 seen, 7 reached and 3 required, the row steps through 2/3 and 3/3 and stops. The bound
  // is read anew on each pass, so progress made meanwhile is counted too.
  for (int shown = challenge->LastCheckedProgress();
       shown < std::min(challenge->Progress(), challenge->Required);) {
    PlayTrigger(ChallengeProgressProperty);
    co_yield WaitForSecondsRealtime(CountUpTick);
    showProgress(++shown);
  }
  // A trigger that no transition has used up yet could otherwise play once more after the count.
  Animator()->ResetTrigger(ChallengeProgressProperty);
}

Routine ChallengeRenderer::TransitionIn(ChallengePtr challenge) {
  Render(std::move(challenge));
  PlayTrigger(IntroTrigger);
  co_yield WaitForSignal(Unblock);
}

Routine ChallengeRenderer::TransitionOut() {
  PlayTrigger(OutroTrigger);
  co_yield WaitForSignal(Unblock);
}

void LevelUpBarRenderer::Render() {
  PlayerLevel = Finder::FindOrThrow<LevelUtil>();
  cachedLevel = PlayerLevel->GetCurrentLevel().value_or(QivLevel());
  Event_UpdateLevelTitle();
  cachedFillAmount = ConvertToFillAmount(PlayerLevel);
  SetAnimationVariables();
}

void LevelUpBarRenderer::SetAnimationVariables() { XpBar->SetFloat(ProgressProperty, cachedFillAmount); }

void LevelUpBarRenderer::Event_UpdateLevelTitle() {
  text->SetText(L::LT(formattedLevelText, cachedLevel.Level, L::LT(cachedLevel.Title)));
}

float LevelUpBarRenderer::ConvertToFillAmount(const Ref<LevelUtil>& levels) {
  const auto level = levels ? levels->GetCurrentLevel() : std::nullopt;
  // With an initial fill of 0.2 and half the level done, the bar stands at 0.6; without a level it
  // is empty.
  return level ? std::lerp(level->InitialFillPercentage, 1.0F, levels->GetProgressInLevel()) : 0;
}

Routine LevelUpBarRenderer::ChallengeCompleted() {
  const QivLevel level = PlayerLevel->GetCurrentLevel().value_or(cachedLevel);
  XpBar->SetBool(ProgressingProperty, true);
  // However many levels were gained, the bar fills and empties once, then moves to the fill of the
  // new level.
  if (level.Level != cachedLevel.Level) {
    co_yield MoveProgressBar(cachedFillAmount, 1);
    XpBar->SetTrigger(LeveledUpProperty);
    // MoveProgressBar stops as soon as this float has reached its target, so a value left at 1
    // would keep the next move from running.
    XpBar->SetFloat(ProgressProperty, 0);
    cachedLevel = level;
    cachedFillAmount = 0;
    // Challenges::GetLevel reads the level back from this key.
    Prefs().SetLastAccountInt("SelectedTray", level.Level);
    RecordLevelsUpTo(level.Level);
    onLevelUp();
  }
  const float target = ConvertToFillAmount(PlayerLevel);
  co_yield MoveProgressBar(cachedFillAmount, target);
  XpBar->SetBool(ProgressingProperty, false);
  cachedFillAmount = target;
}

Routine LevelUpBarRenderer::MoveProgressBar(float startingFillAmount, float targetFillAmount) {
  const double start = Time::RealtimeSinceStartup();
  // From 0.2 to 0.6 with a levelupProgressDuration of 2, the default curve is read at 0.5 after a
  // quarter of a second and gives a fill of 0.4. A target at or below the present fill ends the
  // routine at once, so the bar is not moved back.
  while (XpBar->GetFloat(ProgressProperty) < targetFillAmount) {
    co_yield NextFrame();
    const auto elapsed = static_cast<float>(Time::RealtimeSinceStartup() - start);
    const float share = std::clamp(curve.Evaluate(elapsed * levelupProgressDuration), 0.0F, 1.0F);
    XpBar->SetFloat(ProgressProperty, std::lerp(startingFillAmount, targetFillAmount, share));
  }
}

void ChallengeCompletedSubscriber::Start() {
  Finder::FindOrThrow<Challenges>().ChallengeCompleted().AddListener(
      this, &ChallengeCompletedSubscriber::ChallengeCompleted);
  Clear();
}

void ChallengeCompletedSubscriber::show(bool shown) {
  if (target) {
    target->SetActive(shown);
  }
}

void PlatformChallengeRenderer::Start() {
  hfi::core::platformdependent::PlatformDependentRectTemplate(templates.GetTemplate(), true)
      .Instantiate(transform());
}

}  // namespace qiv::challenges
