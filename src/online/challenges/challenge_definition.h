#pragma once

#include "online/challenges/challenge_events.h"

namespace qiv::challenges {

/// The stored progress of one challenge.
struct ChallengeModel {
  int ChallengeID = 0;
  int Progress = 0;
  /// What the player has been shown.
  int LastCheckedProgress = 0;
  /// What the challenge service has acknowledged.
  int LastSyncedProgress = 0;

  void Describe(runtime::MemberList& members);
};

/// The stored progress of all challenges, those that are no longer defined included.
struct ChallengesModel {
  std::vector<ChallengeModel> challenges;

  void Add(const ChallengeModel& model) { challenges.push_back(model); }
  void Describe(runtime::MemberList& members) { members.Add("challenges", challenges); }
};

/// A goal, and the rule by which events count towards it. What they score is turn progress until it is saved.
class ChallengeDefinition {
 public:
  static constexpr std::string_view googlePlayHeader = "GooglePlay-";

  ChallengeDefinition(int id, int amount) : Required(amount), model{.ChallengeID = id} {}
  virtual ~ChallengeDefinition() = default;

  virtual std::string Name() const = 0;
  /// The path of a picture resource.
  virtual std::string Icon() const = 0;
  virtual std::string ToString() const;

  int ChallengeID() const { return model.ChallengeID; }
  int Progress() const { return model.Progress; }
  int LastCheckedProgress() const { return model.LastCheckedProgress; }
  int LastSyncedProgress() const { return model.LastSyncedProgress; }
  bool Completed() const { return Progress() >= Required; }
  bool LastCheckedProgressCompleted() const { return LastCheckedProgress() >= Required; }
  bool HasBeenChecked() const { return LastCheckedProgress() >= Progress(); }

  void Process(const ChallengeEvent& event) { TurnProgress += scoreEvent(event); }
  void Save() { model.Progress += std::exchange(TurnProgress, 0); }
  void Revert() { TurnProgress = 0; }
  void MarkProgressAsChecked() { model.LastCheckedProgress = Progress(); }
  void MarkProgressAsSynced() { model.LastSyncedProgress = Progress(); }
  /// For an acknowledgement that may be older than the latest progress, or than another acknowledgement.
  void MarkProgressAsSynced(int upTo) { model.LastSyncedProgress = std::max(LastSyncedProgress(), upTo); }

  /// Keeps the gains of this device and adds those made elsewhere since the last synchronisation.
  virtual int MergedProgress(int otherProgress) const;
  void CombineProgress(int otherProgress) { model.Progress = MergedProgress(otherProgress); }

  const ChallengeModel& GetModel() const { return model; }
  virtual ChallengeModel AugmentModelOnLoad(ChallengeModel stored) const { return stored; }
  void Load(const ChallengeModel& stored) { model = AugmentModelOnLoad(stored); }
  void Load(int progress, int lastChecked, int lastSynced);
  void LoadProgress(int progress) { model.Progress = progress; }

  ChallengeDefinition& TaggedAs(std::initializer_list<std::string> newTags);
  bool HasTag(std::string_view tag) const;
  /// Empty when no tag names an achievement.
  std::string GetGooglePlayID() const;

  int Required;
  int TurnProgress = 0;

 protected:
  virtual int scoreEvent(const ChallengeEvent& event) const = 0;

 private:
  ChallengeModel model;
  std::vector<std::string> tags;
};

using ChallengePtr = std::shared_ptr<ChallengeDefinition>;
using ChallengeList = std::vector<ChallengePtr>;

}  // namespace qiv::challenges
