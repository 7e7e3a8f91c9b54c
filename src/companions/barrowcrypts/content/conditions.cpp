/*
 * Decides whether a piece of campaign content applies right now by testing the state in the
 * campaign data controller. Describe first fills a Condition with optional JSON members, then
 * OnAfterRead turns them into the one predicate its kind names and throws on missing or surplus
 * members. The collapse predicates read displayedCollapses from its end, where the newest entry
 * sits, and treat an entry without a value as no collapse. PercentChance and RandomPair draw
 * random numbers, so asking them twice can give two answers.
 */
#include "companions/barrowcrypts/content/conditions.h"

#include <algorithm>
#include <functional>
#include <map>

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "foundation/util/list_util.h"
#include "runtime/core/random.h"
#include "runtime/json/members.h"

namespace crypts {
namespace {

using Utils::ListUtil::Contains;

bool Completed(const CryptsCampaignDataController& dc, const std::string& id) {
  return Contains(dc.completedEvents, id);
}

// Looks through the whole list, however long ago the collapse was. Entries are optional, and one
// without a value never equals an id, so it needs no separate test.
bool Shown(const CryptsCampaignDataController& dc, const std::string& id) {
  return std::ranges::any_of(dc.displayedCollapses, [&id](const auto& entry) { return entry == id; });
}

template <class Kind>
std::shared_ptr<Kind> Make() {
  return std::make_shared<Kind>();
}

}  // namespace

// Uses the JSON key as the text, so the names accepted by ParsePlayerStatus are the ones used in
// the content.
std::string ToString(PlayerStatus status) { return runtime::JsonForm<PlayerStatus>::ToKey(status); }

// Compares the name with the text of each listed status. An unknown name gives Invalid, just as
// the name of Invalid itself does, so the caller cannot tell the two apart. A new status has to be
// added to this list to be recognised.
PlayerStatus ParsePlayerStatus(std::string_view name) {
  using enum PlayerStatus;
  for (const PlayerStatus status : {Invalid, Escaped, Rescued, Died}) {
    if (ToString(status) == name) return status;
  }
  return Invalid;
}

// True for an empty list of ids, since nothing is left uncompleted.
bool AllEventsCompletedPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  return std::ranges::all_of(eventIDs, [&dc](const std::string& id) { return Completed(dc, id); });
}

// A single completed id makes this false; an empty list gives true. It is not the opposite of
// AllEventsCompleted: with one of two events completed, both are false.
bool AllEventsNotCompletedPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  return std::ranges::none_of(eventIDs, [&dc](const std::string& id) { return Completed(dc, id); });
}

// False for an empty list, unlike the two predicates above.
bool AnyEventsCompletedPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  return std::ranges::any_of(eventIDs, [&dc](const std::string& id) { return Completed(dc, id); });
}

// The exact opposite of AllEventsCompleted, so an empty list gives false.
bool AnyEventsNotCompletedPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  return std::ranges::any_of(eventIDs, [&dc](const std::string& id) { return !Completed(dc, id); });
}

// Passes when the ids occur in completedEvents in the given order, with other events allowed in
// between. For ids A, B and completed A, C, B, next goes 1, 1, 2 and the result is true; for
// completed B, A it stops at 1 and the result is false. An empty list of ids passes.
bool OrderedAllEventsCompletedPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  std::size_t next = 0;
  for (const std::string& completed : dc.completedEvents) {
    // The bounds test comes first because events completed after the last match would otherwise
    // read past the end of eventIDs.
    if (next < eventIDs.size() && completed == eventIDs[next]) ++next;
  }
  return next == eventIDs.size();
}

// Asks the current chapter for its valid events instead of reading stored state, so the answer
// follows the conditions of the moment. Without a current chapter nothing is active.
bool EventActivePredicate::IsValid(const CryptsCampaignDataController& dc) const {
  const CryptsCampaignChapterDefinition* chapter = dc.GetCurrentChapterData();
  if (!chapter) return false;
  return std::ranges::any_of(chapter->ValidEvents(dc),
                             [this](const EventDefinition* event) { return event->eventID == eventID; });
}

// An event can have several recorded choices, and one match is enough. An event with no record
// gives false; find is used because it adds no entry to the controller's map.
bool EventChoicePredicate::IsValid(const CryptsCampaignDataController& dc) const {
  const auto found = dc.eventChoices.find(eventID);
  return found != dc.eventChoices.end() && Contains(found->second, requiredChoice);
}

bool CollapseShownPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  return Shown(dc, collapseID);
}

bool CollapseNotShownPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  return !Shown(dc, collapseID);
}

// Counts back from the newest entry, so rounds 1 is the last one. With three entries and rounds 2
// it reads index 3 - 2 = 1. Only that entry counts, not the ones after it.
bool CollapseShownOnPreviousRoundPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  const auto& list = dc.displayedCollapses;
  // Keeps the index below in range: rounds 0 would point one past the end, and a negative value or
  // one above the size would fall outside the list too.
  if (rounds < 1 || std::ssize(list) < rounds) return false;
  return list[list.size() - static_cast<std::size_t>(rounds)] == collapseID;
}

// Requires the last `rounds` entries to hold no collapse of any id. Asking about zero rounds is
// trivially true, but a list shorter than the span gives false, so the condition cannot pass
// before enough rounds are on record.
bool NoCollapseShownForRoundsPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  const auto& list = dc.displayedCollapses;
  if (rounds <= 0) return true;
  if (std::ssize(list) < rounds) return false;
  return std::all_of(list.end() - rounds, list.end(), [](const auto& entry) { return !entry.has_value(); });
}

// Picks one of three chances. A showing of this collapse among the last `rounds` entries takes
// precedence, then a round past startingRound without it, and otherwise the base chance applies.
// Take startingRound 2, rounds 2 and a list of the collapse followed by two empty entries: in
// round 4 the window misses it and 4 > 2, so chanceNotDisplayed is used.
float PercentChancePredicate::Chance(const CryptsCampaignDataController& dc) const {
  const auto& list = dc.displayedCollapses;
  // Clamps the window to between zero and the list's length, so the iterator arithmetic below
  // stays inside the list early in a game or with a negative setting.
  const std::ptrdiff_t newest = std::min<std::ptrdiff_t>(std::max(rounds, 0), std::ssize(list));
  if (std::any_of(list.end() - newest, list.end(),
                  [this](const auto& entry) { return entry == collapseID; })) {
    return chanceDisplayed;
  }
  // The look at the newest entry matters when rounds is zero or less and the window is empty. With
  // a larger value, a match there has already returned above.
  if (dc.currentRound > startingRound && (list.empty() || list.back() != collapseID)) {
    return chanceNotDisplayed;
  }
  return baseChance;
}

// Draws afresh on each call from startingRound on, so a caller that needs a steady answer has to
// keep the result. Earlier rounds return false without a draw. The comparison is strict, so a
// chance of 0 never passes.
bool PercentChancePredicate::IsValid(const CryptsCampaignDataController& dc) const {
  if (dc.currentRound < startingRound) return false;
  return runtime::Random::Range(0.0F, 1.0F) < Chance(dc);
}

bool OnRoundsPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  return Contains(rounds, dc.currentRound);
}

bool DifficultyPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  return dc.difficulty == requiredDifficulty;
}

bool PlayerStatusPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  return dc.playerStatus == requiredStatus;
}

bool PortalUsedThisRoundPredicate::IsValid(const CryptsCampaignDataController& dc) const {
  return dc.portalUsedThisRound;
}

bool PrisonerChoicePredicate::IsValid(const CryptsCampaignDataController& dc) const {
  return dc.prisonerChoice == prisonerID;
}

bool RandomPairDependentPredicate::IsValid(const CryptsCampaignDataController& /*dc*/) const {
  return *isValid;
}

// Tosses a coin for the pair. On a draw of 0.5 or more this half is false and passes the turn to
// its partner through SetValid, so the order of evaluation matters: this half has to be asked
// before the dependent one. A predicate that was never joined has no partner and skips the call.
bool RandomPairPredicate::IsValid(const CryptsCampaignDataController& /*dc*/) const {
  if (runtime::Random::Range(0.0F, 1.0F) < 0.5F) return true;
  if (dependentPredicate) dependentPredicate->SetValid();
  return false;
}

// Only the kind is required at this stage. The rest are optionals that stay unset when absent,
// which is how OnAfterRead tells a missing member from one given as zero or empty.
void Condition::Describe(runtime::MemberList& members) {
  members.AddRequired("kind", kind)
      .Add("eventIDs", eventIDs)
      .Add("eventID", eventID)
      .Add("requiredChoice", requiredChoice)
      .Add("collapseID", collapseID)
      .Add("rounds", rounds)
      .Add("onRounds", onRounds)
      .Add("startingRound", startingRound)
      .Add("baseChance", baseChance)
      .Add("chanceNotDisplayed", chanceNotDisplayed)
      .Add("chanceDisplayed", chanceDisplayed)
      .Add("requiredDifficulty", requiredDifficulty)
      .Add("requiredStatus", requiredStatus)
      .Add("prisonerID", prisonerID)
      .Add("pair", pair);
}

// Builds the predicate in two passes: the branch for the kind fetches its members through need,
// then the loop at the end rejects members that branch did not ask for.
void Condition::OnAfterRead() {
  // Which members each kind takes; any other member given is an authoring slip.
  std::vector<std::string_view> taken;
  // Notes the name as taken and returns a copy of the value, so the predicate does not depend on
  // this Condition afterwards. The test is for presence, so a given 0 is accepted.
  const auto need = [&taken](std::string_view name, const auto& member) {
    taken.push_back(name);
    if (!member) throw FormatException(fmt::format("It needs \"{}\".", name));
    return *member;
  };
  // Shared by the five kinds whose only member is eventIDs. The template parameter keeps the
  // concrete type, so the field can be set before the pointer is stored as the general predicate.
  const auto events = [&]<class Kind>(std::shared_ptr<Kind> made) {
    made->eventIDs = need("eventIDs", eventIDs);
    return made;
  };

  if (kind == "AllEventsCompleted") {
    predicate = events(Make<AllEventsCompletedPredicate>());
  } else if (kind == "AllEventsNotCompleted") {
    predicate = events(Make<AllEventsNotCompletedPredicate>());
  } else if (kind == "AnyEventsCompleted") {
    predicate = events(Make<AnyEventsCompletedPredicate>());
  } else if (kind == "AnyEventsNotCompleted") {
    predicate = events(Make<AnyEventsNotCompletedPredicate>());
  } else if (kind == "OrderedAllEventsCompleted") {
    predicate = events(Make<OrderedAllEventsCompletedPredicate>());
  } else if (kind == "EventActive") {
    auto made = Make<EventActivePredicate>();
    made->eventID = need("eventID", eventID);
    predicate = made;
  } else if (kind == "EventChoice") {
    auto made = Make<EventChoicePredicate>();
    made->eventID = need("eventID", eventID);
    made->requiredChoice = need("requiredChoice", requiredChoice);
    predicate = made;
  } else if (kind == "CollapseShown") {
    auto made = Make<CollapseShownPredicate>();
    made->collapseID = need("collapseID", collapseID);
    predicate = made;
  } else if (kind == "CollapseNotShown") {
    auto made = Make<CollapseNotShownPredicate>();
    made->collapseID = need("collapseID", collapseID);
    predicate = made;
  } else if (kind == "CollapseShownOnPreviousRound") {
    auto made = Make<CollapseShownOnPreviousRoundPredicate>();
    made->collapseID = need("collapseID", collapseID);
    made->rounds = need("rounds", rounds);
    predicate = made;
  } else if (kind == "NoCollapseShownForRounds") {
    auto made = Make<NoCollapseShownForRoundsPredicate>();
    made->rounds = need("rounds", rounds);
    predicate = made;
  } else if (kind == "PercentChance") {
    auto made = Make<PercentChancePredicate>();
    made->collapseID = need("collapseID", collapseID);
    made->startingRound = need("startingRound", startingRound);
    made->baseChance = need("baseChance", baseChance);
    made->chanceNotDisplayed = need("chanceNotDisplayed", chanceNotDisplayed);
    made->chanceDisplayed = need("chanceDisplayed", chanceDisplayed);
    made->rounds = need("rounds", rounds);
    predicate = made;
  } else if (kind == "OnRounds") {
    auto made = Make<OnRoundsPredicate>();
    // The JSON member is onRounds, a list of round numbers, while rounds elsewhere is a single
    // count. Giving rounds to this kind is rejected at the end.
    made->rounds = need("onRounds", onRounds);
    predicate = made;
  } else if (kind == "Difficulty") {
    auto made = Make<DifficultyPredicate>();
    made->requiredDifficulty = need("requiredDifficulty", requiredDifficulty);
    predicate = made;
  } else if (kind == "PlayerStatus") {
    auto made = Make<PlayerStatusPredicate>();
    made->requiredStatus = need("requiredStatus", requiredStatus);
    predicate = made;
  } else if (kind == "PortalUsedThisRound") {
    predicate = Make<PortalUsedThisRoundPredicate>();
  } else if (kind == "PrisonerChoice") {
    auto made = Make<PrisonerChoicePredicate>();
    made->prisonerID = need("prisonerID", prisonerID);
    predicate = made;
  } else if (kind == "RandomPair") {
    // Only checks that the name is there. It stays in this Condition, and the halves are joined
    // later by the chapter's OnAfterRead, once both exist.
    need("pair", pair);
    predicate = Make<RandomPairPredicate>();
  } else if (kind == "RandomPairDependent") {
    need("pair", pair);
    predicate = Make<RandomPairDependentPredicate>();
  } else {
    throw FormatException(fmt::format("There is no condition of the kind \"{}\".", kind));
  }

  // The names have to match those passed to need and those in Describe. A new member belongs in
  // this table as well, or giving it to the wrong kind would pass unnoticed.
  const std::map<std::string_view, bool> given{{"eventIDs", eventIDs.has_value()},
                                               {"eventID", eventID.has_value()},
                                               {"requiredChoice", requiredChoice.has_value()},
                                               {"collapseID", collapseID.has_value()},
                                               {"rounds", rounds.has_value()},
                                               {"onRounds", onRounds.has_value()},
                                               {"startingRound", startingRound.has_value()},
                                               {"baseChance", baseChance.has_value()},
                                               {"chanceNotDisplayed", chanceNotDisplayed.has_value()},
                                               {"chanceDisplayed", chanceDisplayed.has_value()},
                                               {"requiredDifficulty", requiredDifficulty.has_value()},
                                               {"requiredStatus", requiredStatus.has_value()},
                                               {"prisonerID", prisonerID.has_value()},
                                               {"pair", pair.has_value()}};
  // A Difficulty condition that also gives rounds has taken only requiredDifficulty, so rounds
  // throws here. The map is sorted by name, so with several surplus members the alphabetically
  // first is reported.
  for (const auto& [name, present] : given) {
    if (present && !Contains(taken, name)) {
      throw FormatException(fmt::format("A condition of the kind \"{}\" takes no \"{}\".", kind, name));
    }
  }
}

}  // namespace crypts
