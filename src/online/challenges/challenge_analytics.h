#pragma once

#include "content/analytics/analytics_message.h"
#include "online/challenges/challenge_definition.h"

namespace qiv::analytics {

// Both also tell the player's level, when there is one.

class AnalyticsChallengeComplete : public StandardAnalyticsMessage {
 public:
  AnalyticsChallengeComplete(const challenges::ChallengeDefinition& challenge, std::string game);
};

class AnalyticsChallengeOffered : public StandardAnalyticsMessage {
 public:
  AnalyticsChallengeOffered(const challenges::ChallengeDefinition& challenge, std::string game);
};

}  // namespace qiv::analytics
