#pragma once

#include <string>

#include "foundation/vocabulary.h"

namespace runtime {
class Animator;
}

namespace qiv::src::menus {

/// The two busy signs of the menus; each shows while its animator's "Visible" is set. The blocking one
/// counts the work that it stands over, so that it stays until the last of overlapping work has ended.
class QivSpinner : public Component {
 public:
  enum class Type { Blocking = 0, NonBlocking = 1 };

  void ShowBlocking(bool visible);
  void ShowNonBlocking(bool visible);
  /// While the blocking sign is up, the screen under it waits on work that it has started.
  bool IsBlocking() const;

  const Ref<runtime::Animator>& AnimatorOf(Type type) const {
    return type == Type::NonBlocking ? NonBlockingAnimator : Animator;
  }

  Ref<runtime::Animator> Animator;
  Ref<runtime::Animator> NonBlockingAnimator;

 private:
  friend class BlockingHold;
  int blockingUsers = 0;
};

/// Shows a spinner for a span of scaled time.
class ShowSpinner : public Command {
 public:
  ShowSpinner(float time, QivSpinner::Type type) : Time(time), Type(type) {}

  float Time;
  QivSpinner::Type Type;

 private:
  Routine execute() override;
};

/// Shows the spinner while the work runs, and passes on the work's result. The blocking one takes the place
/// of a non-blocking one at once. Throws when there is no `QivSpinner`.
Failable WithSpinner(Routine work, QivSpinner::Type type);
/// The same with any animator's bool parameter.
Failable WithSpinner(Routine work, Ref<runtime::Animator> animator, std::string parameterName);

}  // namespace qiv::src::menus
