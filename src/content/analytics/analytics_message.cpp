/*
 * Builds the JSON bodies of usage events. BaseAnalyticsMessage assembles its body in steps: the
 * stored members, then those a subclass adds in complete, then the event's name and the game.
 * StandardAnalyticsMessage instead fixes its leading members at construction and encodes the whole
 * for a URL. Both rely on AppendMembers, which refuses to overwrite a name.
 */
#include "content/analytics/analytics_message.h"

#include <fmt/format.h>

#include "engine/app/device_unique_identifier.h"
#include "foundation/util/unix_time_util.h"
#include "runtime/core/format.h"
#include "runtime/core/time.h"
#include "runtime/crypto/encoding.h"
#include "runtime/net/url.h"
#include "serialization/json/json.h"
#include "storage/settings/prefs.h"

namespace qiv::analytics {

using Tessel::json::JSON::ToJSON;

std::string IAnalyticsMessage::EncodeTo64(std::string_view text) { return runtime::crypto::ToBase64(text); }

BaseAnalyticsMessage::BaseAnalyticsMessage(std::string eventName, JsonValue data)
    : eventName(std::move(eventName)), data(std::move(data)) {}

std::string BaseAnalyticsMessage::body(const IAnalyticsManager& manager) const {
  if (data.is_null()) return "";
  // Works on a copy, so building the body twice does not meet its own additions and throw.
  JsonValue members = data;
  complete(members);
  // Because duplicates throw, neither the data nor complete may supply "eventName" or "game".
  AppendMembers(members, {{"eventName", eventName}, {"game", manager.game()}});
  return ToJSON(members);
}

void ClientAnalyticsMessage::complete(JsonValue& members) const {
  AppendMembers(members, {{"deviceId", hfi::core::device::DeviceUniqueIdentifier::ID()}});
}

StandardAnalyticsMessage::StandardAnalyticsMessage(std::string eventName, const JsonValue& pairs,
                                                   std::string game)
    : data({{"game", std::move(game)},
            {"clientOccurred", LocalTimestamp()},
            {"eventName", std::move(eventName)},
            {"environment", Prefs().Environment.Get()}}) {
  // The time was already taken above, at construction, so waiting in a queue does not shift it.
  updateData(pairs);
}

std::string StandardAnalyticsMessage::body(const IAnalyticsManager&) const {
  return runtime::EscapeUrl(ToJSON(data));
}

void StandardAnalyticsMessage::updateData(const JsonValue& pairs) { AppendMembers(data, pairs); }

void AppendMembers(JsonValue& members, const JsonValue& more) {
  for (const auto& [name, value] : more.items()) {
    // Members ahead of the duplicate have already been added when this throws.
    if (members.contains(name)) {
      throw runtime::ArgumentException("The event already has a member \"" + name + "\".");
    }
    members[name] = value;
  }
}

// For 0.1f the shortest text is "0.1", which is read back as the double 0.1; widening directly
// would give 0.10000000149011612. Text that does not parse becomes 0.
JsonValue FloatValue(float value) { return runtime::ParseWhole<double>(fmt::to_string(value)).value_or(0); }

// On a device two hours ahead of UTC the result is 7,200,000 greater than the true Unix time.
std::int64_t LocalTimestamp() { return UnixTimeUtil::ToUnixTimeMilliseconds(runtime::Time::LocalNow()); }

}  // namespace qiv::analytics
