#pragma once

#include <vector>

#include "companions/barrow/data/campaign_data.h"
#include "runtime/json/wire_object.h"

namespace barrow {

class CampaignEvent;

/// A rule of a campaign event: what happens at some moment of play. Rules are shared and hold no state; they
/// change the event, its encounter and the location where the player stands.
class CampaignEventTriggerData : public runtime::TypeHinted {
 public:
  virtual bool ReactsTo(Trigger moment) const = 0;
  virtual void Execute(CampaignEvent& event) const = 0;

  void Describe(MemberList& members) override { members.Add("id", id); }
  virtual void Resolve(const ContentPlace& /*place*/, const SoloCampaignEncounterData& /*chapter*/) {}
  /// The places that must be on the chapter's board for this rule to make sense.
  virtual Links<BoardPieceData> NamedLocations() const { return {}; }

  int id = 0;
};

/// A rule whose moment the author chooses.
class TimedTrigger : public CampaignEventTriggerData {
 public:
  bool ReactsTo(Trigger moment) const override { return moment == trigger; }
  void Describe(MemberList& members) override {
    CampaignEventTriggerData::Describe(members.Add("trigger", trigger));
  }

  Trigger trigger = Trigger::EventCompleted;
};

/// A rule that decides whether its event can be completed here: on being added, and after every move.
class AvailabilityTrigger : public CampaignEventTriggerData {
 public:
  bool ReactsTo(Trigger moment) const override {
    return moment == Trigger::EnterLocation || moment == Trigger::EventAdded;
  }
};

/// A rule by which completing the event leaves a mark on the location.
class LocationTrigger : public CampaignEventTriggerData {
 public:
  bool ReactsTo(Trigger moment) const override { return moment == Trigger::EventCompleted; }
};

}  // namespace barrow
