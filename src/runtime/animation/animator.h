#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/animation/layer_playback.h"
#include "runtime/core/transient.h"
#include "runtime/scene/component.h"

namespace runtime {

/// Turns parameters into pictures, as its controller describes. It acts after the frame's routines, and
/// does no work while no clip is playing and no parameter changes.
///
/// Parameters can be set and read at any time, on an inactive object too, and ones that the controller does
/// not know are simply kept. Disabling the animator drops its pending triggers and keeps the other values;
/// enabling it starts every layer afresh. A trigger stays set until a transition uses it.
class Animator : public Component {
 public:
  static int StringToHash(std::string_view name) { return ParameterId(name).hash; }

  /// On a trigger parameter, true sets the trigger and false resets it.
  void SetBool(ParameterId id, bool value) { write(id, value); }
  bool GetBool(ParameterId id) const { return read(id) != 0; }
  void SetInteger(ParameterId id, int value) { write(id, value); }
  int GetInteger(ParameterId id) const { return static_cast<int>(read(id)); }
  void SetFloat(ParameterId id, float value) { write(id, value); }
  float GetFloat(ParameterId id) const { return static_cast<float>(read(id)); }
  void SetTrigger(ParameterId id) { write(id, 1); }
  void ResetTrigger(ParameterId id) { write(id, 0); }

  /// The ones that the controller declares.
  const std::vector<AnimatorParameter>& Parameters() const { return controller.Parameters(); }
  const AnimatorParameter* FindParameter(ParameterId id) const { return controller.FindParameter(id); }

  /// The state of the first layer; empty when there is none.
  std::string CurrentStateName() const;
  bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
  /// From the first step after being enabled, which comes before the object is next drawn.
  bool IsInitialized() const { return running->startFrame.has_value(); }

  float Speed() const { return speed; }
  /// Not below zero.
  void SetSpeed(float value);

  const AnimatorController& Controller() const { return controller; }
  /// Both of these start every layer afresh. Edit at once; do not keep the result.
  AnimatorController& EditController();
  void SetController(AnimatorController value) { EditController() = std::move(value); }

  /// Acts on the parameters now, without any time passing, for a caller that must measure the result.
  void ApplyNow() { step(0); }

  /// Keeps playing whatever the time scale is.
  bool usesUnscaledTime = false;

 private:
  friend class AnimatorSystem;

  struct Running {
    std::optional<std::int64_t> startFrame;
    std::vector<LayerPlayback> layers;
    std::vector<std::optional<double>> followed;
    bool isScheduled = false;
    bool isStepping = false;
  };

  void OnEnable() override;
  void OnDisable() override;

  double read(ParameterId id) const;
  void write(ParameterId id, double value);
  void schedule();
  void step(float seconds);
  void begin();
  void moveLayers(AnimatorStep& step);

  AnimatorController controller;
  /// By hash; only those that have been set.
  std::vector<std::pair<int, double>> values;
  float speed = 1;
  Transient<Running> running;
};

/// For builders: the controller of the subject's animator, which is added if need be.
///
///     using namespace runtime::clips;
///     Animate(row).Shows("Selected", {tick}).OnTrigger("Bump", {Scale(row, 1).From(1.2F).Over(0.2F)});
AnimatorController& Animate(clips::Subject subject);

}  // namespace runtime
