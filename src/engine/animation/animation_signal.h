#pragma once

#include <memory>
#include <set>
#include <string>

#include "foundation/vocabulary.h"

namespace hfi::core::animation {

/// Lets a routine wait until a clip event raises a named signal. A signal stays raised until the component is
/// reset or disabled, so a wait that begins later ends at once. Adding one also adds an animator.
class AnimationSignal : public Component {
 public:
  void RaiseSignal(const std::string& signal) { signals->insert(signal); }
  bool IsWaiting(const std::string& signal) const { return waiting->contains(signal); }
  /// Waits that are under way go on until their signal is raised.
  void Reset();

  /// Ends when the signal is raised, or any signal for an empty name, or this component is destroyed.
  std::shared_ptr<Command> GetWaitForSignal(std::string signal = "");
  /// Starts that wait on the command executor.
  RoutineHandle WaitForSignal(std::string signal = "");

 private:
  void OnAttached() override;
  void OnDisable() override { Reset(); }

  static Routine waitFor(Ref<AnimationSignal> signaller, std::string signal);
  bool isRaised(const std::string& signal) const;

  Transient<std::set<std::string>> signals;
  Transient<std::set<std::string>> waiting;
};

}  // namespace hfi::core::animation
