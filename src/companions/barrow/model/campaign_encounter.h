#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "companions/barrow/model/campaign_event.h"

namespace barrow {

/// A place on a campaign's board, and what has been done there.
struct BoardLocation {
  static constexpr int kIconSlots = 2;

  std::string ToString() const;

  void Describe(MemberList& members);
  void OnBeforeWrite() { dataID = IdOf(data); }

  const BoardPieceData* data = nullptr;
  int dataID = 0;
  bool dataPortHacked = false;
  int beaconsPlanted = 0;
  /// Keys of board icons; empty for a free place.
  std::vector<std::string> iconKeys = std::vector<std::string>(kIconSlots);
};
using LocationPtr = std::shared_ptr<BoardLocation>;

struct PlayerValue {
  void Describe(MemberList& members);

  std::string key;
  int value = 0;
};

/// Two text keys and an icon.
struct CampaignMessage {
  std::string title;
  std::string message;
  std::string icon;
};

struct AllyChoice {
  std::vector<const AllyData*> allies;
  std::function<void(const AllyData* chosen)> onChosen;
};

/// How a finished encounter is presented.
struct VariableDialogChoiceData {
  const GenericSetupData* dialogSetup = nullptr;
  const GradeThreshold* finalGrade = nullptr;
  const GradeThreshold* gradeBeforeBonus = nullptr;
};

/// One chapter of a campaign as it stands. It asks for dialogs through its events, and knows no screen.
class SoloCampaignEncounter : public Object {
 public:
  using EventPtr = std::shared_ptr<CampaignEvent>;

  SoloCampaignEncounter() = default;
  SoloCampaignEncounter(const SoloCampaignEncounterData& data, const BarrowContent& content);
  SoloCampaignEncounter(const SoloCampaignEncounter&) = delete;

  void SetCampaign(SoloCampaign& owner);
  /// Once it has been added to its campaign.
  void InitializeArtifacts();
  void emitChanged() const { onChanged.Invoke(); }

  /// Null for a piece that is not on this board.
  LocationPtr LocationFor(const BoardPieceData* piece) const;
  void MoveTo(const BoardPieceData* piece);

  /// Null for an event of another chapter.
  CampaignEvent* GetEventForData(const CampaignEventData* event) const;
  bool HasCompleted(const CampaignEventData* event) const;
  /// Runs on the events that are added now, and not on those that it adds.
  void ExecuteTrigger(Trigger moment);
  void CompleteEvent(CampaignEvent& event);
  void AddEvents(const std::vector<const CampaignEventData*>& added, bool makeActive);
  void RemoveEvent(CampaignEvent& event) { event.SetAdded(false); }
  void RemoveEvent(const CampaignEventData* event) { RemoveEvent(*GetEventForData(event)); }
  /// Takes it out of the encounter for good.
  void DestroyEvent(const CampaignEvent& event);

  void AddArtifacts(const std::vector<const ArtifactData*>& added);
  bool HasRecovered(const ArtifactData& artifact) const { return Contains(artifactsRecovered, artifact.key); }
  void AddAlly(const AllyData* ally);
  void RemoveAlly(const AllyData* ally);

  /// 0 for one that was never set.
  int GetValueFor(PlayerValues key) const;
  void SetValueFor(PlayerValues key, int value);
  void ResetPlayerValues() { playerValues.clear(); }

  void CompleteEncounter(PlayerStatus withStatus);
  /// A losing status also takes the claimed artifacts and all values away.
  void SetStatus(PlayerStatus value);
  bool HasLost() const { return Contains(data->losingStatuses, status); }
  /// Works `Rating` and `Bonus` out afresh from the scoring criteria.
  void Rate();
  const GradeThreshold& getGradeForRating(int rating) const;
  VariableDialogChoiceData getCompletionSetup() const;

  void Describe(MemberList& members);
  void OnBeforeWrite();
  /// False when it cannot be played, because it or its board is not authored.
  bool Relink(const BarrowContent& content);

  Event<> onChanged;
  Event<const CampaignMessage&> onMessage;
  Event<const AllyChoice&> onAllyChoice;
  Event<> onCompleted;

  const SoloCampaignEncounterData* data = nullptr;
  Ref<SoloCampaign> campaign;
  std::vector<EventPtr> events;
  /// The chapter's own pieces in their order, and then the stock pieces.
  std::vector<LocationPtr> locations;
  LocationPtr currentLocation;
  /// -1 until its screen first opens.
  int currentTurn = -1;
  bool completed = false;
  PlayerStatus status = PlayerStatus::Unknown;
  /// Those that can be claimed, by rising points, and the keys of those that were.
  std::vector<const ArtifactData*> artifacts;
  std::vector<std::string> artifactsRecovered;
  std::vector<const AllyData*> allies;
  std::vector<std::string> dialogsShown;

 private:
  CampaignEvent& createEvent(const CampaignEventData& event);
  bool relinkLocations(const BarrowContent& content);
  void relinkEvents(const BarrowContent& content);

  OrderedMap<std::string, int> playerValues;

  int encounterID = 0;
  int locationIndex = 0;
  std::vector<std::string> artifactKeys;
  int totalScore = 0;
  std::vector<PlayerValue> serializedValues;
  std::vector<int> allyIDs;
};
using CampaignEncounterPtr = std::shared_ptr<SoloCampaignEncounter>;

}  // namespace barrow
