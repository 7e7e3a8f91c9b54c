#pragma once

#include <vector>

#include "content/analytics/analytics_message.h"

// Events with form bodies. Each goes to the collector's address with its own name appended, without a slash.

namespace qiv::analytics {

/// A match on one device has begun. `pairs` travel as Base64 JSON, unless null.
class AnalyticsOfflineGameStarted : public IAnalyticsMessage {
 public:
  explicit AnalyticsOfflineGameStarted(int numPlayers, JsonValue pairs = {});

  std::string url(const IAnalyticsManager& manager) const override;
  std::string body(const IAnalyticsManager& manager) const override;

 private:
  int numPlayers;
  JsonValue pairs;
};

struct GameNameScorePair {
  std::string Name;
  int Score = 0;
};

/// A match on one device has ended. The body always lists four players.
class AnalyticsOfflineGameResults : public IAnalyticsMessage {
 public:
  AnalyticsOfflineGameResults(int numPlayers, int winningPlayer, std::vector<GameNameScorePair> scores,
                              JsonValue pairs = {});

  std::string url(const IAnalyticsManager& manager) const override;
  std::string body(const IAnalyticsManager& manager) const override;

 private:
  int numPlayers;
  int winningPlayer;
  std::vector<GameNameScorePair> scores;
  JsonValue pairs;
};

}  // namespace qiv::analytics
