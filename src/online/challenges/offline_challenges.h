#pragma once

#include <map>

#include "online/challenges/challenge_definition.h"
#include "online/challenges/challenge_messages.h"

namespace qiv::challenges {

/// Counts the progress of challenges on the device, for each account apart. A subclass says which challenges
/// there are and talks to the challenge service.
class OfflineChallenges : public Component {
 public:
  using ComplexEvents = std::vector<std::shared_ptr<ComplexEvent>>;

  /// How far the challenges were when a synchronisation was sent.
  struct SyncPoint {
    std::string account;
    ProgressByID progress;
  };

  static constexpr const char* ProgressPrefKey = ".ChallengeProgress";
  static constexpr const char* LastAccountKey = "LastAccount";
  /// Tags: at most one special challenge is active, and the other kind unlocks an achievement.
  static constexpr const char* Special = "Special";
  static constexpr const char* SteamAchievement = "SteamAchievement";

  /// Whether events count in the current match.
  virtual bool ChallengesActive() const = 0;
  virtual int NumberOfChallengesActive() const = 0;
  virtual ChallengeList ActiveChallenges() = 0;
  virtual int GetLevel() const = 0;
  virtual int GetServerLevel() const = 0;
  /// Raised at each event that reaches an active challenge whose saved progress is complete.
  Event<>& ChallengeCompleted() { return challengeCompleted; }

  const ChallengeList& Definitions() const { return state->challenges; }
  /// These two go by what the player has been shown.
  int CompletedChallenges() const;
  bool IsChallengeComplete(const std::string& name) const;
  static std::string AndroidAchievement(const std::string& googlePlayID);
  /// The id of the account whose progress is loaded; empty before the first sign-in.
  static std::string LastAccount();

  void FireEvent(const ChallengeEvent& event, bool bypassCheck);
  void MatchStarted(const GameID& gameID);
  void SwitchToMatch(const GameID& gameID);
  /// Progress made before the device's first sign-in goes to this account.
  void SwitchAccount(const AccountID& account);
  void MarkAllProgressAsChecked();

  /// The two halves of `LoadProgress`.
  void LoadComplexEvents();
  void LoadChallenges();
  void LoadProgress();
  void SaveProgress();
  /// Starts the record of stored progress afresh from the definitions, as when nothing is stored.
  void initModel();
  /// Starts from fresh definitions, without touching what is stored.
  void ResetChallenges();

  /// Reloads, and merges in the service's progress if there is a record, which then counts as synced. Unknown
  /// ids are skipped.
  void LoadFromDictionary(const std::shared_ptr<const SyncChallenges>& record);
  void TryToSyncProgressWithServer();
  SyncPoint CurrentSyncPoint() const;
  /// Progress made since `sent` stays to be sent. Does nothing once the account has changed.
  void SyncSucceeded(const SyncPoint& sent);

  /// For debugging: `start` counts from 1, and `end` is included.
  void CheatChallengeProgress(int progress, int start, int end);

 protected:
  /// These two make fresh objects at each call. No two challenges may share an id.
  virtual ChallengeList Queue() const = 0;
  virtual ComplexEvents InitialComplexEvents() const = 0;
  virtual void WipeChallengeRelatedAccountIndependentPrefs() {}
  virtual void AttemptAchievementCompletion(const ChallengeDefinition& challenge) = 0;
  virtual Routine SendSyncChallengesToServer(ProgressByID challengeDeltas, int level) = 0;

 private:
  struct State {
    ChallengeList challenges;
    std::map<int, ChallengePtr> challengesByID;
    /// As last read. Those without a definition are written back unchanged.
    ChallengesModel challengesModel;
    OrderedMap<GameID, ComplexEvents> complexEvents;
    std::optional<GameID> currentMatch;
  };

  void Awake() override;
  ChallengeDefinition* findChallenge(int id) const;
  ComplexEvents& complexEventsOf(const GameID& match);
  void loadComplexEventsOfMatch(const std::string& entry);
  std::string challengesText() const;
  std::string complexEventsText() const;

  Event<> challengeCompleted;
  Transient<State> state;
};

}  // namespace qiv::challenges
