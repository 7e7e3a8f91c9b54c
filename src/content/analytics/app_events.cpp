/*
 * Defines the concrete events: application start and end, scene changes, memory warnings, message
 * tiles and friend updates. Most fill data in their constructor and leave the body to
 * BaseAnalyticsMessage; AnalyticsFriendUpdate writes its own. What matters in each is when a value
 * is read: constructors capture the moment of the event, while complete and body run at posting.
 */
#include "content/analytics/app_events.h"

#include <cmath>

#include "content/analytics/device_members.h"
#include "engine/app/client_version.h"
#include "engine/screen/platform_util.h"
#include "foundation/util/unix_time_util.h"
#include "runtime/core/time.h"
#include "runtime/device/application.h"
#include "runtime/device/screen.h"
#include "runtime/scene/scenes.h"
#include "serialization/json/json.h"
#include "storage/localization/text_localization.h"
#include "storage/settings/prefs.h"

namespace qiv::analytics {

// The time is taken here, when the event is made, and not when it is posted.
AnalyticsApplicationStart::AnalyticsApplicationStart()
    : AnalyticsApplicationStart(JsonValue{{"timestamp", LocalTimestamp()}}) {}

// Starts from an empty object, since a null would post an empty body. The pairs must not repeat a
// name that InstallationMembers adds later, or building the body throws.
AnalyticsApplicationStart::AnalyticsApplicationStart(const JsonValue& pairs)
    : BaseAnalyticsMessage("ApplicationStart", JsonValue::object()) {
  AppendMembers(data, pairs);
}

void AnalyticsApplicationStart::complete(JsonValue& members) const {
  AppendMembers(members, InstallationMembers());
}

AnalyticsApplicationEnd::AnalyticsApplicationEnd()
    : BaseAnalyticsMessage("ApplicationEnd", JsonValue::object()) {}

void AnalyticsApplicationEnd::complete(JsonValue& members) const {
  AppendMembers(members, InstallationMembers());
  // The collector takes both as text here.
  members["session_length"] = std::to_string(std::llrint(runtime::Time::RealtimeSinceStartup()));
  // Assigned, not appended, so an existing member of that name would be replaced instead of
  // causing an exception.
  members["timestamp"] = std::to_string(LocalTimestamp());
}

// Timestamp is taken in real UTC, unlike LocalTimestamp, and is kept beside the data instead of
// among its members.
AnalyticsSceneChangeStart::AnalyticsSceneChangeStart(const std::string& leavingSceneName,
                                                     const std::string& enteringSceneName)
    : ClientAnalyticsMessage("sceneChangeStart", {}),
      Timestamp(UnixTimeUtil::ToUnixTimeMilliseconds(runtime::Time::UtcNow())) {
  data = {{"sceneTransitionInstanceId", SceneTransitionInstanceId.ToString()},
          {"leavingSceneName", leavingSceneName},
          {"enteringSceneName", enteringSceneName},
          {"platform", hfi::core::platformdependent::PlatformUtil::CurrentPlatformAsString()}};
}

// Scene, quality level and the other values are read at construction, so they describe the moment
// of the warning even if the event waits in the queue. FloatValue keeps the megabyte figures from
// gaining digits.
MemoryWarningAnalyticsEvent::MemoryWarningAnalyticsEvent(std::uint64_t memoryBefore,
                                                         std::uint64_t memoryAfter)
    : ClientAnalyticsMessage("memoryWarning",
                             {{"memoryBefore", FloatValue(ToMegabytes(memoryBefore))},
                              {"memoryAfter", FloatValue(ToMegabytes(memoryAfter))},
                              {"scene", runtime::Scenes::ActiveName()},
                              {"isDevelopmentBuild", runtime::Application::ProductInfo().developmentBuild},
                              {"qualitySetting", runtime::Screen::QualityLevel()},
                              {"deviceGeneration", DeviceGeneration()}}) {}

// Gathers everything at construction, beginning with the hardware members. The game goes in as
// "gameName" because the base adds its own "game" when posting, and a second one would throw.
AnalyticsMOTDTile::AnalyticsMOTDTile(const std::string& eventType, const Tile& tile, const std::string& game)
    : ClientAnalyticsMessage("motdTile", HardwareMembers()) {
  data["clientPlatform"] = ToString(runtime::Application::Platform());
  // Appending throws if a screen member shares a name with a hardware member or with
  // "clientPlatform", so the three sets must stay distinct.
  AppendMembers(data, ScreenMembers());
  data["gameName"] = game;
  data["eventType"] = eventType;
  data["language"] = ToString(TextLocalization::CurrentLocale());
  data["clientVersion"] = ClientVersion::Version();

  // A tile field without a value is left out altogether and not sent as null. The display position
  // below is sent for each tile.
  const auto addIfGiven = [this](const char* name, const std::optional<std::string>& value) {
    if (value) {
      data[name] = *value;
    }
  };
  addIfGiven("tileID", tile.tileID);
  addIfGiven("tileTitle", tile.tileTitle);
  addIfGiven("linkUrl", tile.linkUrl);
  addIfGiven("tileType", tile.tileType);
  addIfGiven("tileState", tile.tileState);
  data["displayPosition"] = tile.displayPosition;
}

AnalyticsFriendUpdate::AnalyticsFriendUpdate(std::string eventType, std::string sourceID,
                                             std::string targetID)
    : eventType(std::move(eventType)), sourceID(std::move(sourceID)), targetID(std::move(targetID)) {}

// Builds the complete body here, so nothing is added by complete and no device ID is included. The
// time and the environment are those at posting, not at the friend update itself, and the JSON is
// not percent-encoded.
std::string AnalyticsFriendUpdate::body(const IAnalyticsManager& manager) const {
  return Tessel::json::JSON::ToJSON(JsonValue{{"eventName", eventType},
                                              {"game", manager.game()},
                                              {"clientOccured", LocalTimestamp()},
                                              {"source_id", sourceID},
                                              {"environment", Prefs().Environment.Get()},
                                              {"target_id", targetID}});
}

}  // namespace qiv::analytics
