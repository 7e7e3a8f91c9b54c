/*
 * Keeps one chapter in play: it builds the board and events from authored data, passes triggers on
 * to the added events, and turns the final values into a grade. `SetCampaign` has to come before
 * `InitializeArtifacts`, which reads the campaign. `Rate` has to come before `getCompletionSetup`,
 * which reads the `Rating` and `Bonus` values that it leaves behind. Listeners learn of moves,
 * triggers and ally changes through `onChanged`.
 */
#include "companions/barrow/model/campaign_encounter.h"

#include "companions/barrow/data/barrow_content.h"
#include "companions/barrow/model/solo_campaign.h"
#include "companions/barrow/rules/encounter_artifacts.h"
#include "companions/barrow/rules/scoring_criteria.h"

namespace barrow {

std::string BoardLocation::ToString() const { return "[BoardLocation " + data->key + "]"; }

SoloCampaignEncounter::SoloCampaignEncounter(const SoloCampaignEncounterData& data,
                                             const BarrowContent& content)
    : data(&data), allies(TargetsOf(data.startingAllies)) {
  for (const auto* pieces : {&data.boardPieces, &content.stockPieces}) {
    for (const BoardPieceData* piece : *pieces) {
      locations.push_back(std::make_shared<BoardLocation>(BoardLocation{.data = piece}));
    }
  }
  // The chapter's own start wins over the general one. The lookup searches `locations`, so this
  // must follow the loop that fills them.
  currentLocation =
      LocationFor(data.startingLocationOverride ? data.startingLocationOverride : content.startingLocation);
  for (const CampaignEventData& event : data.events) {
    createEvent(event);
  }
}

CampaignEvent& SoloCampaignEncounter::createEvent(const CampaignEventData& event) {
  CampaignEvent& created = *events.emplace_back(std::make_shared<CampaignEvent>(event));
  created.encounter = *this;
  return created;
}

void SoloCampaignEncounter::SetCampaign(SoloCampaign& owner) { campaign = owner; }

void SoloCampaignEncounter::InitializeArtifacts() {
  artifacts.clear();
  AddArtifacts(data->artifactLogic->GetArtifacts(*campaign));
}

LocationPtr SoloCampaignEncounter::LocationFor(const BoardPieceData* piece) const {
  const auto found = std::ranges::find(locations, piece, &BoardLocation::data);
  return found == locations.end() ? nullptr : *found;
}

void SoloCampaignEncounter::MoveTo(const BoardPieceData* piece) {
  LocationPtr target = LocationFor(piece);
  if (!target) throw ArgumentException("That piece is not on this board.");
  // The move is made before the trigger runs, so rules for `EnterLocation` find the new place. An
  // unknown piece throws earlier and changes nothing.
  currentLocation = std::move(target);
  ExecuteTrigger(Trigger::EnterLocation);
}

CampaignEvent* SoloCampaignEncounter::GetEventForData(const CampaignEventData* event) const {
  const auto found = std::ranges::find(events, event, &CampaignEvent::data);
  return found == events.end() ? nullptr : found->get();
}

bool SoloCampaignEncounter::HasCompleted(const CampaignEventData* event) const {
  const CampaignEvent* found = GetEventForData(event);
  return found && found->isCompleted;
}

void SoloCampaignEncounter::ExecuteTrigger(Trigger moment) {
  // The copy shares ownership, so a rule may add, remove or destroy events without breaking the
  // loop. An event that an earlier one removes on the way still gets its turn.
  std::vector<EventPtr> added;
  std::ranges::copy_if(events, std::back_inserter(added), &CampaignEvent::isAdded);
  for (const EventPtr& event : added) {
    event->ExecuteTrigger(moment);
  }
  emitChanged();
}

void SoloCampaignEncounter::CompleteEvent(CampaignEvent& event) {
  // Only this event hears of its completion, unlike a trigger that runs on the whole encounter.
  event.ExecuteTrigger(Trigger::EventCompleted);
  emitChanged();
}

void SoloCampaignEncounter::AddEvents(const std::vector<const CampaignEventData*>& added, bool makeActive) {
  for (const CampaignEventData* authored : added) {
    // The events must belong to this chapter and not have been destroyed, as the result of the
    // lookup is used without a check for null.
    CampaignEvent& event = *GetEventForData(authored);
    // `EventAdded` runs inside this call, before the event is made active.
    event.SetAdded(true);
    if (makeActive) {
      event.SetActive(true);
    }
  }
}

void SoloCampaignEncounter::DestroyEvent(const CampaignEvent& event) {
  std::erase_if(events, [&](const EventPtr& listed) { return listed.get() == &event; });
}

void SoloCampaignEncounter::AddArtifacts(const std::vector<const ArtifactData*>& added) {
  artifacts.insert(artifacts.end(), added.begin(), added.end());
  // Being stable, the sort keeps artifacts of equal points in the order they were added: a new one
  // worth 3 joins 1, 3, 5 behind the old 3.
  std::ranges::stable_sort(artifacts, {}, &ArtifactData::points);
}

void SoloCampaignEncounter::AddAlly(const AllyData* ally) {
  // A second add of the same ally changes nothing and notifies nobody.
  if (Contains(allies, ally)) return;
  allies.push_back(ally);
  emitChanged();
}

void SoloCampaignEncounter::RemoveAlly(const AllyData* ally) {
  std::erase(allies, ally);
  emitChanged();
}

int SoloCampaignEncounter::GetValueFor(PlayerValues key) const {
  const auto found = playerValues.find(ToString(key));
  return found == playerValues.end() ? 0 : found->second;
}

void SoloCampaignEncounter::SetValueFor(PlayerValues key, int value) { playerValues[ToString(key)] = value; }

void SoloCampaignEncounter::CompleteEncounter(PlayerStatus withStatus) {
  status = withStatus;
  completed = true;
  // Status and flag are set first, so listeners see a finished encounter.
  onCompleted.Invoke();
}

void SoloCampaignEncounter::SetStatus(PlayerStatus value) {
  status = value;
  // `HasLost` judges by the stored status, so the assignment above must come first.
  if (HasLost()) {
    artifactsRecovered.clear();
    ResetPlayerValues();
  }
}

void SoloCampaignEncounter::Rate() {
  // Both values restart from 0, so that the criteria do not build on the result of an earlier
  // call.
  SetValueFor(PlayerValues::Rating, 0);
  SetValueFor(PlayerValues::Bonus, 0);
  for (const auto& criterion : data->scoringCriteria) {
    criterion->ApplyScoreModifier(*this);
  }
}

const GradeThreshold& SoloCampaignEncounter::getGradeForRating(int rating) const {
  const std::vector<GradeThreshold>& grades = data->grades;
  // The search skips the first grade, which `getCompletionSetup` uses for a loss. A threshold is
  // the highest rating its grade covers, so they must rise. With 10, 20 and 30 after the first, a
  // rating of 10 gets the grade of 10, 11 that of 20, and 31 falls back to the last. The list must
  // not be empty.
  const auto found = std::find_if(grades.begin() + 1, grades.end(),
                                  [&](const GradeThreshold& grade) { return grade.threshold >= rating; });
  return found == grades.end() ? grades.back() : *found;
}

VariableDialogChoiceData SoloCampaignEncounter::getCompletionSetup() const {
  if (HasLost()) return {&data->completionSetups.front(), &data->grades.front(), &data->grades.front()};

  const int rating = GetValueFor(PlayerValues::Rating);
  // With the same thresholds, a rating of 22 that includes a bonus of 4 ends in the grade of 30,
  // while the 18 without it gives the grade of 20.
  const int ratingBeforeBonus = rating - GetValueFor(PlayerValues::Bonus);
  Log::Info(fmt::format("[CampaignGameplay] RATING:{}", rating));
  Log::Info(fmt::format("[SoloCampaignEncounter] rating before bonus:{}", ratingBeforeBonus));
  const GradeThreshold& grade = getGradeForRating(rating);
  return {&data->completionSetups.at(grade.completionSetupIndex), &grade,
          &getGradeForRating(ratingBeforeBonus)};
}

}  // namespace barrow
