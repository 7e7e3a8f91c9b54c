/*
 * Runs tweens from two lists, one stepped in the animation phase of a frame and one in the late
 * phase. The lists own the tweens and a `Tween` handle only watches one, so dropping the handle
 * stops nothing. Pausing and stopping merely set flags, which `StepAll` reads when it next comes
 * by.
 */
#include "runtime/animation/tween.h"

#include <vector>

#include "runtime/core/frame.h"
#include "runtime/core/log.h"
#include "runtime/core/statics.h"
#include "runtime/core/time.h"

namespace runtime {

struct RunningTween {
  bool IsActive() const { return !ended && FindObject(owner) != nullptr; }

  void Step() {
    elapsed += settings.usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const bool isLast = elapsed >= settings.seconds;
    // With `seconds` of 0 the first step is already the last, so the division is not reached.
    step(isLast ? 1 : Eased(settings.ease, elapsed / settings.seconds));
    // Asked again, because `step` may have stopped the tween or destroyed its owner, and then
    // `onComplete` must not run.
    if (!isLast || !IsActive()) return;
    ended = true;
    if (settings.onComplete) {
      settings.onComplete();
    }
  }

  ObjectId owner;
  TweenSettings settings;
  std::function<void(float)> step;
  float elapsed = 0;
  bool paused = false;
  bool ended = false;
};

namespace {

using Tweens = std::vector<std::shared_ptr<RunningTween>>;

void StepAll(Tweens& tweens) {
  // By index, because a callback may start more; those wait for the next frame.
  for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
    // Refers to the tween itself and not to its place in the list, which may move when a callback
    // adds another.
    RunningTween& tween = *tweens[index];
    if (!tween.IsActive() || tween.paused) continue;
    try {
      tween.Step();
    } catch (...) {
      // A tween that throws is dropped, and the others still get their step.
      tween.ended = true;
      Log::Exception(std::current_exception());
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
}

struct TweenSystem {
  Tweens normal;
  Tweens late;
  // Declared after the lists, so that the subscriptions are destroyed before what they step.
  Subscription stepping = FrameEvent(FramePhase::Animation).Subscribe([this] { StepAll(normal); });
  Subscription steppingLate = FrameEvent(FramePhase::LateAnimation).Subscribe([this] { StepAll(late); });
};

}  // namespace

Tween Tween::Start(const Object& owner, TweenSettings settings, std::function<void(float)> step) {
  Tweens& tweens = settings.isLate ? Static<TweenSystem>().late : Static<TweenSystem>().normal;
  Tween handle;
  handle.running = tweens.emplace_back(std::make_shared<RunningTween>(
      RunningTween{.owner = owner.Id(), .settings = std::move(settings), .step = std::move(step)}));
  return handle;
}

// A clone must not be able to pause or stop the tween of its original.
Tween::Tween(const Tween& other) {
  if (!CloneMap::IsCloning()) {
    running = other.running;
  }
}

bool Tween::IsActive() const {
  const auto tween = running.lock();
  return tween && tween->IsActive();
}

void Tween::Pause() const {
  if (const auto tween = running.lock()) {
    tween->paused = true;
  }
}

void Tween::Resume() const {
  if (const auto tween = running.lock()) {
    tween->paused = false;
  }
}

void Tween::Stop() const {
  if (const auto tween = running.lock()) {
    tween->ended = true;
  }
}

}  // namespace runtime
