#pragma once

#include <string>
#include <vector>

#include "runtime/input/key_code.h"
#include "runtime/vocabulary.h"

/// Marks an object that players must never meet: it is destroyed as soon as it wakes.
class DestroyInRelease : public Component {
  void Awake() override { Destroy(sceneObject()); }
};

/// Flips a flag of the animator on its object when a combination of keys is let go.
class ToggleParameterOnKeyPress : public Component {
 public:
  std::vector<runtime::KeyCode> KeyCombination;
  std::string ParameterName = "ComboPressed";

 private:
  void OnAttached() override;
  void Update() override;
};

namespace hfi::core::debug {

/// A tester's settings for the speed of time. Only the default scale is ever applied.
class Timelord : public Component {
 public:
  float DefaultTimeScale() const { return defaultTimeScale; }
  void SetDefaultTimeScale(float scale);

  bool SpeedUpActive() const { return speedUpActive; }
  void SetSpeedUpActive(bool active) { speedUpActive = active; }
  bool SlowDownActive() const { return slowDownActive; }
  /// Switching it on is ignored while time is sped up.
  void SetSlowDownActive(bool active);

  std::vector<runtime::KeyCode> spedUpTimeHotkeys{runtime::KeyCode::Tab, runtime::KeyCode::LeftShift};
  std::vector<runtime::KeyCode> slowedDownTimeHotkeys{runtime::KeyCode::Tab, runtime::KeyCode::RightShift};
  float spedUpTimescale = 7.5F;
  float slowedDownTimescale = 0.2F;

 private:
  float defaultTimeScale = 1;
  bool speedUpActive = false;
  bool slowDownActive = false;
};

}  // namespace hfi::core::debug
