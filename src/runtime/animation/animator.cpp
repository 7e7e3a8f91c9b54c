/*
 * Steps animators only in frames where they have something to do. Enabling one, changing a
 * parameter, editing the controller or a layer that asks for more puts it on a shared list, which
 * is stepped once in the animation phase; newcomers are posed in the late phase. A step moves the
 * layers, applies changed values to the followers, removes used triggers and then makes the
 * collected calls.
 */
#include "runtime/animation/animator.h"

#include <algorithm>

#include "runtime/core/exceptions.h"
#include "runtime/core/frame.h"
#include "runtime/core/log.h"
#include "runtime/core/scope_exit.h"
#include "runtime/core/statics.h"
#include "runtime/core/time.h"

namespace runtime {

/// Steps the animators that have something to do.
class AnimatorSystem {
 public:
  void Schedule(Animator& animator) { scheduled.emplace_back(animator); }

 private:
  void stepAll() {
    // Animators that schedule themselves during a step land in the emptied list and wait for the
    // next frame.
    due.swap(scheduled);
    for (const Ref<Animator>& animator : due) {
      if (!animator) continue;
      // Cleared before the step, because `schedule` does nothing while it is set and a moving
      // layer could not ask for the next frame.
      animator->running->isScheduled = false;
      const float elapsed = animator->usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
      RunLogged([&] { animator->step(elapsed * animator->speed); }, animator.Get());
    }
    due.clear();
  }

  /// So that nothing is ever drawn before its animator has posed it, however late it was enabled.
  void stepNewcomers() {
    // By index, because posing one may enable another.
    for (std::size_t index = 0; index < scheduled.size(); ++index) {
      // A copy, because enabling another animator may grow the vector and move its elements.
      const Ref<Animator> animator = scheduled[index];
      if (animator && !animator->IsInitialized()) {
        // Zero seconds pose the animator without moving it on. It stays on the list, so the next
        // frame steps it with real time.
        RunLogged([&] { animator->step(0); }, animator.Get());
      }
    }
  }

  std::vector<Ref<Animator>> scheduled;
  std::vector<Ref<Animator>> due;
  Subscription stepping = FrameEvent(FramePhase::Animation).Subscribe([this] { stepAll(); });
  Subscription posing = FrameEvent(FramePhase::LateAnimation).Subscribe([this] { stepNewcomers(); });
};

std::string Animator::CurrentStateName() const {
  if (controller.numberedLayers == 0) return {};
  return IsInitialized() ? running->layers.front().StateName()
                         : LayerPlayback(controller.layers.front()).StateName();
}

void Animator::SetSpeed(float value) { speed = std::max(value, 0.0F); }

AnimatorController& Animator::EditController() {
  // Tracks run while `moveLayers` walks the controller's followers, which an edit could
  // invalidate.
  if (running->isStepping) {
    throw InvalidOperationException("An animator's controller cannot be changed by one of its own tracks.");
  }
  // Without a start frame the next step calls `begin`, which builds the layers from the edited
  // controller.
  running->startFrame.reset();
  schedule();
  return controller;
}

void Animator::OnEnable() { schedule(); }

void Animator::OnDisable() {
  running->startFrame.reset();
  // A trigger not yet used must not fire after the next enabling. Values of other types are kept.
  std::erase_if(values, [this](const auto& entry) {
    const AnimatorParameter* parameter = FindParameter(entry.first);
    return parameter != nullptr && parameter->type == ParameterType::Trigger;
  });
}

double Animator::read(ParameterId id) const {
  const auto found = std::ranges::find(values, id.hash, &std::pair<int, double>::first);
  if (found != values.end()) return found->second;
  const AnimatorParameter* parameter = FindParameter(id);
  return parameter != nullptr ? parameter->defaultValue : 0;
}

void Animator::write(ParameterId id, double value) {
  // `read` includes the default: writing 0 to an unset parameter whose default is 0 stores the
  // value but schedules nothing.
  if (read(id) != value) {
    schedule();
  }
  const auto found = std::ranges::find(values, id.hash, &std::pair<int, double>::first);
  if (found != values.end()) {
    found->second = value;
  } else {
    values.emplace_back(id.hash, value);
  }
}

void Animator::schedule() {
  // The flag is set only for an active animator. Otherwise an inactive one would be marked without
  // being listed, and `OnEnable` could not schedule it.
  if (!IsActiveAndEnabled() || std::exchange(running->isScheduled, true)) return;
  Static<AnimatorSystem>().Schedule(*this);
}

void Animator::step(float seconds) {
  if (!IsActiveAndEnabled() || running->isStepping) return;
  if (!IsInitialized()) {
    begin();
  }
  // A new object's scripts get their first turn, and set their flags, as late as the next frame.
  AnimatorStep step{.read = [this](int hash) { return read(hash); },
                    .seconds = seconds,
                    .isFresh = Time::FrameCount() <= *running->startFrame + 1};
  moveLayers(step);

  // Removed after all layers have moved, so that a later layer still reads a trigger an earlier
  // one used, and before the calls, so that a trigger set by a call survives.
  for (const int trigger : step.usedTriggers) {
    std::erase_if(values, [trigger](const auto& entry) { return entry.first == trigger; });
  }
  for (const auto& call : step.calls) {
    RunLogged(call, this);
  }
}

void Animator::begin() {
  // With a start at frame 10, steps in frames 10 and 11 count as fresh, and from 12 on no longer.
  running->startFrame = Time::FrameCount();
  running->layers = std::vector<LayerPlayback>(controller.layers.begin(), controller.layers.end());
  // An empty entry differs from any value, so the first step applies every follower, even at its
  // default.
  running->followed.assign(controller.followers.size(), std::nullopt);
}

void Animator::moveLayers(AnimatorStep& step) {
  running->isStepping = true;
  // Resets the flag also when a track throws, or the animator would never step again.
  const ScopeExit done([this] { running->isStepping = false; });

  for (LayerPlayback& layer : running->layers) {
    if (layer.Advance(step)) {
      schedule();
    }
  }
  for (std::size_t index = 0; index < controller.followers.size(); ++index) {
    const auto& [parameterHash, apply] = controller.followers[index];
    const double value = read(parameterHash);
    if (std::exchange(running->followed[index], value) != value) {
      apply(static_cast<float>(value));
    }
  }
}

AnimatorController& Animate(clips::Subject subject) {
  // Asking for the controller restarts an animator that the object already has.
  return subject.object.GetOrAddComponent<Animator>().EditController();
}

}  // namespace runtime
