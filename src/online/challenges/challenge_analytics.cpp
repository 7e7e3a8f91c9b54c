#include "online/challenges/challenge_analytics.h"

#include "engine/app/device_unique_identifier.h"
#include "foundation/vocabulary.h"
#include "online/challenges/level_util.h"

namespace qiv::analytics {
namespace {

JsonValue MembersOf(const challenges::ChallengeDefinition& challenge) {
  JsonValue members{{"device_id", hfi::core::device::DeviceUniqueIdentifier::ID()},
                    {"challenge_id", challenge.ChallengeID()},
                    {"challenge_name", challenge.Name()}};
  const auto levels = Finder::TryFind<challenges::LevelUtil>();
  if (const auto level = levels ? levels->GetCurrentLevel() : std::nullopt) {
    members["player_rank"] = level->Level;
    members["rank_progress"] = FloatValue(levels->GetProgressInLevel());
  }
  return members;
}

}  // namespace

AnalyticsChallengeComplete::AnalyticsChallengeComplete(const challenges::ChallengeDefinition& challenge,
                                                       std::string game)
    : StandardAnalyticsMessage("AnalyticsChallengeComplete", MembersOf(challenge), std::move(game)) {}

AnalyticsChallengeOffered::AnalyticsChallengeOffered(const challenges::ChallengeDefinition& challenge,
                                                     std::string game)
    : StandardAnalyticsMessage("AnalyticsChallengeOffered", MembersOf(challenge), std::move(game)) {}

}  // namespace qiv::analytics
