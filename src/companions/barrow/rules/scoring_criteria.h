#pragma once

#include <string>
#include <vector>

#include "companions/barrow/data/campaign_data.h"
#include "runtime/json/wire_object.h"

namespace barrow {

class SoloCampaignEncounter;

/// One line of a chapter's scoring. It adds to the encounter's `Rating`, and for a side goal to `Bonus` too.
class BaseScoringCriteria : public runtime::TypeHinted {
 public:
  virtual void ApplyScoreModifier(SoloCampaignEncounter& /*encounter*/) const {}
  virtual void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) = 0;
};

/// Asks the player for a number. By itself it scores nothing.
class NumericScoringCriteria : public BaseScoringCriteria {
 public:
  /// One without a label scores a value that the story sets, and has no cell on the sheet.
  bool HasCell() const { return !rowLabel.empty(); }

  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  /// Shown beside the keypad.
  std::string icon;
  std::string title;
  PlayerValues dataKey = PlayerValues::Tokens;
  std::string rowLabel;
};

class BonusForX : public NumericScoringCriteria {
 public:
  void ApplyScoreModifier(SoloCampaignEncounter& encounter) const override;
  void Describe(MemberList& members) override;

  int bonus = 0;
  bool isGoalBonus = false;
};

class BonusForEveryX : public NumericScoringCriteria {
 public:
  void ApplyScoreModifier(SoloCampaignEncounter& encounter) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  int bonus = 0;
  int forEach = 1;
  bool isGoalBonus = false;
};

class AdditionalBonusIfXGreater : public BaseScoringCriteria {
 public:
  void ApplyScoreModifier(SoloCampaignEncounter& encounter) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace&, const SoloCampaignEncounterData&) override {}

  int bonus = 0;
  int threshold = 0;
  PlayerValues dataKey = PlayerValues::Tokens;
  bool isGoalBonus = false;
};

class BonusForEventCompletion : public BaseScoringCriteria {
 public:
  void ApplyScoreModifier(SoloCampaignEncounter& encounter) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  int modifier = 0;
  Operation modifierOp = Operation::Add;
  Links<CampaignEventData> events;
};

struct ArtifactScore {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  Link<ArtifactData> artifact;
  int score = 0;
};

/// Asks which artifact was claimed, unless there is only one to claim.
class ArtifactRecoveredBonus : public BaseScoringCriteria {
 public:
  void ApplyScoreModifier(SoloCampaignEncounter& encounter) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  std::vector<ArtifactScore> artifactScores;
};

/// Turns the `TotalScore` that another criterion asked for into rating.
class ConvertScoreToRating : public BaseScoringCriteria {
 public:
  void ApplyScoreModifier(SoloCampaignEncounter& encounter) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  int modifier = 0;
  Operation modifierOp = Operation::Add;
  int divisor = 1;
  int ratingsPerDivisor = 1;
};

void RegisterScoringCriteria();

}  // namespace barrow
