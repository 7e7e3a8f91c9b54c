#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "companions/barrow/data/enums.h"
#include "companions/barrow/data/piece_data.h"
#include "companions/barrow/data/solo_data.h"

// The authored side of a solo campaign.

namespace barrow {

class BaseScoringCriteria;
struct BarrowContent;
class CampaignEvent;
class CampaignEventTriggerData;
class EncounterArtifacts;
class SoloCampaign;
struct SerializedCampaignTriggerData;
struct SoloCampaignEncounterData;

/// Every board has this many modules around its stock pieces.
inline constexpr int kBoardSlots = 4;

struct CampaignEventData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter);
  /// Gives a saved event its rules back in their saved order, drops those no longer authored and appends the
  /// new ones.
  void ToTriggers(CampaignEvent& event, const std::vector<SerializedCampaignTriggerData>& saved,
                  const BarrowContent& content) const;

  int id = 0;
  std::string key;
  std::string eventName;
  std::vector<std::shared_ptr<CampaignEventTriggerData>> triggers;
  /// Whether the player ever sees it.
  bool interactable = true;
  bool addedByDefault = false;
  CampaignEventStyle style = CampaignEventStyle::Notification;
};

/// Decides whether a set-up step shows in a campaign. This base always lets it.
class GenericSetupConditional : public runtime::TypeHinted {
 public:
  virtual bool shouldShowUI(const SoloCampaign& /*campaign*/) const { return true; }

  void Describe(MemberList& /*members*/) override {}
  virtual void Resolve(const ContentPlace& /*place*/) {}
};

/// Lets a set-up step show only in a campaign in which an event was completed.
class GenericSetupIfEventCompleted : public GenericSetupConditional {
 public:
  bool shouldShowUI(const SoloCampaign& campaign) const override;

  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place) override;

  Link<CampaignEventData> evt;
};

void RegisterSetupConditionals();

/// What a set-up step shows beside its text.
enum class SetupView : int { Plain, BoardPlacement, PlaceArtifacts, Meeple };
BOOST_DESCRIBE_ENUM(SetupView, Plain, BoardPlacement, PlaceArtifacts, Meeple)

struct GenericSetupData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  std::string title;
  std::string description;
  /// Empty for "ok" and "cancel".
  std::string confirm;
  std::string cancel;
  bool showCancel = false;
  SetupView view = SetupView::Plain;
  /// For a plain step; may be empty.
  std::string art;
  /// None for a step that always shows.
  std::shared_ptr<GenericSetupConditional> conditional;
  /// A step that has one is shown once per campaign.
  std::string uniqueID;
};

/// The grade for ratings up to `threshold`.
struct GradeThreshold {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) const;

  int threshold = 0;
  std::string grade;
  int completionSetupIndex = 0;
};

/// What a grade counts for on a campaign's final card.
struct GradeValuePair {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  std::string grade;
  int value = 0;
};

/// A side goal, which the completion dialog celebrates when its value is above 0.
struct GoalData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  std::string title;
  std::string icon;
  PlayerValues quantityField = PlayerValues::Tokens;
};

/// One chapter.
struct SoloCampaignEncounterData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  /// For what must lie within this chapter.
  void BindEvent(const ContentPlace& place, std::string_view member, Link<CampaignEventData>& link) const;
  void BindEvents(const ContentPlace& place, std::string_view list, Links<CampaignEventData>& links) const;

  int id = 0;
  std::string encounterName;
  std::string splash;
  std::string openingText;
  std::string helpText;
  /// The picture on the objective panel.
  std::string objectiveArt;
  Links<BoardPieceData> boardPieces;
  Link<BoardPieceData> startingLocationOverride;
  std::vector<CampaignEventData> events;
  std::vector<GenericSetupData> setupSteps;
  /// The first of each of these two is for a lost encounter.
  std::vector<GradeThreshold> grades;
  std::vector<GenericSetupData> completionSetups;
  std::vector<GoalData> goals;
  std::shared_ptr<EncounterArtifacts> artifactLogic;
  std::vector<std::shared_ptr<BaseScoringCriteria>> scoringCriteria;
  std::vector<PlayerStatus> losingStatuses;
  Links<AllyData> startingAllies;
  std::vector<int> turnsToIncrementRage;
};

struct SoloCampaignData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  int id = 0;
  std::string expansionName;
  std::string expansionDescription;
  std::string splash;
  const ExpansionData* expansion = nullptr;
  /// What the end of a turn draws from.
  std::vector<EnemyEventData> enemyEvents;
  std::vector<std::string> encounterFiles;
  std::vector<SoloCampaignEncounterData> encounters;
};

}  // namespace barrow
