/*
 * Carries out the rules that show messages, mark the board, hand out artifacts, set values and end
 * the chapter. The rules keep nothing themselves: each `Execute` acts on the event's encounter or
 * on its current location, as they are at that moment. Messages go out through the encounter's
 * `onMessage`. `Resolve` checks texts, icons and ranges and binds the links beforehand, so that
 * `Execute` can use them without checks of its own.
 */
#include "companions/barrow/rules/story_triggers.h"

#include "companions/barrow/data/content_place.h"
#include "companions/barrow/model/solo_campaign.h"

namespace barrow {

void TriggerDisplayMessage::Execute(CampaignEvent& event) const {
  event.encounter->onMessage.Invoke({title, message, icon});
}

void TriggerDisplayMessage::Describe(MemberList& members) {
  TimedTrigger::Describe(members.Add("message", message).Add("title", title).Add("icon", icon));
}

void TriggerDisplayMessage::Resolve(const ContentPlace& place, const SoloCampaignEncounterData& /*chapter*/) {
  place.RequireTexts({message, title});
  place.RequireIcon(icon);
}

void TriggerDisplayMessageInLocation::Execute(CampaignEvent& event) const {
  // An empty list never matches, so the message would then never be shown.
  if (Contains(locations, event.encounter->currentLocation->data)) {
    TriggerDisplayMessage::Execute(event);
  }
}

void TriggerDisplayMessageInLocation::Describe(MemberList& members) {
  TriggerDisplayMessage::Describe(members.AddRequired("locations", locations));
}

void TriggerDisplayMessageInLocation::Resolve(const ContentPlace& place,
                                              const SoloCampaignEncounterData& chapter) {
  TriggerDisplayMessage::Resolve(place, chapter);
  place.Bind("locations", locations);
}

void LocationBasedMessage::Describe(MemberList& members) {
  members.Add("location", location).Add("title", title).Add("message", message).Add("icon", icon);
}

void LocationBasedMessage::Resolve(const ContentPlace& place) {
  place.Bind("location", location);
  place.RequireTexts({title, message});
  place.RequireIcon(icon);
}

void TriggerDisplayLocationBasedMessage::Execute(CampaignEvent& event) const {
  const BoardPieceData* here = event.encounter->currentLocation->data;
  // The search runs from the back, which is what lets the later entry win: if entries 0 and 2 both
  // name this location, entry 2 is shown.
  const auto found = std::find_if(messages.rbegin(), messages.rend(),
                                  [&](const LocationBasedMessage& entry) { return entry.location == here; });
  // A location without an entry is normal, and stays silent.
  if (found != messages.rend()) {
    event.encounter->onMessage.Invoke({found->title, found->message, found->icon});
  }
}

void TriggerDisplayLocationBasedMessage::Describe(MemberList& members) {
  TimedTrigger::Describe(members.Add("messages", messages));
}

void TriggerDisplayLocationBasedMessage::Resolve(const ContentPlace& place,
                                                 const SoloCampaignEncounterData& /*chapter*/) {
  place.ResolveAll("messages", messages);
}

Links<BoardPieceData> TriggerDisplayLocationBasedMessage::NamedLocations() const {
  Links<BoardPieceData> locations;
  // One link per message, in order; a location named by two messages appears twice.
  std::ranges::transform(messages, std::back_inserter(locations), &LocationBasedMessage::location);
  return locations;
}

void TriggerDisplayBoardIcon::Execute(CampaignEvent& event) const {
  // Replaces whatever icon was in that slot. The link is followed here, so it must have been
  // bound.
  event.encounter->currentLocation->iconKeys.at(index) = icon->key;
}

void TriggerDisplayBoardIcon::Describe(MemberList& members) {
  // The base has no `trigger` member to describe, as its moment is fixed to the completion of the
  // event.
  LocationTrigger::Describe(members.Add("icon", icon).Add("index", index));
}

void TriggerDisplayBoardIcon::Resolve(const ContentPlace& place,
                                      const SoloCampaignEncounterData& /*chapter*/) {
  place.Bind("icon", icon);
  // The last valid index is one less than the number of slots.
  place.At("index").RequireBetween(index, 0, BoardLocation::kIconSlots - 1);
}

void TriggerHackDataPort::Execute(CampaignEvent& event) const {
  event.encounter->currentLocation->dataPortHacked = true;
}

void TriggerPlantBeacon::Execute(CampaignEvent& event) const {
  // Beacons are counted, so planting again at the same location adds to those there; the port
  // above is a mere flag, and hacking it twice changes nothing.
  ++event.encounter->currentLocation->beaconsPlanted;
}

void TriggerAddArtifacts::Execute(CampaignEvent& event) const {
  event.encounter->AddArtifacts(TargetsOf(artifacts));
}

void TriggerAddArtifacts::Describe(MemberList& members) {
  TimedTrigger::Describe(members.Add("artifacts", artifacts));
}

void TriggerAddArtifacts::Resolve(const ContentPlace& place, const SoloCampaignEncounterData& /*chapter*/) {
  place.Bind("artifacts", artifacts);
}

// Overwrites rather than adds: setting 3 where 5 was stored leaves 3.
void TriggerSetPlayerValue::Execute(CampaignEvent& event) const { event.encounter->SetValueFor(key, value); }

void TriggerSetPlayerValue::Describe(MemberList& members) {
  TimedTrigger::Describe(members.AddRequired("key", key).Add("value", value));
}

void TriggerCompleteEncounter::Execute(CampaignEvent& event) const {
  event.encounter->CompleteEncounter(withStatus);
}

void TriggerCompleteEncounter::Describe(MemberList& members) {
  TimedTrigger::Describe(members.Add("withStatus", withStatus));
}

}  // namespace barrow
