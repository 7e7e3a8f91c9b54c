#pragma once

#include <vector>

#include "engine/screen/platform_util.h"
#include "runtime/animation/animator.h"
#include "runtime/device/device_info.h"
#include "runtime/vocabulary.h"

// These act once, on waking, unless they say otherwise.
namespace hfi::core::platformdependent {

/// Raises, when asked, the event for the device class.
class PlatformDependentEvents : public Component {
 public:
  struct PlatformToEvent {
    platformdependent::Platform Platform = PlatformUtil::UNINITIALIZED;
    Event<> PlatformEvent{};
  };

  /// Of several entries for a platform, the first counts.
  std::vector<PlatformToEvent> platformEvents;
  /// If true, and no event is present for our CurrentPlatform, we will fire the event for our DefaultPlatform
  bool allowFallbackToDefault = true;

  void Input_FirePlatformEvent();
};

class PlatformEventsOnCreate : public PlatformDependentEvents {
 private:
  void Awake() override { Input_FirePlatformEvent(); }
};

class PlatformEventsOnStart : public PlatformDependentEvents {
 private:
  void Start() override { Input_FirePlatformEvent(); }
};

/// Makes an object active on one device class only, or with `disableInstead` on all the others. Obsolete: new
/// scenes use PlatformDependentEvents.
class PlatformDependentToggle : public Component {
 public:
  platformdependent::Platform Platform = PlatformUtil::UNINITIALIZED;
  Ref<SceneObject> enabledObject;
  bool disableInstead = false;

 private:
  void Awake() override;
};

/// The same by operating system.
class ToggleByPlatforms : public Component {
 public:
  std::vector<runtime::RuntimePlatform> platforms;
  Ref<SceneObject> enabledObject;
  bool disableInstead = false;

 private:
  void Awake() override;
};

/// Destroys its own object on some operating systems.
class RemoveByPlatform : public Component {
 public:
  std::vector<runtime::RuntimePlatform> removeFrom;

 private:
  void Awake() override;
};

/// Gives the object's animator the controller for the device class, if there is one for exactly that class.
class OverrideAnimatorControllerForPlatform : public Component {
 public:
  struct Entry {
    platformdependent::Platform Platform = PlatformUtil::UNINITIALIZED;
    runtime::AnimatorController Controller;
  };

  std::vector<Entry> entries;

  void SetPlatformAnimatorController();

 private:
  void OnAttached() override { sceneObject().GetOrAddComponent<runtime::Animator>(); }
  void Awake() override { SetPlatformAnimatorController(); }
};

/// Sets the integer "Platform" of the object's animator to the device class.
class PlatformDependentAnimator : public Component {
 public:
  void SetPlatform();

 private:
  void OnAttached() override { sceneObject().GetOrAddComponent<runtime::Animator>(); }
  void Awake() override { SetPlatform(); }
};

}  // namespace hfi::core::platformdependent
