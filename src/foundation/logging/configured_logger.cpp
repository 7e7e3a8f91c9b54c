/*
 * Builds an spdlog logger from an XML file and forwards messages to it. `Configure` assembles a
 * second logger with its sinks, level and pattern, then puts it in place of the current one. That
 * swap takes no lock, so it belongs before other threads write.
 */
#include "foundation/logging/configured_logger.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "foundation/util/string_util.h"

namespace Logging {
namespace {

spdlog::level::level_enum nativeLevel(Level level) {
  // Follows the order of `Level`, whose value is the index: Warn is 2 and gives `warn`. A level
  // added there needs an entry here, or `at` throws.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err, spdlog::level::critical};
  return kLevels.at(static_cast<std::size_t>(level));
}

std::string expand(std::string text, const ConfiguredLogger::Properties& properties) {
  // Names are replaced one after another in sorted order, so with pid 42 "host-{pid}.log" becomes
  // "host-42.log". Braces around an unknown name stay as they are.
  for (const auto& [name, value] : properties) {
    text = Utils::StringUtil::Replace(text, "{" + name + "}", value);
  }
  return text;
}

}  // namespace

ConfiguredLogger::ConfiguredLogger(const std::string& name)
    : logger(std::make_shared<spdlog::logger>(name)) {}

void ConfiguredLogger::Configure(const std::filesystem::path& configFile, const Properties& properties) {
  boost::property_tree::ptree document;
  boost::property_tree::read_xml(configFile.string(), document);
  const auto& settings = document.get_child("logging");

  // Filled separately, so that an exception below leaves the current logger in use.
  auto configured = std::make_shared<spdlog::logger>(logger->name());
  for (const auto& [kind, element] : settings) {
    if (kind == "file") {
      // Joining keeps an absolute path as it is. An element without a path attribute throws.
      const auto path =
          configFile.parent_path() / expand(element.get<std::string>("<xmlattr>.path"), properties);
      configured->sinks().push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string()));
    } else if (kind == "console") {
      configured->sinks().push_back(std::make_shared<spdlog::sinks::stdout_sink_mt>());
    }
  }
  // spdlog turns a level name it does not know into `off`, which silences the logger.
  configured->set_level(spdlog::level::from_str(settings.get("<xmlattr>.level", "debug")));
  // Has to follow the loop, because spdlog hands the pattern to the sinks present at that moment.
  configured->set_pattern(expand(settings.get("<xmlattr>.pattern", "%+"), properties));
  // Debug is the lowest level written here, so every message that passes the threshold is flushed
  // at once and survives a crash.
  configured->flush_on(spdlog::level::debug);
  logger = std::move(configured);
}

void ConfiguredLogger::Write(Level level, const std::string& message) {
  logger->log(nativeLevel(level), spdlog::string_view_t(message));
}

bool ConfiguredLogger::IsEnabled(Level level) const { return logger->should_log(nativeLevel(level)); }

}  // namespace Logging
