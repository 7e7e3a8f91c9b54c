#pragma once

#include "companions/barrow/rules/trigger_data.h"

// The rules that bring allies. The events that they ask about may lie in earlier chapters.

namespace barrow {

class SoloCampaignEncounter;

class TriggerAddAlly : public TimedTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  Link<AllyData> ally;
};

class TriggerAddAllyIfEventCompleted : public TriggerAddAlly {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  Link<CampaignEventData> evt;
};

/// Lets the player choose one ally, and remembers which.
class TriggerSelectAlly : public TimedTrigger {
 public:
  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  Links<AllyData> allies;
};

/// Asks again for each ally choice of the encounter's completed events that has no ally: an app that stopped
/// while the choice was open kept the event completed, and the choice is kept only once it is made.
void AskOpenAllyChoices(SoloCampaignEncounter& encounter);

/// Brings back the ally that a `TriggerSelectAlly` remembered.
class TriggerAddSelectedAllyIfEventsCompleted : public TimedTrigger {
 public:
  struct Selection {
    void Describe(MemberList& members);

    Link<CampaignEventData> evt;
    int triggerID = 0;
  };

  void Execute(CampaignEvent& event) const override;
  void Describe(MemberList& members) override;
  void Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) override;

  /// Asks that none of `events` is completed, instead of all.
  bool inverse = false;
  Links<CampaignEventData> events;
  Selection selection;
};

}  // namespace barrow
