#pragma once

#include <string>
#include <vector>

#include "runtime/device/device_info.h"
#include "runtime/vocabulary.h"

class DestroyOnStartup : public Component {
 private:
  void Awake() override { Destroy(sceneObject()); }
};

/// Gives a debugger a place to stop at each turn of an object's life.
class DebugLifeCycle : public Component {
 private:
  void Start() override {}
  void OnEnable() override {}
  void OnDisable() override {}
  void OnDestroy() override {}
};

/// Destroys its object on the listed platforms.
class RemoveOnPlatform : public Component {
 public:
  std::vector<runtime::RuntimePlatform> platforms;

 private:
  void Awake() override;
};

/// Takes its object out of a demo build.
class DisableOnDemoBuild : public Component {
 public:
  /// Otherwise the object is only deactivated.
  bool ShouldDestroy = false;

 private:
  void Start() override;
};

/// Blacks the window out before the first frame is drawn.
class GLClearImmediate : public Component {
 private:
  void Awake() override;
};

/// Shows the client's version in the rich label on its object.
class VersionNumberText : public Component {
 public:
  /// Empty for the bare number.
  std::string prefixLocaleKey = "login.versionPrefix";

 private:
  void Start() override;
};
