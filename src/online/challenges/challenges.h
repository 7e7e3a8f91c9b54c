#pragma once

#include "online/challenges/offline_challenges.h"

namespace qiv::challenges {

/// The app's challenges: three at a time, in the order of the list, kept in step with the challenge service.
/// The hub's own list is empty; a game fills `Queue`.
class Challenges : public OfflineChallenges {
 public:
  /// Tutorials and pass-and-play matches do not count.
  bool ChallengesActive() const override;
  int NumberOfChallengesActive() const override { return 3; }
  ChallengeList ActiveChallenges() override;
  int GetLevel() const override;
  int GetServerLevel() const override;
  /// Whether so much is complete and unseen that it must have been played elsewhere. It is then not counted
  /// up.
  bool SwitchedDevices() const;

  /// For debugging: has the service forget the progress. That on the device stays.
  Routine ResetChallenges();
  void CheatResetChallenges() { StartRoutine(ResetChallenges()); }
  /// For debugging: completes the challenges before that one, and clears the others.
  void CheatChallengeToActive(int targetChallengeId);

 protected:
  ChallengeList Queue() const override { return {}; }
  ComplexEvents InitialComplexEvents() const override { return {}; }
  void AttemptAchievementCompletion(const ChallengeDefinition& challenge) override;
  Routine SendSyncChallengesToServer(ProgressByID challengeDeltas, int level) override;
};

/// For the sign-in, after `SwitchAccount`: merges the service's progress and reports the device's. It does
/// nothing when the request fails, or the scene has no challenges.
Routine FetchChallengeProgress(std::string client);

/// Campaign scenarios as challenges. These count in any kind of match.
namespace ChallengeUtil {
bool HasCompletedChallenge(const std::string& scenarioName);
void MarkChallengeComplete(const std::string& scenarioName);
void MarkAllChallengesComplete();
}  // namespace ChallengeUtil

/// These do nothing without an achievement id, or without the device's game service.
namespace ChallengeAchievements {
void UnlockAchievement(const ChallengeDefinition& challenge);
void UnlockAchievement(const std::string& achievementId);
}  // namespace ChallengeAchievements

}  // namespace qiv::challenges
