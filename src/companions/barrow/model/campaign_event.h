#pragma once

#include <string>
#include <vector>

#include "companions/barrow/data/campaign_data.h"
#include "runtime/vocabulary.h"

namespace barrow {

struct BarrowContent;
class SoloCampaignEncounter;

struct SerializedCampaignTriggerData {
  void Describe(MemberList& members);

  int dataID = 0;
  std::vector<std::string> values;
};

/// An authored rule as it stands in one campaign. Only the choice of an ally has anything to remember.
struct CampaignEventTrigger {
  /// The rule restored from its saved entry.
  static CampaignEventTrigger FromTrigger(const CampaignEventTriggerData& data,
                                          const SerializedCampaignTriggerData& saved,
                                          const BarrowContent& content);
  SerializedCampaignTriggerData ToTrigger() const;

  const CampaignEventTriggerData* data = nullptr;
  const AllyData* selectedAlly = nullptr;
};

/// A piece of a chapter's story, which the player may see and complete.
class CampaignEvent : public Object {
 public:
  CampaignEvent() = default;
  /// Runs no trigger.
  explicit CampaignEvent(const CampaignEventData& data);

  /// After `EventCompleted` has run on all triggers, the event counts as completed.
  void ExecuteTrigger(Trigger moment);
  /// Null when there is none.
  CampaignEventTrigger* GetTriggerForID(int id);

  void SetActive(bool value) { isActive = value; }
  void SetEnabled(bool value) { isEnabled = value; }
  /// Adding runs `EventAdded` at once.
  void SetAdded(bool value);
  bool IsListed() const { return isAdded && isActive && data->interactable; }
  std::string ToString() const;

  void Describe(MemberList& members);
  void OnBeforeWrite();
  /// Triggers that are no longer authored are dropped, and new ones appended. `data` may stay null.
  void Relink(const BarrowContent& content);

  const CampaignEventData* data = nullptr;
  std::vector<CampaignEventTrigger> triggers;
  Ref<SoloCampaignEncounter> encounter;
  int dataID = 0;
  /// It has been revealed.
  bool isActive = false;
  /// It is part of the story now, and so hears of moves.
  bool isAdded = false;
  /// It can be completed here.
  bool isEnabled = false;
  bool isCompleted = false;

 private:
  std::vector<SerializedCampaignTriggerData> triggerData;
};

}  // namespace barrow
