/*
 * Puts events into play, takes them out, and switches whether they can be completed where the
 * player stands. Each rule reaches the encounter through the event it is given, and reads the
 * current location from there. Active and enabled are set separately, so an event can be active
 * but not enabled. Several rules may set the same enabled flag, and the last one to run decides.
 */
#include "companions/barrow/rules/event_triggers.h"

#include "companions/barrow/data/content_place.h"
#include "companions/barrow/model/solo_campaign.h"

namespace barrow {
namespace {

// The current location is not looked at when the list is empty.
bool IsAllowedHere(const Links<BoardPieceData>& locations, const SoloCampaignEncounter& encounter) {
  return locations.empty() || Contains(locations, encounter.currentLocation->data);
}

}  // namespace

void TriggerActiveOnStartup::Execute(CampaignEvent& event) const {
  event.SetActive(true);
  if (makeEnabled) {
    event.SetEnabled(true);
  }
}

void TriggerActiveOnStartup::Describe(MemberList& members) {
  CampaignEventTriggerData::Describe(members.Add("makeEnabled", makeEnabled));
}

void TriggerAddEvents::Execute(CampaignEvent& event) const {
  SoloCampaignEncounter& encounter = *event.encounter;
  const auto isCompleted = [&](const CampaignEventData* data) { return encounter.HasCompleted(data); };
  // With no prerequisites `all_of` is true, so only the location can then hold the events back.
  if (!std::ranges::all_of(prerequisites, isCompleted) || !IsAllowedHere(allowedLocations, encounter)) return;

  encounter.AddEvents(TargetsOf(events), makeActive);
  if (!makeEnabled) return;
  for (const CampaignEventData* added : events) {
    // The lookup goes by the event's data, so it has to follow `AddEvents`.
    encounter.GetEventForData(added)->SetEnabled(true);
  }
}

void TriggerAddEvents::Describe(MemberList& members) {
  members.Add("makeActive", makeActive).Add("makeEnabled", makeEnabled).Add("events", events);
  members.Add("prerequisites", prerequisites).Add("allowedLocations", allowedLocations);
  TimedTrigger::Describe(members);
}

void TriggerAddEvents::Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) {
  chapter.BindEvents(place, "events", events);
  chapter.BindEvents(place, "prerequisites", prerequisites);
  place.Bind("allowedLocations", allowedLocations);
}

void TriggerRemoveEvent::Execute(CampaignEvent& event) const {
  SoloCampaignEncounter& encounter = *event.encounter;
  // The location gates the whole rule, the removal of its own event included.
  if (!IsAllowedHere(locations, encounter)) return;
  if (removeSelf) {
    // From here on only `encounter` is used, since `event` has just been taken out of it.
    encounter.RemoveEvent(event);
  }
  for (const CampaignEventData* removed : events) {
    encounter.RemoveEvent(removed);
  }
}

void TriggerRemoveEvent::Describe(MemberList& members) {
  members.Add("removeSelf", removeSelf).Add("events", events).Add("locations", locations);
  TimedTrigger::Describe(members);
}

void TriggerRemoveEvent::Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) {
  chapter.BindEvents(place, "events", events);
  place.Bind("locations", locations);
}

void TriggerEnableInLocation::Execute(CampaignEvent& event) const {
  // An empty list matches nowhere here, unlike in `IsAllowedHere`.
  const bool isHere = Contains(locations, event.encounter->currentLocation->data);
  if (isHere) {
    event.SetActive(true);
  }
  // Enabled follows every move in both directions, while active is only ever switched on.
  event.SetEnabled(isHere);
}

void TriggerEnableInLocation::Describe(MemberList& members) {
  AvailabilityTrigger::Describe(members.AddRequired("locations", locations));
}

void TriggerEnableInLocation::Resolve(const ContentPlace& place,
                                      const SoloCampaignEncounterData& /*chapter*/) {
  place.Bind("locations", locations);
}

void TriggerDisabledIfEventIncomplete::Execute(CampaignEvent& event) const {
  // This can only take enabled away. When the other event is completed, the flag stays as earlier
  // rules left it.
  if (!event.encounter->HasCompleted(evt)) {
    event.SetEnabled(false);
  }
}

void TriggerDisabledIfEventIncomplete::Describe(MemberList& members) {
  AvailabilityTrigger::Describe(members.Add("evt", evt));
}

void TriggerDisabledIfEventIncomplete::Resolve(const ContentPlace& place,
                                               const SoloCampaignEncounterData& chapter) {
  chapter.BindEvent(place, "evt", evt);
}

void TriggerDisabledIfHacked::Execute(CampaignEvent& event) const {
  if (event.encounter->currentLocation->dataPortHacked) {
    event.SetEnabled(false);
  }
}

void TriggerEnabledIfBeaconPlanted::Execute(CampaignEvent& event) const {
  // Unlike the two rules above, this one sets the flag either way, and so replaces an earlier
  // decision.
  event.SetEnabled(event.encounter->currentLocation->beaconsPlanted > 0);
}

}  // namespace barrow
