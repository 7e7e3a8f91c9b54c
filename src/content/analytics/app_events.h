#pragma once

#include "content/analytics/analytics_message.h"
#include "runtime/core/guid.h"

// The events that all of the publisher's apps send.

namespace qiv::analytics {

/// The sender's pairs, then the facts of the installation.
class AnalyticsApplicationStart : public BaseAnalyticsMessage {
 public:
  /// By default "timestamp", as start-up sends it.
  AnalyticsApplicationStart();
  explicit AnalyticsApplicationStart(const JsonValue& pairs);

 private:
  void complete(JsonValue& members) const override;
};

/// Sent whenever the app loses focus, since it may never come back.
class AnalyticsApplicationEnd : public BaseAnalyticsMessage {
 public:
  AnalyticsApplicationEnd();

 private:
  void complete(JsonValue& members) const override;
};

/// Opens a scene change; the performance event that closes it refers back to this one.
class AnalyticsSceneChangeStart : public ClientAnalyticsMessage {
 public:
  AnalyticsSceneChangeStart(const std::string& leavingSceneName, const std::string& enteringSceneName);

  const runtime::Guid SceneTransitionInstanceId = runtime::Guid::NewGuid();
  /// Unix milliseconds in true UTC.
  const std::int64_t Timestamp;
};

/// The memory in use, in bytes, around a clean-up after a low-memory warning.
class MemoryWarningAnalyticsEvent : public ClientAnalyticsMessage {
 public:
  MemoryWarningAnalyticsEvent(std::uint64_t memoryBefore, std::uint64_t memoryAfter);
};

/// A news tile was shown or clicked.
class AnalyticsMOTDTile : public ClientAnalyticsMessage {
 public:
  /// What is absent is left out of the body.
  struct Tile {
    std::optional<std::string> tileID = {};
    std::optional<std::string> tileTitle = {};
    std::optional<std::string> linkUrl = {};
    std::optional<std::string> tileType = {};
    std::optional<std::string> tileState = {};
    int displayPosition = 0;
  };

  AnalyticsMOTDTile(const std::string& eventType, const Tile& tile, const std::string& game);
};

/// A friendship changed. The target is an account id, or what was entered to invite somebody.
class AnalyticsFriendUpdate : public IAnalyticsMessage {
 public:
  AnalyticsFriendUpdate(std::string eventType, std::string sourceID, std::string targetID);

  std::string body(const IAnalyticsManager& manager) const override;

 private:
  std::string eventType;
  std::string sourceID;
  std::string targetID;
};

}  // namespace qiv::analytics
