/*
 * Answers questions about the running app by forwarding them to the runtime. No answer is kept
 * here, so a changing fact such as reachability is read anew at each call.
 */
#include "engine/app/hfi_application.h"

#include <utility>

#include "runtime/device/application.h"

namespace hfi::core::Engine::HFI::HFIApplication {

namespace Application = runtime::Application;

std::string persistentDataPath() { return Application::PersistentDataPath(); }
std::string temporaryCachePath() { return Application::TemporaryCachePath(); }
std::string dataPath() { return Application::AssetsPath(); }
std::string streamingAssetsPath() { return Application::AssetsPath(); }

runtime::RuntimePlatform platform() { return Application::Platform(); }
bool isEditor() { return Application::IsEditor(); }
bool isMobilePlatform() { return Application::IsMobilePlatform(); }
bool isConsolePlatform() { return Application::IsConsolePlatform(); }
// In an editor on a desktop machine the device type is Desktop, and only the second test makes the
// result false.
bool isDesktop() { return Application::System().Type() == runtime::DeviceType::Desktop && !isEditor(); }

std::string productName() { return Application::ProductInfo().name; }
std::string identifier() { return Application::ProductInfo().identifier; }

runtime::NetworkReachability internetReachability() { return Application::InternetReachability(); }
// Whatever kind of connection is reported counts as available; NotReachable alone does not.
bool NetworkAvailable() { return internetReachability() != runtime::NetworkReachability::NotReachable; }

runtime::Log::ListenerToken logMessageReceivedThreaded(runtime::Log::Listener handler) {
  return runtime::Log::Listen(std::move(handler));
}

}  // namespace hfi::core::Engine::HFI::HFIApplication
