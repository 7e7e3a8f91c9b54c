/*
 * Launch writes a new configuration beside the lasting data folder and starts the app on both.
 * Preferences and analytics events are read from files that the app and the services write, so
 * they show only what has reached the disk.
 */
#include "support/journey.h"

#include <fstream>
#include <regex>

#include "runtime/device/desktop_device.h"
#include "runtime/device/files.h"
#include "support/sign_in_steps.h"

DriveClient Installation::Launch(std::vector<std::string> options) const {
  const std::filesystem::path file = folder.Path() / "game.cfg";
  std::ofstream config(file);
  // Of two equal keys, the first counts.
  for (const auto& [key, value] : settings) {
    config << key << " = " << value << '\n';
  }
  const std::string packaged = runtime::ReadFile(runtime::PackagedAssetsFolder() / "game.cfg");
  // Each ":47800" in the packaged file changes, so with port 5123 it becomes ":5123"; hosts and
  // paths stay.
  config << std::regex_replace(packaged, std::regex(":47800"), ":" + std::to_string(port));
  // Closing flushes the file, which must be whole before the app reads it.
  config.close();

  options.insert(options.end(), {"--config", file, "--data-dir", DataFolder()});
  return DriveClient(std::move(options), {.namespacesOf = namespacesOf});
}

nlohmann::json Installation::Preference(const std::string& key) const {
  const std::string stored = runtime::TryReadFile(DataFolder() / "preferences.json").value_or("{}");
  // The preferences are grouped in one object per type, so the key is looked for in each, and the
  // first match counts. A missing file reads as "{}" and gives null.
  for (const nlohmann::json& ofOneType : nlohmann::json::parse(stored)) {
    if (ofOneType.contains(key)) return ofOneType.at(key);
  }
  return nullptr;
}

DriveClient Journey::LaunchSignedIn(const TestPlayer& player) const {
  DriveClient app = Launch();
  SignIn(app, player);
  return app;
}

std::vector<nlohmann::json> Journey::AnalyticsEvents(const std::string& eventName) const {
  std::vector<nlohmann::json> events;
  std::ifstream lines(services.DataFolder() / "analytics.jsonl");
  for (std::string line; std::getline(lines, line);) {
    // The last line may be half written.
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (event.is_object() && event.value("eventName", "") == eventName) {
      events.push_back(event);
    }
  }
  return events;
}

nlohmann::json Journey::AwaitAnalyticsEvent(DriveClient& app, const std::string& eventName) const {
  // At most 400 rounds of 0.1 seconds, so 40 seconds of the app's time. An event that is already
  // there returns before any time passes.
  constexpr int kRounds = 400;
  for (int round = 0; round < kRounds; ++round) {
    if (const auto events = AnalyticsEvents(eventName); !events.empty()) return events.front();
    app.Advance(0.1);
  }
  throw std::runtime_error("No analytics event " + eventName + " arrived.");
}
