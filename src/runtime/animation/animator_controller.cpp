/*
 * Turns short declarations into layers of states and transitions, together with the parameters and
 * followers that belong to them. The shorthands build on one another: showing and hiding go
 * through a flag, and flags and pages go through a choice. Every layer ends up in one insertion
 * step, which first declares the parameters its conditions name. Numbered layers stay in front of
 * the others, so their positions do not shift when a shorthand adds one behind them.
 */
#include "runtime/animation/animator_controller.h"

#include <algorithm>

#include "runtime/core/exceptions.h"

namespace runtime {
namespace {

using namespace clips;

Clip ActivateAll(std::initializer_list<Subject> subjects, bool active) {
  Clip clip;
  for (const Subject& subject : subjects) {
    clip.Add(Activate(subject, active));
  }
  return clip;
}

/// The others go first, so that two pages are never active together.
Clip ShowOnly(const std::vector<Subject>& pages, const SceneObject* shown) {
  Clip clip;
  for (const Subject& page : pages) {
    if (&page.object != shown) {
      clip.Add(Hide(page));
    }
  }
  // With null for `shown`, the clip only hides.
  if (shown != nullptr) {
    clip.Add(Show(shown->sceneObject()));
  }
  return clip;
}

}  // namespace

AnimatorLayer& AnimatorLayer::State(std::string name, Clip clip) {
  states.push_back({.name = std::move(name), .clip = std::move(clip)});
  return *this;
}

AnimatorLayer& AnimatorLayer::Loop(std::string name, Clip clip) {
  // Measured before the clip is moved away below. A clip without length becomes an ordinary state,
  // since it has nothing to repeat.
  const bool hasLength = clip.Length() > 0;
  states.push_back({.name = std::move(name), .clip = std::move(clip), .loops = hasLength});
  return *this;
}

AnimatorLayer& AnimatorLayer::Go(std::string_view from, std::string_view to, Conditions when) {
  // Names become indices here, which stay right because states are only ever appended.
  transitions.push_back({.from = indexOf(from), .to = indexOf(to), .when = std::move(when)});
  return *this;
}

AnimatorLayer& AnimatorLayer::GoFromAny(std::string_view to, Conditions when) {
  transitions.push_back({.to = indexOf(to), .when = std::move(when)});
  return *this;
}

AnimatorLayer& AnimatorLayer::Then(std::string_view from, std::string_view to, Conditions when) {
  // `Go` returns this same layer, so the last transition is the one just added.
  Go(from, to, std::move(when)).transitions.back().waitsForEnd = true;
  return *this;
}

// Of several states with one name, the first one added is found.
std::size_t AnimatorLayer::indexOf(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &StateDefinition::name);
  if (found == states.end()) {
    throw ArgumentException("The animator layer has no state named \"" + std::string(name) + "\".");
  }
  return static_cast<std::size_t>(found - states.begin());
}

AnimatorController& AnimatorController::Declare(std::string name, ParameterType type, double defaultValue) {
  // Taken before the name is moved away. An earlier entry with this hash is replaced, so a default
  // given here wins even after a condition has already mentioned the parameter.
  const int hash = ParameterId(name).hash;
  std::erase_if(parameters, [hash](const AnimatorParameter& known) { return known.nameHash == hash; });
  parameters.push_back({std::move(name), hash, type, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::Flag(std::string flag, Clip on, Clip off) {
  // The case without conditions comes last, which makes `off` the "otherwise" and its end the
  // resting look.
  return Choose({{{Is(std::move(flag))}, std::move(on)}, {{}, std::move(off)}});
}

AnimatorController& AnimatorController::Shows(std::string flag, std::initializer_list<Subject> subjects) {
  return Flag(std::move(flag), ActivateAll(subjects, true), ActivateAll(subjects, false));
}

AnimatorController& AnimatorController::Hides(std::string flag, std::initializer_list<Subject> subjects) {
  return Flag(std::move(flag), ActivateAll(subjects, false), ActivateAll(subjects, true));
}

AnimatorController& AnimatorController::Pages(std::string number, const std::vector<Subject>& pages,
                                              int first) {
  // Declared before `Choose` does so through the conditions, because the first mention fixes the
  // default: the parameter then starts at `first` and so selects the first page. A parameter that
  // is already declared keeps its own default.
  mention({number, ParameterId(number).hash, ParameterType::Int, static_cast<double>(first)});
  std::vector<Case> cases;
  for (const Subject& page : pages) {
    // The size is read before the push, so it is the page's index. With `first` 1 and three pages
    // the cases test for 1, 2 and 3.
    cases.push_back(
        {{Equals(number, first + static_cast<int>(cases.size()))}, ShowOnly(pages, &page.object)});
  }
  // Any other number hides all the pages.
  cases.push_back({{}, ShowOnly(pages, nullptr)});
  return Choose(std::move(cases));
}

AnimatorController& AnimatorController::Choose(std::vector<Case> cases) {
  AnimatorLayer layer;
  layer.isChoice = true;
  // The resting look is that of "otherwise"; its events are for when it is returned to.
  const bool hasOtherwise = !cases.empty() && cases.back().when.empty();
  // State 0 is the resting look. It has to be taken before the loop moves the clips out of the
  // cases.
  layer.State("", hasOtherwise ? cases.back().clip.FinalPose() : Clip());
  for (Case& option : cases) {
    // The size before the push is the index that the clip's state is about to get: case 0 leads to
    // state 1, case 1 to state 2.
    layer.transitions.push_back({.to = layer.states.size(), .when = std::move(option.when)});
    layer.State("", std::move(option.clip));
  }
  return add(std::move(layer), layers.size());
}

AnimatorController& AnimatorController::OnTrigger(std::string trigger, Clip clip) {
  AnimatorLayer layer;
  // "Playing" has no way back to "Idle"; the next trigger enters it again from itself.
  layer.State("Idle").State("Playing", std::move(clip)).GoFromAny("Playing", {Triggered(std::move(trigger))});
  return add(std::move(layer), layers.size());
}

AnimatorController& AnimatorController::Layer(AnimatorLayer layer) {
  if (layer.states.empty()) {
    throw ArgumentException("An animator layer needs a state.");
  }
  // The old count is the position, behind the earlier numbered layers and ahead of the rest: with
  // two numbered and three others, the new one goes in at 2. The check above comes first, so a
  // refused layer is not counted.
  return add(std::move(layer), numberedLayers++);
}

AnimatorController& AnimatorController::Visibility(const std::string& flag, Clip show, Clip hide) {
  AnimatorLayer layer;
  // Copied from `hide` before the clip is moved into "Hiding".
  layer.State("Hidden", hide.FinalPose());
  layer.State("Showing", std::move(show)).State("Shown").State("Hiding", std::move(hide));
  // The interrupting transition is written before the one that waits for the end. If the flag
  // changes just as the clip ends, the layer therefore turns round at once instead of passing
  // through the settled state.
  layer.Go("Hidden", "Showing", {Is(flag)}).Go("Showing", "Hiding", {IsNot(flag)}).Then("Showing", "Shown");
  layer.Go("Shown", "Hiding", {IsNot(flag)}).Go("Hiding", "Showing", {Is(flag)}).Then("Hiding", "Hidden");
  return Layer(std::move(layer));
}

// The pointer leads into the vector, so it must not be kept across a call that declares
// parameters.
const AnimatorParameter* AnimatorController::FindParameter(ParameterId id) const {
  const auto found = std::ranges::find(parameters, id.hash, &AnimatorParameter::nameHash);
  return found != parameters.end() ? &*found : nullptr;
}

AnimatorController& AnimatorController::add(AnimatorLayer layer, std::size_t position) {
  for (const auto& transition : layer.transitions) {
    for (const Condition& condition : transition.when) {
      mention(condition.parameter);
    }
  }
  layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(position), std::move(layer));
  return *this;
}

AnimatorController& AnimatorController::follow(std::string number, std::function<void(float)> apply) {
  const int hash = ParameterId(number).hash;
  mention({std::move(number), hash, ParameterType::Float});
  followers.push_back({hash, std::move(apply)});
  return *this;
}

// Never overwrites: the type and default of the first mention stand until `Declare` replaces them.
void AnimatorController::mention(const AnimatorParameter& parameter) {
  if (FindParameter(parameter.nameHash) == nullptr) {
    parameters.push_back(parameter);
  }
}

}  // namespace runtime
