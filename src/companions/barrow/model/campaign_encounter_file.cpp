/*
 * Translates a chapter between the pointers used in play and the ids, keys and index that are
 * saved. `OnBeforeWrite` fills the saved members from the live ones, `Describe` names them, and
 * `Relink` goes the other way. `Relink` needs `data` first, since the checks of board and events
 * compare against it. A false result can leave the chapter partly relinked.
 */
#include "companions/barrow/data/barrow_content.h"
#include "companions/barrow/model/campaign_encounter.h"

namespace barrow {

void BoardLocation::Describe(MemberList& members) {
  members.Add("dataID", dataID).Add("dataPortHacked", dataPortHacked).Add("beaconsPlanted", beaconsPlanted);
  members.Add("iconKeys", iconKeys);
}

void PlayerValue::Describe(MemberList& members) { members.Add("key", key).Add("value", value); }

void SoloCampaignEncounter::Describe(MemberList& members) {
  members.Add("encounterID", encounterID).Add("events", events).Add("locationIndex", locationIndex);
  members.Add("currentTurn", currentTurn).Add("locations", locations).Add("completed", completed);
  members.Add("status", status)
      .Add("artifactsRecovered", artifactsRecovered)
      .Add("artifactKeys", artifactKeys);
  members.Add("totalScore", totalScore).Add("serializedValues", serializedValues).Add("allyIDs", allyIDs);
  members.Add("dialogsShown", dialogsShown);
}

void SoloCampaignEncounter::OnBeforeWrite() {
  encounterID = IdOf(data);
  const auto here = std::ranges::find(locations, currentLocation);
  // A location that is not on the board is saved as -1, which `relinkLocations` refuses.
  locationIndex = here == locations.end() ? -1 : static_cast<int>(here - locations.begin());
  totalScore = 0;

  // The saved lists are rebuilt from nothing, or a second write would repeat the entries of the
  // first.
  serializedValues.clear();
  for (const auto& [key, value] : playerValues) {
    serializedValues.push_back({key, value});
  }
  artifactKeys.clear();
  std::ranges::transform(artifacts, std::back_inserter(artifactKeys), &ArtifactData::key);
  allyIDs.clear();
  std::ranges::transform(allies, std::back_inserter(allyIDs), &AllyData::id);
}

bool SoloCampaignEncounter::Relink(const BarrowContent& content) {
  data = content.soloCampaignEncounters.Saved(encounterID);
  if (!data || !relinkLocations(content)) return false;
  relinkEvents(content);
  status = KnownStatus(status);

  for (const PlayerValue& saved : serializedValues) {
    playerValues[saved.key] = saved.value;
  }
  for (const std::string& key : artifactKeys) {
    // Keys that are no longer authored are dropped. The rest keep their saved order, with no new
    // sort.
    if (const ArtifactData* artifact = content.FindArtifact(key)) {
      artifacts.push_back(artifact);
    }
  }
  for (const int id : allyIDs) {
    if (const AllyData* ally = content.allyMap.Saved(id)) {
      // `AddAlly` drops repeated ids, and raises `onChanged` for each ally it takes in.
      AddAlly(ally);
    }
  }
  return true;
}

bool SoloCampaignEncounter::relinkLocations(const BarrowContent& content) {
  // This also turns away an empty board, where even index 0 is out of range.
  if (locationIndex < 0 || locationIndex >= std::ssize(locations)) return false;
  for (const LocationPtr& location : locations) {
    if (!location) return false;
    location->data = content.boardPieces.Saved(location->dataID);
    if (!location->data) return false;
    // A saved list of another length is cut or padded with empty places.
    location->iconKeys.resize(BoardLocation::kIconSlots);
  }
  currentLocation = locations[locationIndex];

  const auto isOnBoard = [&](const BoardPieceData* piece) { return LocationFor(piece) != nullptr; };
  // The count and the two searches work together. If five distinct pieces are authored and five
  // are saved with one of them twice, the count agrees but a search misses the fifth.
  return locations.size() == data->boardPieces.size() + content.stockPieces.size() &&
         std::ranges::all_of(data->boardPieces, isOnBoard) &&
         std::ranges::all_of(content.stockPieces, isOnBoard);
}

/// The chapter may have gained and lost events since it was saved.
void SoloCampaignEncounter::relinkEvents(const BarrowContent& content) {
  std::erase(events, nullptr);
  // The loop walks a copy, because `DestroyEvent` erases from `events`.
  for (const EventPtr& event : std::vector(events)) {
    event->encounter = *this;
    event->Relink(content);
    // The test is against this chapter's own list, so an event authored only elsewhere goes too,
    // even if the content still knows it.
    if (std::ranges::find(data->events, event->dataID, &CampaignEventData::id) == data->events.end()) {
      Log::Warning(fmt::format(
          "[CampaignEvent] Issue with data corruption. Missing event, data id:{}. Removing!", event->dataID));
      DestroyEvent(*event);
    }
  }
  for (const CampaignEventData& authored : data->events) {
    // New events go to the end and start as in a fresh chapter. One that is added by default
    // counts as added, but `EventAdded` does not run for it.
    if (!GetEventForData(&authored)) {
      Log::Info("[SoloCampaignEncounter] Found an event that wasn't here before!" +
                createEvent(authored).ToString());
    }
  }
}

}  // namespace barrow
