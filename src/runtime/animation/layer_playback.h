#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/animation/animator_controller.h"

namespace runtime {

/// What the layers of an animator share during one step.
struct AnimatorStep {
  std::function<double(int parameterHash)> read;
  float seconds = 0;
  /// The animator has only just been enabled.
  bool isFresh = false;

  /// Acted on after all layers have moved, so that every layer sees the same triggers.
  std::vector<int> usedTriggers;
  ClipPlayback::Calls calls;
};

/// Where one layer of one animator stands. The layer must stay in place for as long as this is used.
class LayerPlayback {
 public:
  explicit LayerPlayback(const AnimatorLayer& layer) : layer(&layer) {}

  /// Returns whether there is more to do without any parameter changing.
  bool Advance(AnimatorStep& step);
  const std::string& StateName() const { return layer->states[state].name; }

 private:
  using Transition = AnimatorLayer::Transition;

  bool advanceChoice(AnimatorStep& step);
  bool advanceMachine(AnimatorStep& step);
  const Transition* findTransition(const AnimatorStep& step, const std::vector<int>& spentTriggers) const;
  void enter(std::size_t next, float seconds, AnimatorStep& step);
  const Clip& clip() const { return layer->states[state].clip; }

  const AnimatorLayer* layer;
  std::size_t state = 0;
  ClipPlayback playback;
  bool begun = false;
};

}  // namespace runtime
