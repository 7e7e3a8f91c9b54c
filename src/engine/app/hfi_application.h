#pragma once

#include <string>

#include "runtime/core/log.h"
#include "runtime/device/device_info.h"

/// Facts about the running app, in the terms that the rest of the app uses.
namespace hfi::core::Engine::HFI::HFIApplication {

std::string persistentDataPath();
std::string temporaryCachePath();
/// Both are the folder of the packaged assets, which is read-only.
std::string dataPath();
std::string streamingAssetsPath();

runtime::RuntimePlatform platform();
bool isEditor();
bool isMobilePlatform();
bool isConsolePlatform();
/// An editor is not a desktop.
bool isDesktop();

std::string productName();
std::string identifier();

runtime::NetworkReachability internetReachability();
bool NetworkAvailable();

/// Calls `handler` for every log entry, on the thread that logs it, for as long as the token is kept.
[[nodiscard]] runtime::Log::ListenerToken logMessageReceivedThreaded(runtime::Log::Listener handler);

}  // namespace hfi::core::Engine::HFI::HFIApplication
