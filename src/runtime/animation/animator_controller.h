#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/animation/clips.h"
#include "runtime/animation/parameters.h"

namespace runtime {

/// One state machine of an animator. It starts in its first state, and of the transitions that apply it
/// takes the one written first. Leaving a state drops the events that its clip had not reached.
///
///     AnimatorLayer()
///         .State("Idle")
///         .State("Drawing", {Move(card, kHand).Over(0.4F), Call(view, &View::Event_Drawn).AtEnd()})
///         .Go("Idle", "Drawing", {Triggered("Draw")})
///         .Then("Drawing", "Idle")
class AnimatorLayer {
 public:
  AnimatorLayer& State(std::string name, Clip clip = {});
  /// A state whose clip repeats.
  AnimatorLayer& Loop(std::string name, Clip clip);

  /// As soon as the conditions hold. The states must have been added; an unknown name throws.
  AnimatorLayer& Go(std::string_view from, std::string_view to, Conditions when);
  /// The same from every other state; with a trigger, also from `to` itself, which then starts again.
  AnimatorLayer& GoFromAny(std::string_view to, Conditions when);
  /// Once the clip of `from` has ended and the conditions hold.
  AnimatorLayer& Then(std::string_view from, std::string_view to, Conditions when = {});

 private:
  friend class AnimatorController;
  friend class LayerPlayback;

  struct StateDefinition {
    std::string name;
    Clip clip;
    bool loops = false;
  };
  struct Transition {
    /// None for any state.
    std::optional<std::size_t> from;
    std::size_t to = 0;
    Conditions when;
    bool waitsForEnd = false;
  };

  std::size_t indexOf(std::string_view name) const;

  std::vector<StateDefinition> states;
  std::vector<Transition> transitions;
  /// The layer is always in the state of the first transition whose conditions hold.
  bool isChoice = false;
};

/// What an animator does with its parameters. Every call adds a layer that runs beside the others, and
/// declares the parameters that it names.
///
/// `Flag`, `Shows`, `Hides`, `Pages` and `Choose` keep the picture in step with the parameters. On an
/// animator that has only just been enabled they skip to the end of their clips, unless these have events.
class AnimatorController {
 public:
  struct Case {
    Conditions when;
    Clip clip;
  };

  /// For a parameter that no condition names, or that does not start as zero or false.
  AnimatorController& Declare(std::string name, ParameterType type, double defaultValue = 0);

  AnimatorController& Flag(std::string flag, Clip on, Clip off);
  /// The subjects are active exactly while the flag is set.
  AnimatorController& Shows(std::string flag, std::initializer_list<clips::Subject> subjects);
  /// The subjects are active exactly while the flag is not set.
  AnimatorController& Hides(std::string flag, std::initializer_list<clips::Subject> subjects);
  /// Only the page that the int parameter numbers is active, counting from `first`.
  AnimatorController& Pages(std::string number, const std::vector<clips::Subject>& pages, int first = 0);
  /// Plays the clip of the first case that holds, whenever that becomes another one. A last case without
  /// conditions serves as "otherwise".
  AnimatorController& Choose(std::vector<Case> cases);

  /// Plays the clip from its start each time that the trigger is set.
  AnimatorController& OnTrigger(std::string trigger, Clip clip);

  /// Passes the value of a float parameter to a setter, at the start and after every change.
  template <std::derived_from<Object> Target, class Setter>
  AnimatorController& Follow(std::string number, Target& target, Setter setter) {
    return follow(std::move(number), [target = Ref(target), setter](float value) {
      if (!target) return;
      std::invoke(setter, *target, value);
    });
  }

  /// Only these two add numbered layers, whose states can be asked for: the first one added is layer 0.
  AnimatorController& Layer(AnimatorLayer layer);
  /// The states "Hidden", "Showing", "Shown" and "Hiding". It starts hidden, looking as `hide` ends.
  AnimatorController& Visibility(const std::string& flag, Clip show, Clip hide);

  const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
  /// Null for one that was never declared.
  const AnimatorParameter* FindParameter(ParameterId id) const;

 private:
  friend class Animator;

  struct Follower {
    int parameterHash;
    std::function<void(float)> apply;
  };

  AnimatorController& add(AnimatorLayer layer, std::size_t position);
  AnimatorController& follow(std::string number, std::function<void(float)> apply);
  void mention(const AnimatorParameter& parameter);

  std::vector<AnimatorParameter> parameters;
  /// The numbered ones come first.
  std::vector<AnimatorLayer> layers;
  std::size_t numberedLayers = 0;
  std::vector<Follower> followers;
};

}  // namespace runtime
