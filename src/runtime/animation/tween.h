#pragma once

#include <functional>
#include <memory>

#include "runtime/animation/ease.h"
#include "runtime/core/ref.h"
#include "runtime/maths/scalar.h"

namespace runtime {

struct TweenSettings {
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  bool usesUnscaledTime = false;
  /// Steps after `LateUpdate` instead of before it.
  bool isLate = false;
  /// After the last step; not called when the tween is stopped.
  std::function<void()> onComplete;
};

/// A handle to a value on its way to another. The tween runs whether or not the handle is kept, and
/// everything here is harmless once it has ended. A cloned component's handle is empty.
class Tween {
 public:
  /// Calls `step` once a frame with the eased progress, last with exactly 1. It stops when `owner` dies, so
  /// the callbacks may capture the owner's `this`.
  static Tween Start(const Object& owner, TweenSettings settings, std::function<void(float)> step);

  /// The same with the value between `from` and `to`.
  template <class Value, class Setter>
  static Tween Start(const Object& owner, Value from, Value to, TweenSettings settings, Setter set) {
    return Start(owner, std::move(settings), [from, to, set](float progress) {
      set(progress == 1 ? to : LerpUnclamped(from, to, progress));
    });
  }

  Tween() = default;
  Tween(const Tween& other);
  Tween& operator=(const Tween&) = default;

  /// True while paused too.
  bool IsActive() const;
  void Pause() const;
  void Resume() const;
  /// Leaves the value where it is.
  void Stop() const;

 private:
  std::weak_ptr<struct RunningTween> running;
};

}  // namespace runtime
