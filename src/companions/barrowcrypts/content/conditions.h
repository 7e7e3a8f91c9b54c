#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "companions/barrowcrypts/content/status.h"

namespace runtime {
class MemberList;
}

namespace crypts {

class CryptsCampaignDataController;

/// An authored condition, asked against the live chapter.
class PredicateDefinition {
 public:
  virtual ~PredicateDefinition() = default;
  virtual bool IsValid(const CryptsCampaignDataController& dc) const = 0;
};

using PredicatePtr = std::shared_ptr<const PredicateDefinition>;

class AllEventsCompletedPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::vector<std::string> eventIDs;
};

class AllEventsNotCompletedPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::vector<std::string> eventIDs;
};

class AnyEventsCompletedPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::vector<std::string> eventIDs;
};

class AnyEventsNotCompletedPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::vector<std::string> eventIDs;
};

class OrderedAllEventsCompletedPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::vector<std::string> eventIDs;
};

/// Never put this in a main event's own conditions: it asks for the valid events again.
class EventActivePredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::string eventID;
};

class EventChoicePredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::string eventID;
  int requiredChoice = 0;
};

class CollapseShownPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::string collapseID;
};

class CollapseNotShownPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::string collapseID;
};

class CollapseShownOnPreviousRoundPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::string collapseID;
  /// 1 is the round just finished.
  int rounds = 1;
};

class NoCollapseShownForRoundsPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  int rounds = 0;
};

class PercentChancePredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  float Chance(const CryptsCampaignDataController& dc) const;

  std::string collapseID;
  int startingRound = 1;
  float baseChance = 0;
  float chanceNotDisplayed = 0;
  float chanceDisplayed = 0;
  int rounds = 1;
};

class OnRoundsPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::vector<int> rounds;
};

class DifficultyPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  int requiredDifficulty = 0;
};

class PlayerStatusPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  PlayerStatus requiredStatus = PlayerStatus::Invalid;
};

class PortalUsedThisRoundPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
};

class PrisonerChoicePredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  int prisonerID = -1;
};

/// Set, for as long as the content is loaded, once its partner has lost a draw.
class RandomPairDependentPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  void SetValid() const { *isValid = true; }

  std::shared_ptr<bool> isValid = std::make_shared<bool>(false);
};

class RandomPairPredicate : public PredicateDefinition {
 public:
  bool IsValid(const CryptsCampaignDataController& dc) const override;
  std::shared_ptr<const RandomPairDependentPredicate> dependentPredicate;
};

/// How a content file writes a condition: `{"kind": "OnRounds", "rounds": [2, 4]}`. The members that a kind
/// does not use are refused. A random pair is written as two entries with the same `pair` name.
struct Condition {
  void Describe(runtime::MemberList& members);
  /// Throws for an unknown kind, or a member that the kind does not take.
  void OnAfterRead();

  std::string kind;
  std::optional<std::vector<std::string>> eventIDs;
  std::optional<std::string> eventID;
  std::optional<int> requiredChoice;
  std::optional<std::string> collapseID;
  /// A count of rounds, or for "OnRounds" the list of them.
  std::optional<int> rounds;
  std::optional<std::vector<int>> onRounds;
  std::optional<int> startingRound;
  std::optional<float> baseChance;
  std::optional<float> chanceNotDisplayed;
  std::optional<float> chanceDisplayed;
  std::optional<int> requiredDifficulty;
  std::optional<PlayerStatus> requiredStatus;
  std::optional<int> prisonerID;
  std::optional<std::string> pair;

  /// Made by `OnAfterRead`; a random pair is joined later, by the chapter.
  PredicatePtr predicate;
};

}  // namespace crypts
