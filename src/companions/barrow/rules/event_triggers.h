#pragma once

#include "companions/barrow/rules/trigger_data.h"

// The rules that bring events into play and decide where they can be completed.

namespace barrow {

class TriggerActiveOnStartup : public CampaignEventTriggerData {
 public:
  bool ReactsTo(Trigger moment) const override { return moment == Trigger::GameBegin; }
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;

  bool makeEnabled = false;
};

/// `makeEnabled` comes last, and so overrules what the added events' own rules decide on being added.
class TriggerAddEvents : public TimedTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;
  Links<BoardPieceData> NamedLocations() const override { return allowedLocations; }

  bool makeActive = true;
  bool makeEnabled = false;
  Links<CampaignEventData> events;
  /// The rule's own event does not count as completed until all its rules have run.
  Links<CampaignEventData> prerequisites;
  /// Empty for anywhere.
  Links<BoardPieceData> allowedLocations;
};

class TriggerRemoveEvent : public TimedTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;
  Links<BoardPieceData> NamedLocations() const override { return locations; }

  bool removeSelf = true;
  Links<CampaignEventData> events;
  /// Empty for anywhere.
  Links<BoardPieceData> locations;
};

/// Reaching one of the locations also reveals the event, which then stays listed.
class TriggerEnableInLocation : public AvailabilityTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;
  Links<BoardPieceData> NamedLocations() const override { return locations; }

  Links<BoardPieceData> locations;
};

class TriggerDisabledIfEventIncomplete : public AvailabilityTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  Link<CampaignEventData> evt;
};

class TriggerDisabledIfHacked : public AvailabilityTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
};

class TriggerEnabledIfBeaconPlanted : public AvailabilityTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
};

}  // namespace barrow
