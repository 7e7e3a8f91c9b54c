#pragma once

#include <string>

#include "runtime/animation/animator.h"
#include "runtime/vocabulary.h"

namespace hfi::core::animation {

/// Lets widgets drive one flag of an animator.
class ToggleParameterBehaviour : public Component {
 public:
  std::string parameterName = "ParamName";
  bool startsActive = false;
  /// The one on the same object unless set.
  Ref<runtime::Animator> animator;

  bool IsActive() const { return animator->GetBool(parameterName); }
  void Toggle() { SetParameter(!IsActive()); }
  void SetParameter(bool isActive) { animator->SetBool(parameterName, isActive); }
  void SetParameterInverse(bool isActive) { SetParameter(!isActive); }

 private:
  void Awake() override {
    if (!animator) {
      animator = GetComponent<runtime::Animator>();
    }
    SetParameter(startsActive);
  }
};

}  // namespace hfi::core::animation
