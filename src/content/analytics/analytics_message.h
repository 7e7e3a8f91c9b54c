#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/json/members.h"

namespace qiv::analytics {

using runtime::JsonValue;

class IAnalyticsMessage;

/// Takes events, and tells them where they go and which app they come from.
class IAnalyticsManager {
 public:
  virtual ~IAnalyticsManager() = default;

  virtual void logAnalyticsMessage(std::shared_ptr<IAnalyticsMessage> message) = 0;
  virtual bool Enabled() const = 0;
  virtual std::string URL() const = 0;
  virtual std::string game() const = 0;
};

/// One usage event. Its body is built when it is posted.
class IAnalyticsMessage {
 public:
  virtual ~IAnalyticsMessage() = default;

  static std::string EncodeTo64(std::string_view text);

  virtual std::string url(const IAnalyticsManager& manager) const { return manager.URL(); }
  virtual std::string body(const IAnalyticsManager& manager) const = 0;
};

/// Posts the members of a JSON object, followed by "eventName" and "game". A null posts an empty body, so an
/// event without members passes `JsonValue::object()`.
class BaseAnalyticsMessage : public IAnalyticsMessage {
 public:
  BaseAnalyticsMessage(std::string eventName, JsonValue data);

  std::string body(const IAnalyticsManager& manager) const override;

 protected:
  /// Adds the members that are only read at the moment of posting.
  virtual void complete(JsonValue& /*members*/) const {}

  std::string eventName;
  JsonValue data;
};

/// The usual event: it also names the device, as "deviceId".
class ClientAnalyticsMessage : public BaseAnalyticsMessage {
 public:
  using BaseAnalyticsMessage::BaseAnalyticsMessage;

 private:
  void complete(JsonValue& members) const override;
};

/// An event whose body is percent-encoded JSON that starts with the game, the time, the event's name and the
/// environment.
class StandardAnalyticsMessage : public IAnalyticsMessage {
 public:
  std::string body(const IAnalyticsManager& manager) const override;
  void updateData(const JsonValue& pairs);

 protected:
  StandardAnalyticsMessage(std::string eventName, const JsonValue& pairs, std::string game);

 private:
  JsonValue data;
};

/// Appends the members of `more`. Throws ArgumentException for a name that is already there.
void AppendMembers(JsonValue& members, const JsonValue& more);

/// The number that prints as this float does; plain widening would add digits.
JsonValue FloatValue(float value);

/// The local wall clock in Unix milliseconds, counted as if it were UTC: what the collector expects.
std::int64_t LocalTimestamp();

}  // namespace qiv::analytics
