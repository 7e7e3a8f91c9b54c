/*
 * Describes how the schedule's content is laid out and checks it. Each Describe names the members
 * of its type, and each Check tests one entry by itself. SchedulePools::Check then looks at the
 * pools as a whole: ids must be unique, and for each playable level, with and without COFFER,
 * enough entries must be left for a round even after the least lucky earlier draws. A change to
 * the rounds or to the rules of drawing therefore has to be matched in the helpers at the top.
 */
#include "companions/zephyr/schedule/definitions.h"

#include <algorithm>

namespace zephyr {
namespace {

using runtime::MemberList;

// For keys that may be left out: empty means no text, but a key that is given must lead to one.
void RequireTextOrNone(const ContentCheck& check, const std::string& key) {
  if (key.empty()) return;
  check.RequireText(key);
}

std::string IdentityOf(const ScheduleBeatDefinition& beat) {
  return fmt::format("Beat {}.{}", beat.beatId, beat.beatSubId);
}

/// Each earlier draw may have taken one id away, so a draw needs one more than there were of those.
template <class Beat>
void RequireChoice(const ContentCheck& check, const std::vector<const Beat*>& pool, int round,
                   int earlierDraws) {
  // A set, because variants of one beat are never both drawn and so count once. Beats 5.0, 5.1 and
  // 8.0 make two ids, which is enough after one earlier draw but not after two.
  std::set<int> ids;
  for (const Beat* beat : pool) {
    if (beat->Covers(round)) {
      ids.insert(beat->beatId);
    }
  }
  check.Require(std::ssize(ids) > earlierDraws, fmt::format("Too few can be drawn for round {}.", round));
}

// There must be more than the largest number of players, and at least one of each type from 0 up
// to `kTypeCount`. Further types may be missing.
void CheckSubcommittees(const ContentCheck& check, const std::vector<const SubcommitteeDefinition*>& pool) {
  check.Require(std::ssize(pool) > kMostPlayers, "There are too few for four players.");
  for (int type = 0; type < SubcommitteeDefinition::kTypeCount; ++type) {
    check.Require(std::ranges::count(pool, type, &SubcommitteeDefinition::subcommitteeType) > 0,
                  fmt::format("There is none of type {}.", type));
  }
}

void CheckMissions(const ContentCheck& check, const std::vector<const MissionDefinition*>& pool) {
  RequireChoice(check, pool, 2, 1);
  // Tries each mission as the second one. Those of its type and its own variants cannot be third,
  // so they are taken out of a copy of the pool. What remains must still have two ids for round 3,
  // as another earlier draw may have used one of them.
  for (const MissionDefinition* second : pool) {
    std::vector<const MissionDefinition*> third = pool;
    std::erase_if(third, [second](const MissionDefinition* mission) {
      return mission->missionType == second->missionType || mission->beatId == second->beatId;
    });
    RequireChoice(check, third, 3, 1);
  }
}

void CheckGame(const ContentCheck& check, const SchedulePools& pools, ZephyrExpansionLevel level,
               bool coffer) {
  // Puts the kind of game into the place that a failure names, since the same pool can be large
  // enough for one kind and too small for another.
  const auto at = [&](std::string_view pool) {
    return check.At(fmt::format("{} ({}{})", pool, ToString(level), coffer ? ", COFFER" : ""));
  };
  CheckSubcommittees(at("subcommittees"), Available(pools.subcommittees, level, coffer));
  CheckMissions(at("missions"), Available(pools.missions, level, coffer));
  // Each event round follows one draw for each event round before it: round 4 needs one id, round
  // 5 two, round 6 three and round 7 four.
  for (int round = SchedulePools::kFirstEventRound; round <= SchedulePools::kLastEventRound; ++round) {
    RequireChoice(at("events"), Available(pools.events, level, coffer), round,
                  round - SchedulePools::kFirstEventRound);
  }
  // Rounds 5 and 6 need a single id, while 8 and 9 need two, because an earlier auction may have
  // taken one. The first pair is spelled out to give the list its type.
  for (const auto& [round, earlierDraws] : {std::pair(5, 0), {6, 0}, {8, 1}, {9, 1}}) {
    RequireChoice(at("auctions"), Available(pools.auctions, level, coffer), round, earlierDraws);
  }
  // Sales are not checked by round; one that is available is enough.
  at("sales").Require(!Available(pools.sales, level, coffer).empty(), "There is none.");
}

}  // namespace

// The types built on this one call it by name before adding their own members, as it is not
// virtual. Leaving out that call would drop everything listed here.
void ScheduleBeatDefinition::Describe(MemberList& members) {
  members.AddRequired("name", name)
      .AddRequired("story", story)
      .AddRequired("body", body)
      .AddRequired("symbol", symbol);
  // With both rounds left at 0, a beat covers none of the rounds that are checked above and does
  // not count towards their draws.
  members.Add("beatId", beatId)
      .Add("beatSubId", beatSubId)
      .Add("startRound", startRound)
      .Add("endRound", endRound);
  members.Add("needs", needs).Add("COFFEROnly", COFFEROnly).Add("NoCOFFEROnly", NoCOFFEROnly);
}

void ScheduleBeatDefinition::Check(const ContentCheck& check) const {
  check.At("name").RequireText(name);
  check.At("story").RequireText(story);
  check.At("body").RequireText(body);
  check.At("beatId").Require(beatId >= 0, "A negative id stands for no beat.");
}

void MissionDefinition::Describe(MemberList& members) {
  ScheduleBeatDefinition::Describe(members);
  // Required because CheckMissions and the rule for the third mission compare it.
  members.AddRequired("missionType", missionType);
}

void SubEventChoice::Describe(MemberList& members) {
  members.AddRequired("description", description)
      .AddRequired("completionTitle", completionTitle)
      .AddRequired("completionDescription", completionDescription);
}

// The description is left out because it is a finished text and not a key.
void SubEventChoice::Check(const ContentCheck& check) const {
  check.At("completionTitle").RequireText(completionTitle);
  check.At("completionDescription").RequireText(completionDescription);
}

void EventChoice::Describe(MemberList& members) {
  // The title is optional here, because whether it is needed depends on the sub-choices. Check
  // decides that.
  members.AddRequired("choiceID", choiceID)
      .AddRequired("description", description)
      .Add("completionTitle", completionTitle)
      .AddRequired("completionDescription", completionDescription)
      .AddRequired("completionDelay", completionDelay)
      .AddRequired("symbol", symbol)
      .Add("subChoices", subChoices);
}

void EventChoice::Check(const ContentCheck& check) const {
  // Ids run from 0 to 10, since each is also the index of a button.
  check.At("choiceID").RequireBetween(choiceID, 0, kIdCount - 1);
  check.At("completionDelay").RequireBetween(completionDelay, 1, 2);
  check.At("description").RequireText(description);
  check.At("completionDescription").RequireText(completionDescription);
  // Without sub-choices the result takes its title from here. With them, each guild brings its
  // own, and this one is not used.
  if (subChoices.empty()) {
    check.At("completionTitle").RequireText(completionTitle);
  } else {
    // The index of a sub-choice is stored as the guild of the result, so a missing entry would
    // shift the guilds after it.
    check.At("subChoices")
        .Require(subChoices.size() == std::size(kGuilds), "There must be one for each guild.");
  }
  check.Each("subChoices", subChoices);
}

void EventDefinition::Describe(MemberList& members) {
  ScheduleBeatDefinition::Describe(members);
  members.Add("subtitle", subtitle)
      .Add("reminder", reminder)
      .Add("baseWeight", baseWeight)
      .Add("subWeight", subWeight);
  members.Add("secretChoices", secretChoices).Add("returnReplacement", returnReplacement);
}

void EventDefinition::Check(const ContentCheck& check) const {
  ScheduleBeatDefinition::Check(check);
  RequireTextOrNone(check.At("subtitle"), subtitle);
  RequireTextOrNone(check.At("reminder"), reminder);
  // Tested one by one, as the product would hide a mistake: -1 times -2 gives a weight of 2. Zero
  // is allowed.
  check.Require(baseWeight >= 0 && subWeight >= 0, "A weight cannot be negative.");
  check.Each("secretChoices", secretChoices);
  // The prompt finds a choice and its button by this id, so a second one with the same id could
  // never be picked.
  check.RequireUnique("secretChoices", secretChoices, &EventChoice::choiceID);
  // The replacement is an event in full and needs its own name, story and body. One nested inside
  // it is checked in the same way.
  if (returnReplacement) {
    returnReplacement->Check(check.At("returnReplacement"));
  }
}

// Hides the version of the base, and Available picks it up through the type of the pool.
// `NoCOFFEROnly` therefore has an effect in the pool of events and in no other.
bool EventDefinition::IsAvailable(ZephyrExpansionLevel level, bool COFFEREnabled) const {
  return Availability::IsAvailable(level, COFFEREnabled) && !(COFFEREnabled && NoCOFFEROnly);
}

void AuctionDefinition::Describe(MemberList& members) {
  ScheduleBeatDefinition::Describe(members);
  members.Add("reminder", reminder).Add("secretAuction", secretAuction).Add("maxBid", maxBid);
  members.AddRequired("costResource", costResource).AddRequired("rewardResource", rewardResource);
  members.Add("rewardRanks", rewardRanks);
}

void AuctionDefinition::Check(const ContentCheck& check) const {
  ScheduleBeatDefinition::Check(check);
  RequireTextOrNone(check.At("reminder"), reminder);
  check.At("maxBid").RequireBetween(maxBid, 1, kLargestBid);
  // This and the next test go by the order of Symbol. Moving its values, or adding one before
  // `Contract`, changes what passes.
  check.At("costResource").Require(costResource <= Symbol::Zephyr, "Bids are made in Coin or Zephyr.");
  check.At("rewardResource").Require(rewardResource <= Symbol::Contract, "That is no resource.");
}

void SubcommitteeDefinition::Describe(MemberList& members) {
  members.AddRequired("name", name).AddRequired("summary", summary).AddRequired("instructions", instructions);
  members.AddRequired("symbol", symbol).AddRequired("subcommitteeId", subcommitteeId);
  // Availability has no Describe of its own, so its members are listed here, as they are for
  // beats.
  members.AddRequired("subcommitteeType", subcommitteeType).Add("needs", needs).Add("COFFEROnly", COFFEROnly);
}

void SubcommitteeDefinition::Check(const ContentCheck& check) const {
  check.At("name").RequireText(name);
  check.At("summary").RequireText(summary);
  check.At("instructions").RequireText(instructions);
}

const SchedulePools& SchedulePools::Get() {
  return companions::LoadContent<SchedulePools>("zephyr/schedule.json");
}

void SchedulePools::Describe(MemberList& members) {
  members.AddRequired("subcommittees", subcommittees)
      .AddRequired("missions", missions)
      .AddRequired("events", events);
  members.AddRequired("auctions", auctions).AddRequired("sales", sales);
}

void SchedulePools::Check(const ContentCheck& check) const {
  check.Each("subcommittees", subcommittees);
  check.Each("missions", missions);
  check.Each("events", events);
  check.Each("auctions", auctions);
  check.Each("sales", sales);

  // Ids must be unique in the whole pool, even between entries that no single game has together.
  // Sales go by `beatId` alone, so they cannot have variants.
  check.RequireUnique("subcommittees", subcommittees, &SubcommitteeDefinition::subcommitteeId);
  check.RequireUnique("missions", missions, IdentityOf);
  check.RequireUnique("events", events, IdentityOf);
  check.RequireUnique("auctions", auctions, IdentityOf);
  check.RequireUnique("sales", sales, &SaleDefinition::beatId);

  // Each combination is checked by itself, since entries can be limited to an expansion, to COFFER
  // or to games without it.
  for (const ZephyrExpansionLevel level : kPlayableLevels) {
    for (const bool coffer : {false, true}) {
      CheckGame(check, *this, level, coffer);
    }
  }
}

}  // namespace zephyr
