#pragma once

#include <memory>
#include <string>

#include "runtime/vocabulary.h"

namespace runtime {
class Material;
}

namespace companions {

/// Lets a clip raise an event.
class AnimationProxy : public Component {
 public:
  void ExecuteTrigger() const { onTrigger.Invoke(); }

  Event<> onTrigger;
};

/// Lets a clip drive a number of the material of the image on its object.
class FloatPropertyAnimator : public Component {
 public:
  std::string fieldName = "_Dissolver";
  float Value = 0;

 private:
  void Awake() override;
  void Update() override;

  std::shared_ptr<runtime::Material> material;
};

/// Keeps a flag of the animator on its object.
class StartButtonAnimationController : public Component {
 public:
  void Toggle() { Toggle(!toggleMode); }
  void Toggle(bool value);

  std::string animatorToggleParameter = "Checked";
  bool toggleMode = false;
};

/// Reveals the text of the label on its object, letter by letter.
class TeletypeEffect : public Component {
 public:
  static constexpr float kUsualLettersPerSecond = 30;

  /// Zero stands for the usual pace.
  float lettersPerSecond = kUsualLettersPerSecond;
  float delay = 0;

 private:
  void Start() override { StartRoutine(reveal()); }
  Routine reveal();
};

}  // namespace companions

namespace heron::ui {

/// Has a flag of the animator on its object follow the nearest toggle on or above it.
class ToggleAnimatorController : public Component {
 public:
  std::string animatorToggleParameter = "Checked";

 private:
  void Start() override;
  void show(bool isOn);
};

}  // namespace heron::ui
