/*
 * Draws a random schedule from the pools of definitions, answers questions about it, and writes it
 * to the model as ids and reads it back. A pick step filters a copy of its pool by expansion level
 * and COFFER flag, narrows it to a round where rounds matter, and draws from what is left, taking
 * drawn beats out so that they cannot come again. The results are pointers to definitions, which
 * loading finds again by id. Results of secret choices sit in a list of their own, which is saved
 * and loaded separately.
 */
#include "companions/zephyr/schedule/schedule_controller.h"

#include <algorithm>

#include "foundation/util/list_util.h"
#include "runtime/core/random.h"

namespace zephyr {
namespace {

using runtime::Random;

// Compared with one Random::Value() draw: 0.25 puts the second mission in round 3, 0.6 puts it in
// round 2.
constexpr float kChanceOfLateSecondMission = 0.3F;
// Saved in place of the id of a missing beat. Loading looks it up like any other id, so no
// definition may use it.
constexpr int kNoBeat = -1;
/// The options without sub-choices whose reward depends on who else took them.
constexpr int kSharedChoices[] = {5, 6, 7, 8, 10};

template <class Definition>
using Pool = std::vector<const Definition*>;

// Throws on an empty pool rather than returning null, so callers can use the result without a
// check.
template <class Definition>
const Definition* AnyOf(const Pool<Definition>& pool) {
  if (pool.empty())
    throw InvalidOperationException("No " + TypeOf<Definition>().ShortName() + " is left to draw.");
  return Utils::ListUtil::AtRandom(pool);
}

// Takes the pool by value, so filtering for one draw leaves the caller's pool whole for the next.
template <class Definition, class Test>
Pool<Definition> Where(Pool<Definition> pool, Test passes) {
  std::erase_if(pool, [&](const Definition* definition) { return !passes(*definition); });
  return pool;
}

template <class Beat>
Pool<Beat> ForRound(const Pool<Beat>& pool, int round) {
  return Where(pool, [round](const Beat& beat) { return beat.Covers(round); });
}

/// Removes the beat from the pool, with its variants.
template <class Beat>
BeatTrigger<Beat> Take(Pool<Beat>& pool, const Beat* beat, int round) {
  // Compares ids, not pointers, because variants share a beatId and differ in beatSubId. The drawn
  // pointer refers to the definition and not to the pool's slot, so it outlives the erasure.
  std::erase_if(pool, [beat](const Beat* other) { return other->beatId == beat->beatId; });
  return {beat, round};
}

// Lays the weights end to end and returns the event on whose stretch the draw falls. With weights
// 1 and 3 the total is 4: a draw of 0.5 gives the first, and 2.5 passes the sum 1 and gives the
// second.
const EventDefinition* AnyByWeight(const Pool<EventDefinition>& pool) {
  float total = 0;
  for (const EventDefinition* event : pool) {
    total += event->Weight();
  }
  const float drawn = Random::Range(0.0F, total);
  float sum = 0;
  for (const EventDefinition* event : pool) {
    sum += event->Weight();
    // The strict comparison keeps an event of weight 0 from being picked here, as it does not
    // raise the sum.
    if (drawn < sum) return event;
  }
  // Reached when the pool is empty, when the weights add up to 0, or when the draw equals the
  // total. For an empty pool AnyOf then throws.
  Log::Error("Failed to find event with weights, picking randomly.");
  return AnyOf(pool);
}

// Returns a pointer into the vector, which holds until the vector changes, or null if the round
// has too few items.
template <class Item>
const Item* InRound(const std::vector<Item>& items, int round, int instance) {
  for (const Item& item : items) {
    // The countdown runs only on items of the round, because && stops at a different round. For
    // rounds 2, 3, 3 and a request for round 3, instance 1, the first 3 lowers the count to 0 and
    // the second is returned.
    if (item.round == round && instance-- == 0) return &item;
  }
  return nullptr;
}

// Lets a list that runs parallel to the ids be shorter than they are: the missing entries read as
// 0.
int EntryOrZero(const std::vector<int>& numbers, std::size_t index) {
  return index < numbers.size() ? numbers[index] : 0;
}

int IdOf(const ScheduleBeatDefinition* beat) { return beat ? beat->beatId : kNoBeat; }

int SubIdOf(const ScheduleBeatDefinition* beat) { return beat ? beat->beatSubId : 0; }

// Tells whether a result may take in others: it either names a faction or belongs to one of the
// shared choices.
bool CanBeShared(const EventCompletion& completion) {
  return completion.factionId >= 0 || std::ranges::count(kSharedChoices, completion.missionId) > 0;
}

// The order of the arguments counts: a later result with faction -1 joins a first one with faction
// 2, but a later one with faction 2 does not join a first one with -1.
bool Shares(const EventCompletion& later, const EventCompletion& first) {
  return later.name == first.name && later.round == first.round && later.missionId == first.missionId &&
         (later.factionId == first.factionId || later.factionId == -1);
}

}  // namespace

// Clearing comes first because the pick steps append to the lists. If a pool runs dry, the
// exception leaves the schedule partly filled.
void ScheduleController::GenerateSchedule(int playerCount, bool COFFEREnabled) {
  ClearSchedule();
  pickSubcommittees(playerCount, COFFEREnabled);
  pickMissions(COFFEREnabled);
  pickEvents(COFFEREnabled);
  pickAuctionsAndSale(COFFEREnabled);
}

void ScheduleController::ClearSchedule() {
  chosenSubcommittees.clear();
  chosenMissions.clear();
  chosenEvents.clear();
  chosenMidAuction = chosenLateAuction = {};
  chosenSale = {};
  eventCompletions.clear();
}

// Draws one subcommittee of each type first, so that none is missing, and fills up from whatever
// remains.
void ScheduleController::pickSubcommittees(int playerCount, bool COFFEREnabled) {
  Pool<SubcommitteeDefinition> pool = Available(pools->subcommittees, level, COFFEREnabled);
  const auto take = [&](const SubcommitteeDefinition* subcommittee) {
    chosenSubcommittees.push_back(subcommittee);
    std::erase(pool, subcommittee);
  };
  for (int type = 0; type < SubcommitteeDefinition::kTypeCount; ++type) {
    take(AnyOf(Where(pool, [type](const auto& each) { return each.subcommitteeType == type; })));
  }
  // Stops at one more than the players, so four players get five, unless the types alone already
  // gave more.
  while (std::ssize(chosenSubcommittees) <= playerCount) {
    take(AnyOf(pool));
  }
  // The flags run parallel to chosenSubcommittees, by index, and a new schedule starts with all of
  // them vacant.
  subcommittessJoined.assign(chosenSubcommittees.size(), false);
}

// Draws three missions: one for round 2, one for round 2 or 3, and one for round 3. A round can
// therefore hold two, which is what `instance` tells apart.
void ScheduleController::pickMissions(bool COFFEREnabled) {
  const int secondRound = Random::Value() < kChanceOfLateSecondMission ? 3 : 2;
  Pool<MissionDefinition> pool = Available(pools->missions, level, COFFEREnabled);
  for (const int round : {2, secondRound}) {
    chosenMissions.push_back(Take(pool, AnyOf(ForRound(pool, round)), round));
  }
  // Must be read before the third mission is added, while the second is still the last. The third
  // may share its type with the first, but not with the second.
  const int secondType = chosenMissions.back().beat->missionType;
  pool = Where(pool, [secondType](const auto& mission) { return mission.missionType != secondType; });
  chosenMissions.push_back({AnyOf(ForRound(pool, 3)), 3});
}

void ScheduleController::pickEvents(bool COFFEREnabled) {
  Pool<EventDefinition> pool = Available(pools->events, level, COFFEREnabled);
  // One event for each round, in ascending order without gaps. LoadSchedule relies on this, since
  // the rounds of events are not saved.
  for (int round = SchedulePools::kFirstEventRound; round <= SchedulePools::kLastEventRound; ++round) {
    chosenEvents.push_back(Take(pool, AnyByWeight(ForRound(pool, round)), round));
  }
}

void ScheduleController::pickAuctionsAndSale(bool COFFEREnabled) {
  const int midRound = Random::Value() < 0.5F ? 6 : 5;
  // One draw settles both, so the late auction and the sale never share a round: they take 8 and 9
  // in one order or the other.
  const bool isSaleLast = Random::Value() < 0.5F;
  const int lateRound = isSaleLast ? 8 : 9;

  // Both auctions come from the same pool, so the late one cannot repeat the middle one or a
  // variant of it.
  Pool<AuctionDefinition> pool = Available(pools->auctions, level, COFFEREnabled);
  chosenMidAuction = Take(pool, AnyOf(ForRound(pool, midRound)), midRound);
  chosenLateAuction = Take(pool, AnyOf(ForRound(pool, lateRound)), lateRound);
  chosenSale = {AnyOf(Available(pools->sales, level, COFFEREnabled)), isSaleLast ? 9 : 8};
}

const MissionDefinition* ScheduleController::GetMissionDefinition(int round, int instance) const {
  const auto* trigger = InRound(chosenMissions, round, instance);
  return trigger ? trigger->beat : nullptr;
}

const EventDefinition* ScheduleController::GetEventDefinition(int round, int instance) const {
  const auto* trigger = InRound(chosenEvents, round, instance);
  // The beat may be null even where a trigger exists, after loading an event that was not
  // recognised.
  return trigger ? trigger->beat : nullptr;
}

std::optional<EventCompletion> ScheduleController::GetEventCompletion(int round, int instance) const {
  const EventCompletion* completion = InRound(eventCompletions, round, instance);
  return completion ? std::optional(*completion) : std::nullopt;
}

// Merges each result into the first earlier one that it matches and keeps the order of the rest.
// Entries disappear, so the `instance` numbers within a round can change.
void ScheduleController::CondenseEventCompletions() {
  std::vector<EventCompletion> condensed;
  for (const EventCompletion& completion : eventCompletions) {
    const auto first = std::ranges::find_if(condensed, [&](const EventCompletion& earlier) {
      return CanBeShared(earlier) && Shares(completion, earlier);
    });
    if (first == condensed.end()) {
      condensed.push_back(completion);
    } else {
      first->additionalPlayers.push_back(completion.player);
      // Brings along the players whom the merged result had gathered itself, so that none are
      // lost.
      std::ranges::copy(completion.additionalPlayers, std::back_inserter(first->additionalPlayers));
    }
  }
  eventCompletions = std::move(condensed);
}

int ScheduleController::TotalOccupiedSubcommittees() const {
  return static_cast<int>(std::ranges::count(subcommittessJoined, true));
}

void ScheduleController::SaveSchedule(ZephyrModel& model) const {
  // Starts from an empty model, because the lists below are appended to.
  ZephyrScheduleModel& saved = model.schedule = {};
  for (const SubcommitteeDefinition* subcommittee : chosenSubcommittees) {
    saved.subcommittees.push_back(subcommittee->subcommitteeId);
  }
  // Needs no null check: both drawing and loading add a mission only with a beat. Events go
  // through IdOf, as theirs may be null.
  for (const auto& [mission, round] : chosenMissions) {
    saved.missions.push_back(mission->beatId);
    saved.missionSubIds.push_back(mission->beatSubId);
    saved.missionRounds.push_back(round);
  }
  for (const auto& [event, round] : chosenEvents) {
    saved.events.push_back(IdOf(event));
    saved.eventSubIds.push_back(SubIdOf(event));
  }
  saved.midAuction = IdOf(MidAuction());
  saved.midAuctionSubId = SubIdOf(MidAuction());
  saved.midAuctionRound = MidAuctionRound();
  saved.lateAuction = IdOf(LateAuction());
  saved.lateAuctionSubId = SubIdOf(LateAuction());
  saved.lateAuctionRound = LateAuctionRound();
  saved.sale = IdOf(Sale());
  saved.saleRound = SaleRound();
  model.subcommitteeJoined = subcommittessJoined;
}

void ScheduleController::LoadSchedule(const ZephyrModel& model) {
  const ZephyrScheduleModel& saved = model.schedule;
  // Finds a beat by both ids among those that the level allows, and otherwise gives null. The
  // result points into the pool itself.
  const auto findBeat = [this](const auto& pool, int beatId, int beatSubId) -> decltype(pool.data()) {
    const auto found = std::ranges::find_if(pool, [&](const auto& beat) {
      return HasFlag(level, beat.needs) && beat.beatId == beatId && beat.beatSubId == beatSubId;
    });
    return found == pool.end() ? nullptr : &*found;
  };

  chosenSubcommittees.clear();
  for (const int id : saved.subcommittees) {
    const auto found = std::ranges::find(pools->subcommittees, id, &SubcommitteeDefinition::subcommitteeId);
    if (found != pools->subcommittees.end() && HasFlag(level, found->needs)) {
      chosenSubcommittees.push_back(&*found);
    }
  }
  subcommittessJoined = model.subcommitteeJoined;
  // Keeps one flag for each subcommittee: missing flags become false and surplus ones are dropped.
  subcommittessJoined.resize(chosenSubcommittees.size());

  chosenMissions.clear();
  for (std::size_t index = 0; index < saved.missions.size(); ++index) {
    if (const auto* mission =
            findBeat(pools->missions, saved.missions[index], EntryOrZero(saved.missionSubIds, index))) {
      chosenMissions.push_back({mission, EntryOrZero(saved.missionRounds, index)});
    }
  }
  // An unknown event keeps its place, because the places are what gives the later ones their rounds.
  chosenEvents.clear();
  for (std::size_t index = 0; index < saved.events.size(); ++index) {
    chosenEvents.push_back(
        {findBeat(pools->events, saved.events[index], EntryOrZero(saved.eventSubIds, index)),
         SchedulePools::kFirstEventRound + static_cast<int>(index)});
  }

  if (const auto* auction = findBeat(pools->auctions, saved.midAuction, saved.midAuctionSubId)) {
    chosenMidAuction = {auction, saved.midAuctionRound};
  }
  if (const auto* auction = findBeat(pools->auctions, saved.lateAuction, saved.lateAuctionSubId)) {
    chosenLateAuction = {auction, saved.lateAuctionRound};
  }
  // A sale is saved without a sub-id, so its beatId alone identifies it.
  const auto sale = std::ranges::find(pools->sales, saved.sale, &SaleDefinition::beatId);
  if (sale != pools->sales.end() && HasFlag(level, sale->needs)) {
    chosenSale = {&*sale, saved.saleRound};
  }
}

}  // namespace zephyr
