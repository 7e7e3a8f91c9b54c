/*
 * Moves one animator layer on by a step. A choice layer takes the first option whose conditions
 * hold, while a machine layer plays its current clip and then follows transitions until none
 * applies or its hops run out. States are started through `enter`, which begins the playback anew.
 * Used triggers are listed in the step instead of being reset here, because other layers still
 * have to read them.
 */
#include "runtime/animation/layer_playback.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

bool IsTrigger(const Condition& condition) { return condition.parameter.type == ParameterType::Trigger; }

// An empty list holds at once. `step.read` may still report a used trigger as set, so a spent one
// is ruled out here by its hash.
bool AllHold(const Conditions& conditions, const AnimatorStep& step, const std::vector<int>& spentTriggers) {
  return std::ranges::all_of(conditions, [&](const Condition& condition) {
    const int hash = condition.parameter.nameHash;
    return condition.HoldsFor(step.read(hash)) && std::ranges::count(spentTriggers, hash) == 0;
  });
}

void NoteTriggers(const Conditions& conditions, std::vector<int>& triggers) {
  for (const Condition& condition : conditions) {
    if (IsTrigger(condition)) {
      triggers.push_back(condition.parameter.nameHash);
    }
  }
}

}  // namespace

bool LayerPlayback::Advance(AnimatorStep& step) {
  return layer->isChoice ? advanceChoice(step) : advanceMachine(step);
}

bool LayerPlayback::advanceChoice(AnimatorStep& step) {
  const bool isFirstStep = !std::exchange(begun, true);
  const auto chosen = std::ranges::find_if(
      layer->transitions, [&](const Transition& option) { return AllHold(option.when, step, {}); });
  if (chosen == layer->transitions.end() || chosen->to == state) {
    playback.Advance(clip(), step.seconds, step.calls);
    return !playback.HasEnded();
  }

  const Clip& next = layer->states[chosen->to].clip;
  if (isFirstStep && chosen->when.empty()) {
    enter(0, 0, step);
    state = chosen->to;
  } else if (step.isFresh && next.Events().empty()) {
    // A newly enabled animator shows the end of the clip at once, but a clip with events is played
    // from its start.
    enter(chosen->to, next.Length(), step);
  } else {
    if (isFirstStep) {
      enter(0, 0, step);
    }
    enter(chosen->to, 0, step);
  }
  NoteTriggers(chosen->when, step.usedTriggers);
  return !playback.HasEnded();
}

bool LayerPlayback::advanceMachine(AnimatorStep& step) {
  playback.Advance(clip(), std::exchange(begun, true) ? step.seconds : 0, step.calls);

  // Bounded, so that a circle of transitions goes on in the next frame instead of holding up this one.
  std::vector<int> spentTriggers;
  // One hop for each state: three states allow three transitions in a step. When they run out the
  // result is true, as more may be waiting.
  std::size_t hopsLeft = layer->states.size();
  for (; hopsLeft > 0; --hopsLeft) {
    const Transition* transition = findTransition(step, spentTriggers);
    if (transition == nullptr) break;
    NoteTriggers(transition->when, spentTriggers);
    NoteTriggers(transition->when, step.usedTriggers);
    enter(transition->to, 0, step);
  }

  // Time beyond the end is carried over: at 4.5 in a clip of length 2, the state starts again at
  // 0.5.
  if (layer->states[state].loops && playback.HasEnded()) {
    enter(state, std::fmod(playback.Time(), clip().Length()), step);
  }
  return !playback.HasEnded() || hopsLeft == 0;
}

const LayerPlayback::Transition* LayerPlayback::findTransition(const AnimatorStep& step,
                                                               const std::vector<int>& spentTriggers) const {
  for (const Transition& transition : layer->transitions) {
    // Without a `from`, a transition leaves from any state, but leads back into the current one
    // only by a trigger. A lasting condition would restart the state on each hop.
    const bool leavesHere = transition.from
                                ? *transition.from == state
                                : transition.to != state || std::ranges::any_of(transition.when, IsTrigger);
    const bool isTime = !transition.waitsForEnd || playback.HasEnded();
    if (leavesHere && isTime && AllHold(transition.when, step, spentTriggers)) return &transition;
  }
  return nullptr;
}

void LayerPlayback::enter(std::size_t next, float seconds, AnimatorStep& step) {
  state = next;
  playback = {};
  playback.Advance(clip(), seconds, step.calls);
}

}  // namespace runtime
