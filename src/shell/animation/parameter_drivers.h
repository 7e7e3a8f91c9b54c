#pragma once

#include <string>
#include <vector>

#include "runtime/animation/parameters.h"
#include "runtime/vocabulary.h"

namespace runtime {
class Animator;
class Image;
}  // namespace runtime

namespace hfi::core::animation {

/// Lets a builder bind events to one parameter of some animators.
class SetAnimParam : public Component {
 public:
  void Event_SetBoolValue(bool value);
  void Event_SetBoolTrue() { Event_SetBoolValue(true); }
  void Event_SetBoolFalse() { Event_SetBoolValue(false); }
  void Event_ToggleBoolValue();
  void Event_SetTrigger();
  void Event_ResetTrigger();
  void Event_SetFloatValue(float value);
  void Event_SetIntValue(int value);
  void Event_ModifyIntValue(int change);

  std::vector<Ref<runtime::Animator>> animators;
  std::string paramName;
};

/// Copies `floatValue`, which a clip can animate, into the material of the image on its object.
class ExposeImageProperty : public Component {
 public:
  std::string property = "_Dissolver";
  float floatValue = 0;

 private:
  void Start() override;
  void Update() override;

  Ref<runtime::Image> image;
};

}  // namespace hfi::core::animation

namespace core::animation {

namespace AnimatorExtentions {

/// Null when the animator's controller declares no such parameter.
const runtime::AnimatorParameter* GetProperty(const runtime::Animator& animator, int nameHash);
bool HasProperty(const runtime::Animator& animator, int nameHash);

}  // namespace AnimatorExtentions

/// Sets a float parameter of the animator on its object to a random value from 0 to `multiplier`, in the
/// first frame and then at every interval.
class DiceRoll : public Component {
 public:
  std::string ParameterName = "Random";
  float interval = 0;
  float multiplier = 1;

 private:
  void Awake() override;
  void Update() override;

  Ref<runtime::Animator> animator;
  double nextRoll = 0;
};

}  // namespace core::animation

namespace amber::animation {

/// While enabled, keeps giving float parameters random values, each at its own pace.
class AnimationRandomizer : public Component {
 public:
  struct AnimationRandomizerData {
    Ref<runtime::Animator> animator;
    std::string param;
    float interval = 0;
    float min = 0;
    float max = 1;
  };

  std::vector<AnimationRandomizerData> randomizers;

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  static Routine roll(AnimationRandomizerData data);
};

}  // namespace amber::animation
