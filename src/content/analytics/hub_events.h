#pragma once

#include "content/analytics/analytics_message.h"

// The events of the hub and its companions. The collector knows each by its class name.

namespace ldg::analytics {

/// A sibling app was started for a match.
struct LDGAnalyticsLaunchOnlineGame : qiv::analytics::ClientAnalyticsMessage {
  explicit LDGAnalyticsLaunchOnlineGame(const std::string& game)
      : ClientAnalyticsMessage("LDGAnalyticsLaunchOnlineGame", {{"launchedGame", game}}) {}
};

/// A companion was opened.
struct LDGAnalyticsLaunchOfflineGame : qiv::analytics::ClientAnalyticsMessage {
  explicit LDGAnalyticsLaunchOfflineGame(const std::string& game)
      : ClientAnalyticsMessage("LDGAnalyticsLaunchOfflineGame", {{"launchedGame", game}}) {}
};

/// A store page was opened.
struct LDGAnalyticsPurchaseGame : qiv::analytics::ClientAnalyticsMessage {
  explicit LDGAnalyticsPurchaseGame(const std::string& storeURL)
      : ClientAnalyticsMessage("LDGAnalyticsPurchaseGame", {{"storeURL", storeURL}}) {}
};

/// The hub was opened by a link.
struct LDGAnalyticsReturnedFromGame : qiv::analytics::ClientAnalyticsMessage {
  LDGAnalyticsReturnedFromGame()
      : ClientAnalyticsMessage("LDGAnalyticsReturnedFromGame", runtime::JsonValue::object()) {}
};

/// A companion was left.
struct LDGAnalyticsReturnFromOfflineGame : qiv::analytics::ClientAnalyticsMessage {
  explicit LDGAnalyticsReturnFromOfflineGame(const std::string& game)
      : ClientAnalyticsMessage("LDGAnalyticsReturnFromOfflineGame", {{"ReturnedFromGame", game}}) {}
};

/// A game mode was chosen in a companion.
struct EMCAAnalyticsGameStart : qiv::analytics::ClientAnalyticsMessage {
  explicit EMCAAnalyticsGameStart(const std::string& gameMode)
      : ClientAnalyticsMessage("EMCAAnalyticsGameStart", {{"gameMode", gameMode}}) {}
};

}  // namespace ldg::analytics
