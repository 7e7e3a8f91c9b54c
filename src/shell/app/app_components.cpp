/*
 * Small components that each do one job as their object comes up: destroy or deactivate it by
 * platform or build, black out the window, or write the version into a label.
 */
#include "shell/app/app_components.h"

#include <algorithm>

#include "engine/app/client_version.h"
#include "engine/scene/scene_object_util.h"
#include "foundation/text/l.h"
#include "runtime/device/application.h"
#include "runtime/device/device.h"
#include "runtime/ui/label.h"
#include "storage/settings/prefs.h"

void RemoveOnPlatform::Awake() {
  if (std::ranges::find(platforms, runtime::Application::Platform()) != platforms.end()) {
    Destroy(sceneObject());
  }
}

void DisableOnDemoBuild::Start() {
  if (!Prefs().DemoBuild.Get()) return;
  if (ShouldDestroy) {
    Destroy(sceneObject());
  } else {
    // The object still exists after this, so other code can switch it back on.
    sceneObject().SetActive(false);
  }
}

void GLClearImmediate::Awake() {
  if (runtime::Application::Platform() != runtime::RuntimePlatform::OSXPlayer) {
    runtime::Device::Current().ClearToBlack();
  }
}

void VersionNumberText::Start() {
  // The space belongs to the prefix, so an empty key gives the version with no leading blank.
  const std::string prefix = prefixLocaleKey.empty() ? "" : L::LT(prefixLocaleKey) + " ";
  SceneObjectUtil::GetComponentOrThrow<runtime::RichLabel>(this).SetText(prefix + ClientVersion::Version());
}
