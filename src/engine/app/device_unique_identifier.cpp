#include "engine/app/device_unique_identifier.h"

#include "runtime/core/guid.h"
#include "runtime/core/statics.h"
#include "runtime/device/application.h"
#include "runtime/device/preferences.h"

namespace hfi::core::device::DeviceUniqueIdentifier {
namespace {

namespace Preferences = runtime::Preferences;
using runtime::RuntimePlatform;

std::string NewId() {
  const runtime::SystemInfo& system = runtime::Application::System();
  const bool random =
      system.platform == RuntimePlatform::Android || system.platform == RuntimePlatform::Switch;
  return random ? runtime::Guid::NewGuid().ToString() : system.deviceUniqueIdentifier;
}

struct Installation {
  Installation() {
    if (!id.empty()) return;
    id = NewId();
    Preferences::SetString(PREF_KEY, id);
    Preferences::Save();
  }

  std::string id = Preferences::GetString(PREF_KEY);
};

}  // namespace

const std::string& ID() { return runtime::Static<Installation>().id; }

}  // namespace hfi::core::device::DeviceUniqueIdentifier
