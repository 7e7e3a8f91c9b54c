#pragma once

#include "foundation/vocabulary.h"

namespace runtime {
class Animator;
}

namespace hfi::core::input::context {
class CreateHeirarchicalInputContext;
}

namespace qiv::src::menus {

/// Says that the app is writing to disk.
class DiskAccessIcon : public Component {
 public:
  Ref<runtime::Animator> Animator;
};

/// Says that the app is trying to reach the server.
class ConnectivityIcon : public Component {
 public:
  /// Hiding also lifts the input block, but showing does not set it.
  void SetVisible(bool visible);

  Ref<runtime::Animator> Animator;
  /// Keeps pads and keys away from the screen behind for as long as it is enabled.
  Ref<hfi::core::input::context::CreateHeirarchicalInputContext> GamepadInputBlocker;
};

// In a scene without the icon, these only run the work.

/// The icon stays, and the command lasts, for at least three seconds.
std::shared_ptr<Command> WithDiskAccessIcon(Routine work);
/// Input is blocked from this call until the command ends in any way, or is dropped without having run.
std::shared_ptr<Command> WithConnectivityIcon(Routine work);

}  // namespace qiv::src::menus
