/*
 * Small components that drive a material's number, an animator's flag or a label's visible letters
 * on their own object; `ToggleAnimatorController` also looks upwards for the toggle that it
 * follows.
 */
#include "companions/framework/behaviours/animation.h"

#include "runtime/animation/animator.h"
#include "runtime/assets/material.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/image.h"
#include "runtime/ui/widgets/toggle.h"

namespace companions {

void FloatPropertyAnimator::Awake() {
  material = GetComponent<runtime::Image>()->GetMaterial();
  if (!material) return;
  // Holds 1 only until the first `Update` writes `Value`.
  material->SetFloat(fieldName, 1);
}

void FloatPropertyAnimator::Update() {
  if (!material) return;
  material->SetFloat(fieldName, Value);
}

void StartButtonAnimationController::Toggle(bool value) {
  toggleMode = value;
  GetComponent<runtime::Animator>()->SetBool(animatorToggleParameter, value);
}

Routine TeletypeEffect::reveal() {
  const Ref<runtime::Label> label = GetComponent<runtime::Label>();
  label->SetMaxVisibleCharacters(0);
  if (delay > 0) {
    co_yield WaitForSeconds(delay);
  }
  co_yield NextFrame();

  // Zero or less falls back to the usual pace, which also keeps the division below sound.
  const float pace = lettersPerSecond > 0 ? lettersPerSecond : kUsualLettersPerSecond;
  const int total = label->CharacterCount();
  float waited = 0;
  while (label->MaxVisibleCharacters() < total) {
    waited += Time::DeltaTime();
    if (waited > 1 / pace) {
      // Adds whole letters only: at 30 per second, 0.11 seconds make 3.3, so 3 appear.
      label->SetMaxVisibleCharacters(label->MaxVisibleCharacters() + static_cast<int>(waited * pace));
      waited = 0;
    }
    co_yield NextFrame();
  }
}

}  // namespace companions

namespace heron::ui {

void ToggleAnimatorController::Start() {
  const Ref<runtime::Toggle> toggle = GetComponentInParent<runtime::Toggle>();
  toggle->onValueChanged.AddListener(this, &ToggleAnimatorController::show);
  // The listener hears only of later changes, so the present state is shown once by hand.
  show(toggle->IsOn());
}

void ToggleAnimatorController::show(bool isOn) {
  GetComponent<runtime::Animator>()->SetBool(animatorToggleParameter, isOn);
}

}  // namespace heron::ui
