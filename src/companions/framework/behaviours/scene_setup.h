#pragma once

#include "runtime/vocabulary.h"

// Settings that a scene makes by having one of these. `GLClearImmediate` is the shell's.
namespace companions {

class ForceFullScreen : public Component {
  void Awake() override;
};

class HideOnStartup : public Component {
  void Awake() override { sceneObject().SetActive(false); }
};

/// Also switches vertical sync off.
class SetFrameRate : public Component {
 public:
  int frameRate = 30;

 private:
  void Start() override;
};

class SetSleepTimeout : public Component {
 public:
  enum class Sleep { SystemSetting, NeverSleep };

  Sleep sleep = Sleep::SystemSetting;

 private:
  void Start() override;
};

/// Quits the app on the back key, unless a screen has acted on it.
class InputManager : public Component {
  void Update() override;
};

}  // namespace companions
