/*
 * Feeds values into animator and material parameters. SetAnimParam applies a call to all its
 * animators, and ExposeImageProperty copies a field to a material in Update. DiceRoll and
 * AnimationRandomizer write random floats at intervals, the first by comparing times in Update,
 * the second with a routine for each entry.
 */
#include "shell/animation/parameter_drivers.h"

#include "runtime/animation/animator.h"
#include "runtime/assets/material.h"
#include "runtime/core/format.h"
#include "runtime/core/random.h"
#include "runtime/ui/widgets/image.h"

namespace hfi::core::animation {

void SetAnimParam::Event_SetBoolValue(bool value) {
  for (const auto& animator : animators) {
    animator->SetBool(paramName, value);
  }
}

void SetAnimParam::Event_ToggleBoolValue() {
  for (const auto& animator : animators) {
    // Each animator flips its own value, so two that differed before still differ afterwards.
    animator->SetBool(paramName, !animator->GetBool(paramName));
  }
}

void SetAnimParam::Event_SetTrigger() {
  for (const auto& animator : animators) {
    animator->SetTrigger(paramName);
  }
}

void SetAnimParam::Event_ResetTrigger() {
  for (const auto& animator : animators) {
    animator->ResetTrigger(paramName);
  }
}

void SetAnimParam::Event_SetFloatValue(float value) {
  for (const auto& animator : animators) {
    animator->SetFloat(paramName, value);
  }
}

void SetAnimParam::Event_SetIntValue(int value) {
  for (const auto& animator : animators) {
    animator->SetInteger(paramName, value);
  }
}

void SetAnimParam::Event_ModifyIntValue(int change) {
  for (const auto& animator : animators) {
    // The change is relative to each animator: values of 2 and 5 with a change of -1 become 1 and
    // 4.
    animator->SetInteger(paramName, animator->GetInteger(paramName) + change);
  }
}

void ExposeImageProperty::Start() { image = GetComponent<runtime::Image>(); }

void ExposeImageProperty::Update() {
  // Written on every update, so a changed floatValue carries over without a call. An image without
  // a material is skipped.
  if (const auto& material = image->GetMaterial()) {
    material->SetFloat(property, floatValue);
  }
}

}  // namespace hfi::core::animation

namespace core::animation {

const runtime::AnimatorParameter* AnimatorExtentions::GetProperty(const runtime::Animator& animator,
                                                                  int nameHash) {
  return animator.FindParameter(nameHash);
}

bool AnimatorExtentions::HasProperty(const runtime::Animator& animator, int nameHash) {
  return GetProperty(animator, nameHash) != nullptr;
}

void DiceRoll::Awake() {
  animator = GetComponent<runtime::Animator>();
  if (AnimatorExtentions::HasProperty(*animator, runtime::Animator::StringToHash(ParameterName))) return;
  Log::Warning(
      runtime::Format("DiceRoll is attached to an animator that has no '{0}' parameter.", ParameterName),
      this);
  // Disabled so that Update does not keep writing to a parameter the animator lacks.
  SetEnabled(false);
}

void DiceRoll::Update() {
  if (Time::Now() < nextRoll) return;
  animator->SetFloat(ParameterName, runtime::Random::Value() * multiplier);
  // Counted from now and not from the time the roll was due, so delays add up: with an interval of
  // 2, a roll due at 4 that runs at 4.5 puts the next at 6.5.
  nextRoll = Time::Now() + interval;
}

}  // namespace core::animation

namespace amber::animation {

void AnimationRandomizer::OnEnable() {
  for (const AnimationRandomizerData& data : randomizers) {
    StartRoutine(roll(data));
  }
}

// The entry is taken by value because the coroutine outlives the loop that starts it; a reference
// would depend on the list staying in place.
Routine AnimationRandomizer::roll(AnimationRandomizerData data) {
  while (true) {
    data.animator->SetFloat(data.param, runtime::Random::Range(data.min, data.max));
    co_yield WaitForSeconds(data.interval);
  }
}

}  // namespace amber::animation
