/*
 * Keeps an event and its triggers as they stand in a campaign. A fresh event takes its triggers
 * from the authored data in the constructor, a restored one through `Relink` and `ToTriggers`. For
 * saving, each trigger shrinks to its id and, where one was chosen, the id of an ally. In play,
 * `ExecuteTrigger` runs the triggers that react to a moment, in their listed order.
 */
#include "companions/barrow/model/campaign_event.h"

#include "companions/barrow/data/barrow_content.h"
#include "companions/barrow/rules/trigger_data.h"
#include "runtime/core/format.h"

namespace barrow {
namespace {

const AllyData* SavedAlly(const SerializedCampaignTriggerData& saved, const BarrowContent& content) {
  // No value means that no ally had been chosen, which is how `ToTrigger` writes it.
  if (saved.values.empty()) return nullptr;
  // Text that is not a whole number is looked up as id 0.
  return content.allyMap.Saved(runtime::ParseWhole<int>(saved.values.front()).value_or(0));
}

}  // namespace

void SerializedCampaignTriggerData::Describe(MemberList& members) {
  members.Add("dataID", dataID).Add("values", values);
}

CampaignEventTrigger CampaignEventTrigger::FromTrigger(const CampaignEventTriggerData& data,
                                                       const SerializedCampaignTriggerData& saved,
                                                       const BarrowContent& content) {
  return {.data = &data, .selectedAlly = SavedAlly(saved, content)};
}

SerializedCampaignTriggerData CampaignEventTrigger::ToTrigger() const {
  SerializedCampaignTriggerData saved{.dataID = data->id};
  if (selectedAlly) {
    saved.values.push_back(std::to_string(selectedAlly->id));
  }
  return saved;
}

CampaignEvent::CampaignEvent(const CampaignEventData& data) : data(&data), isAdded(data.addedByDefault) {
  for (const auto& trigger : data.triggers) {
    triggers.push_back({.data = trigger.get()});
  }
}

void CampaignEvent::ExecuteTrigger(Trigger moment) {
  // The loop walks the live list, so a rule must not add or remove triggers of this same event
  // while it runs.
  for (const CampaignEventTrigger& trigger : triggers) {
    if (trigger.data->ReactsTo(moment)) {
      trigger.data->Execute(*this);
    }
  }
  if (moment == Trigger::EventCompleted) {
    // Set last, so the event's own rules still find it uncompleted while they run.
    isCompleted = true;
  }
}

CampaignEventTrigger* CampaignEvent::GetTriggerForID(int id) {
  const auto found =
      std::ranges::find(triggers, id, [](const CampaignEventTrigger& trigger) { return trigger.data->id; });
  // The pointer leads into the vector, and holds only until `triggers` grows or loses entries.
  return found == triggers.end() ? nullptr : &*found;
}

void CampaignEvent::SetAdded(bool value) {
  isAdded = value;
  // Setting true on an event that is already added runs `EventAdded` again; removing runs nothing.
  if (isAdded) {
    ExecuteTrigger(Trigger::EventAdded);
  }
}

std::string CampaignEvent::ToString() const { return fmt::format("[CampaignEvent {}]", IdOf(data)); }

void CampaignEvent::Describe(MemberList& members) {
  members.Add("triggerData", triggerData).Add("dataID", dataID).Add("isActive", isActive);
  members.Add("isAdded", isAdded).Add("isEnabled", isEnabled).Add("isCompleted", isCompleted);
}

void CampaignEvent::OnBeforeWrite() {
  dataID = IdOf(data);
  triggerData.clear();
  std::ranges::transform(triggers, std::back_inserter(triggerData), &CampaignEventTrigger::ToTrigger);
}

void CampaignEvent::Relink(const BarrowContent& content) {
  data = content.campaignEvents.Saved(dataID);
  // Triggers are appended, so the event must come here with none. Without data it stays without
  // triggers, and `dataID` keeps the saved id.
  if (data) data->ToTriggers(*this, triggerData, content);
}

void CampaignEventData::ToTriggers(CampaignEvent& event,
                                   const std::vector<SerializedCampaignTriggerData>& saved,
                                   const BarrowContent& content) const {
  // Each authored trigger can be claimed once, so claimed ones leave this copy. With 1 and 2
  // authored and 2, 2, 9 saved, the first 2 is restored, the second 2 and the 9 are skipped, and 1
  // is appended: the order becomes 2, 1.
  auto unplaced = triggers;
  for (const SerializedCampaignTriggerData& entry : saved) {
    const auto found = std::ranges::find(unplaced, entry.dataID, &CampaignEventTriggerData::id);
    if (found == unplaced.end()) continue;
    event.triggers.push_back(CampaignEventTrigger::FromTrigger(**found, entry, content));
    unplaced.erase(found);
  }
  for (const auto& trigger : unplaced) {
    Log::Info(fmt::format(
        "[CampaignEventData] Found a new trigger that didn't exist since last serialization. Adding:{}",
        trigger->id));
    event.triggers.push_back({.data = trigger.get()});
  }
}

}  // namespace barrow
