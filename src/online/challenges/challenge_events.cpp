/*
 * Hands an event to the scene's OfflineChallenges, with a flag that is true when the check for a
 * counting match is to be skipped, and gives events a readable text.
 */
#include "online/challenges/challenge_events.h"

#include "foundation/vocabulary.h"
#include "online/challenges/offline_challenges.h"
#include "runtime/core/format.h"

namespace qiv::challenges {

void ChallengeEvent::Fire() const { Finder::FindOrThrow<OfflineChallenges>().FireEvent(*this, false); }

void ChallengeEvent::FireWithoutCheck() const {
  Finder::FindOrThrow<OfflineChallenges>().FireEvent(*this, true);
}

std::string ChallengeEvent::ToString() const { return TypeOf(*this).ShortName(); }

std::string CampaignGameFinishedEvent::ToString() const {
  return runtime::Format("CampaignGameFinishedEvent({0},{1})", youWon, scenario);
}

}  // namespace qiv::challenges
