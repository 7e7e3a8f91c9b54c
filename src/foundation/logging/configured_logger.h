#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "foundation/logging/logger.h"

namespace spdlog {
class logger;
}

namespace Logging {

/// A logger whose threshold and destinations come from a file, for hosts without a console panel:
///
///     <logging level="info" pattern="%T [{environment}] %l: %v">
///       <file path="logs/host-{PortNumber}-{pid}.log"/>
///       <console/>
///     </logging>
///
/// Level names and pattern flags are spdlog's. A property's name in braces stands for its value, and a
/// relative path starts at the configuration file. It writes nowhere until it has been configured.
class ConfiguredLogger : public ILogger {
 public:
  using Properties = std::map<std::string, std::string>;

  explicit ConfiguredLogger(const std::string& name);

  /// Throws, and changes nothing, when the file cannot be read or a destination cannot be opened.
  void Configure(const std::filesystem::path& configFile, const Properties& properties);

  void Write(Level level, const std::string& message) override;
  bool IsEnabled(Level level) const override;

 private:
  std::shared_ptr<spdlog::logger> logger;
};

}  // namespace Logging
