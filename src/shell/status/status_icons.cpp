/*
 * Wraps a piece of work in a command that shows an icon, by its animator's bool, while the work
 * runs. The connectivity variant puts `WithEnabledBlocker` around that command, so that input is
 * blocked as well.
 */
#include "shell/status/status_icons.h"

#include "foundation/commands/busy_indicators.h"
#include "input/context/context_creators.h"
#include "runtime/animation/animator.h"

namespace qiv::src::menus {

using hfi::core::commands::AsCommand, hfi::core::commands::WithAnimationParameter;

namespace {

constexpr char kVisible[] = "Visible";
constexpr int kShortestDiskIconSeconds = 3;

/// Keeps a component enabled from its own construction until its work is over.
class WithEnabledBlocker : public Command {
 public:
  WithEnabledBlocker(Routine work, Ref<Component> blocker)
      : work(std::move(work)), blocker(std::move(blocker)) {
    // The parameter has been moved from, so `this->` is needed to reach the member. Enabling here,
    // not in `execute`, blocks input before the first step.
    this->blocker->SetEnabled(true);
  }

  ~WithEnabledBlocker() override { release(); }

 private:
  Routine execute() override {
    const ScopeExit unblock([this] { release(); });
    co_yield StepThrough(work);
  }

  void release() {
    // Taking the reference out makes a second call do nothing: once the work has ended, the
    // destructor cannot disable a blocker that something else has enabled since.
    if (const Ref<Component> held = std::exchange(blocker, nullptr)) {
      held->SetEnabled(false);
    }
  }

  Routine work;
  Ref<Component> blocker;
};

}  // namespace

void ConnectivityIcon::SetVisible(bool visible) {
  Animator->sceneObject().SetActive(true);
  Animator->SetBool(kVisible, visible);
  if (!visible) {
    GamepadInputBlocker->SetEnabled(false);
  }
}

std::shared_ptr<Command> WithDiskAccessIcon(Routine work) {
  const auto icon = Finder::TryFind<DiskAccessIcon>();
  if (!icon) return AsCommand(std::move(work));
  return WithAnimationParameter(std::move(work), icon->Animator, kVisible, true, kShortestDiskIconSeconds);
}

std::shared_ptr<Command> WithConnectivityIcon(Routine work) {
  const auto icon = Finder::TryFind<ConnectivityIcon>();
  if (!icon) return AsCommand(std::move(work));
  return Make<WithEnabledBlocker>(WithAnimationParameter(std::move(work), icon->Animator, kVisible, true, 0),
                                  icon->GamepadInputBlocker);
}

}  // namespace qiv::src::menus
