#pragma once

#include <filesystem>
#include <optional>

#include "runtime/device/device.h"

namespace runtime {

/// A Linux desktop, as far as that needs no window.
class DesktopDevice : public Device {
 public:
  /// Data goes to `$XDG_DATA_HOME/game-lodge/data` and the cache to `$XDG_CACHE_HOME/game-lodge/cache`. A
  /// `dataFolder` replaces both, so that two such runs share nothing.
  explicit DesktopDevice(const std::optional<std::filesystem::path>& dataFolder = std::nullopt);

  /// Any interface that is up counts, loopback included: the services may run on this machine.
  NetworkReachability Reachability() const override;
  MemoryUsage Memory() const override;

  /// Hands the address to the desktop's opener, never to a shell. One without a scheme is refused.
  void OpenUrl(const std::string& url) override;
  /// A desktop has no share sheet: this copies the text and shows the image in the user's viewer.
  void Share(const ShareRequest& request) override;

 private:
  mutable double nextReachabilityCheck = 0;
  mutable bool reachable = true;
};

/// `share/game-lodge` beside the folder that holds the running program, in a build tree as when installed.
std::filesystem::path PackagedAssetsFolder();

}  // namespace runtime
