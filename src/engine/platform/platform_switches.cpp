/*
 * Adapts scene objects to the platform by raising events, switching or destroying objects, and
 * setting up animators. Two kinds of platform are compared: the device class from PlatformUtil,
 * which selects entries, and the runtime platform, which is looked up in a list. No result is
 * stored, so a repeated call asks for the platform again.
 */
#include "engine/platform/platform_switches.h"

#include <algorithm>

#include "runtime/device/application.h"

namespace hfi::core::platformdependent {
namespace {

template <class Entry>
const Entry* FirstFor(Platform platform, const std::vector<Entry>& entries) {
  const auto found = std::ranges::find(entries, platform, &Entry::Platform);
  return found == entries.end() ? nullptr : &*found;
}

bool IsRunningOn(const std::vector<runtime::RuntimePlatform>& platforms) {
  return std::ranges::find(platforms, runtime::Application::Platform()) != platforms.end();
}

}  // namespace

void PlatformDependentEvents::Input_FirePlatformEvent() {
  const PlatformToEvent* entry = FirstFor(PlatformUtil::CurrentPlatform(), platformEvents);
  // Only a missing entry leads to the fallback; an entry whose event has no listeners still counts
  // as found.
  if (!entry && allowFallbackToDefault) {
    entry = FirstFor(PlatformUtil::DefaultPlatform(), platformEvents);
  }
  if (entry) {
    entry->PlatformEvent.Invoke();
  }
}

void PlatformDependentToggle::Awake() {
  if (enabledObject) {
    // The comparison flips the match: on the chosen platform, true != false activates the object,
    // and with `disableInstead` true != true deactivates it.
    enabledObject->SetActive((Platform == PlatformUtil::CurrentPlatform()) != disableInstead);
  }
}

void ToggleByPlatforms::Awake() { enabledObject->SetActive(IsRunningOn(platforms) != disableInstead); }

void RemoveByPlatform::Awake() {
  if (IsRunningOn(removeFrom)) {
    // Destruction may wait until the end of the frame, so the object is switched off at once.
    sceneObject().SetActive(false);
    Destroy(sceneObject());
  }
}

void OverrideAnimatorControllerForPlatform::SetPlatformAnimatorController() {
  if (const Entry* entry = FirstFor(PlatformUtil::CurrentPlatform(), entries)) {
    GetComponent<runtime::Animator>()->SetController(entry->Controller);
  }
}

void PlatformDependentAnimator::SetPlatform() {
  GetComponent<runtime::Animator>()->SetInteger("Platform",
                                                static_cast<int>(PlatformUtil::CurrentPlatform()));
}

}  // namespace hfi::core::platformdependent
