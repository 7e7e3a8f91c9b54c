#pragma once

#include <memory>
#include <string>

#include "foundation/commands/command.h"

namespace runtime {
class Animator;
}

// These show that work is going on, and stop showing it however the work ends: done, thrown or stopped.
namespace hfi::core::commands {

/// Keeps `spinner` active once the work has taken more than `after` scaled seconds.
std::shared_ptr<Command> WithActivatedObject(Routine work, Ref<SceneObject> spinner, double after = 0);

/// Holds a bool parameter at `state` while the work runs, and for at least `minDuration` scaled seconds, so
/// that an icon does not flicker. The result is the work's own, once the parameter is back.
Failable WithAnimationParameter(Routine work, Ref<runtime::Animator> animator, std::string parameterName,
                                bool state, int minDuration);

}  // namespace hfi::core::commands
