/*
 * Lets campaign events bring allies into the current chapter: outright, after another event was
 * completed, by the player's choice, or by a choice made earlier. A choice is kept as
 * `selectedAlly` on the trigger that asked for it, and later triggers find it again through the
 * campaign by event and trigger id. `Resolve` binds the authored names to records and must run
 * before `Execute`, which uses those links unchecked.
 */
#include "companions/barrow/rules/ally_triggers.h"

#include "companions/barrow/data/content_place.h"
#include "companions/barrow/model/solo_campaign.h"

namespace barrow {

void TriggerAddAlly::Execute(CampaignEvent& event) const { event.encounter->AddAlly(ally); }

void TriggerAddAlly::Describe(MemberList& members) { TimedTrigger::Describe(members.Add("ally", ally)); }

void TriggerAddAlly::Resolve(const ContentPlace& place, const SoloCampaignEncounterData& /*chapter*/) {
  place.Bind("ally", ally);
}

void TriggerAddAllyIfEventCompleted::Execute(CampaignEvent& event) const {
  Log::Info("[TriggerAddAllyIfEventCompleted] looking for evt:" + evt->key);
  const CampaignEvent* found = event.encounter->campaign->GetEvent(evt);
  Log::Info("[TriggerAddAllyIfEventCompleted] evt;" + (found ? found->ToString() : ""));
  // The event is null when its chapter was not reached, which counts as not completed.
  if (found && found->isCompleted) {
    TriggerAddAlly::Execute(event);
  }
}

void TriggerAddAllyIfEventCompleted::Describe(MemberList& members) {
  TriggerAddAlly::Describe(members.Add("evt", evt));
}

void TriggerAddAllyIfEventCompleted::Resolve(const ContentPlace& place,
                                             const SoloCampaignEncounterData& chapter) {
  // The base binds the ally itself, which `Execute` hands on once the condition holds.
  TriggerAddAlly::Resolve(place, chapter);
  place.Bind("evt", evt);
}

void TriggerSelectAlly::Execute(CampaignEvent& event) const {
  // The answer may come later, so the callback keeps a reference to the event that it can test,
  // and a copy of the trigger's id instead of the trigger itself. Closing the choice without an
  // ally changes nothing, and it stays open.
  const auto onChosen = [event = Ref(event), triggerID = id](const AllyData* ally) {
    if (!event || !ally) return;
    // Stored ahead of both branches, so whoever hears of the change already finds the choice.
    event->GetTriggerForID(triggerID)->selectedAlly = ally;
    SoloCampaignEncounter& encounter = *event->encounter;
    if (Contains(encounter.allies, ally)) {
      // Nothing else changes, but the choice is kept with the campaign for the chapters that ask for it.
      encounter.emitChanged();
    } else {
      encounter.AddAlly(ally);
    }
  };
  event.encounter->onAllyChoice.Invoke({TargetsOf(allies), onChosen});
}

void TriggerSelectAlly::Describe(MemberList& members) {
  TimedTrigger::Describe(members.Add("allies", allies));
}

void TriggerSelectAlly::Resolve(const ContentPlace& place, const SoloCampaignEncounterData& /*chapter*/) {
  place.At("allies").Require(!allies.empty(), "There are none.");
  place.Bind("allies", allies);
}

void AskOpenAllyChoices(SoloCampaignEncounter& encounter) {
  // The loop walks a copy of the list, so it stays valid if a choice changes the encounter's
  // events.
  for (const auto& event : std::vector(encounter.events)) {
    if (!event->isCompleted) continue;
    for (const CampaignEventTrigger& trigger : event->triggers) {
      const auto* choice = dynamic_cast<const TriggerSelectAlly*>(trigger.data);
      // Asks only for choices that completing the event calls for and that have no answer yet, so
      // one already made is not asked again.
      if (choice && choice->ReactsTo(Trigger::EventCompleted) && !trigger.selectedAlly)
        choice->Execute(*event);
    }
  }
}

void TriggerAddSelectedAllyIfEventsCompleted::Selection::Describe(MemberList& members) {
  members.Add("evt", evt).AddRequired("triggerID", triggerID);
}

void TriggerAddSelectedAllyIfEventsCompleted::Execute(CampaignEvent& event) const {
  const auto explain = [](const std::string& reason) {
    Log::Info("[TriggerAddSelectedAllyIfEventsCompleted] " + reason);
  };
  const SoloCampaign& campaign = *event.encounter->campaign;
  const auto isAsAsked = [&](const CampaignEventData* data) {
    // With `inverse` false every listed event must be completed; with it true none may be. An
    // empty list passes both ways.
    return campaign.HasCompleted(data) != inverse;
  };
  if (!std::ranges::all_of(events, isAsAsked)) return explain("Prereqs were not completed for this trigger.");
  // Being completed also means that the event exists, so the result of `GetEvent` below can be
  // used without a null check. This event must be completed even when `inverse` is set.
  if (!campaign.HasCompleted(selection.evt)) {
    return explain("user did not complete this event, so they get no ally!");
  }

  const CampaignEventTrigger* choice = campaign.GetEvent(selection.evt)->GetTriggerForID(selection.triggerID);
  if (!choice) return explain("trigger was null!");
  if (!choice->selectedAlly) return explain("ally was null!");
  event.encounter->AddAlly(choice->selectedAlly);
}

void TriggerAddSelectedAllyIfEventsCompleted::Describe(MemberList& members) {
  members.Add("inverse", inverse).Add("events", events).AddRequired("selection", selection);
  TimedTrigger::Describe(members);
}

void TriggerAddSelectedAllyIfEventsCompleted::Resolve(const ContentPlace& place,
                                                      const SoloCampaignEncounterData& /*chapter*/) {
  place.Bind("events", events);
  place.At("selection").Bind("evt", selection.evt);
  // Both the kind and the id must match, so the id of some other trigger on that event is refused
  // when the content is loaded, not found out in play.
  const auto isTheChoice = [&](const std::shared_ptr<CampaignEventTriggerData>& candidate) {
    return dynamic_cast<const TriggerSelectAlly*>(candidate.get()) && candidate->id == selection.triggerID;
  };
  place.At("selection")
      .Require(std::ranges::any_of(selection.evt->triggers, isTheChoice), "That event has no such choice.");
}

}  // namespace barrow
