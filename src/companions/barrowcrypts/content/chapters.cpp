/*
 * Turns the campaign's JSON content into definitions, checks them, and answers what applies to the
 * live state of a campaign. CampaignContent reads the campaign file and then its chapter files,
 * once. Within a chapter, Describe binds the JSON members, OnAfterRead joins the halves of random
 * pairs, and Check refuses references to things that do not exist. During play the Valid...
 * methods test each entry's conditions against the campaign controller, and ScoringMethod turns
 * the controller's score fields into a rating and then a grade. The definitions hold no progress
 * of their own for events or rounds; that stays in the controller.
 */
#include "companions/barrowcrypts/content/chapters.h"

#include <algorithm>
#include <limits>
#include <set>

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/framework/content.h"
#include "foundation/util/list_util.h"
#include "runtime/core/statics.h"
#include "runtime/json/members.h"

namespace crypts {
namespace {

using Utils::ListUtil::Contains;
using Utils::ListUtil::PointersWhere;

// An empty list holds, so an entry without conditions is valid at any time. Testing stops at the
// first condition that fails.
bool AllHold(const std::vector<Condition>& conditions, const CryptsCampaignDataController& dc) {
  return std::ranges::all_of(conditions,
                             [&dc](const Condition& condition) { return condition.predicate->IsValid(dc); });
}

/// Empty lists never disable.
bool AllHoldAndAny(const std::vector<Condition>& conditions, const CryptsCampaignDataController& dc) {
  // The test for an empty list is needed because all_of is true for one: without it, everything
  // that has no disabling conditions would be disabled from the start.
  return !conditions.empty() && AllHold(conditions, dc);
}

// For texts that may be left out: an empty key passes, while a key that is given must exist. Texts
// that an entry cannot do without go to RequireText directly.
void RequireKey(const ContentCheck& check, const std::string& key) {
  if (!key.empty()) check.RequireText(key);
}

// Here an empty key is not skipped as in RequireKey; each entry of the list must be a text that
// exists.
void RequireKeys(const ContentCheck& check, std::string_view list, const std::vector<std::string>& keys) {
  check.Each(list, keys, [](const std::string& key, const ContentCheck& place) { place.RequireText(key); });
}

void RequireImage(const ContentCheck& check, const std::string& name) {
  if (!name.empty()) check.RequireArt(ArtPath(name));
}

/// The names that the conditions of a chapter may refer to.
struct Names {
  // Holds the events, the extras and also the portals of the chapter, so a condition may name a
  // portal where it would name an event.
  std::set<std::string> events;
  std::set<std::string> collapses;
};

// Catches misspelt names when the content is checked. In play such a name would raise no error; it
// would simply never match anything in the campaign's lists. A condition that names nothing
// passes.
void CheckConditions(const ContentCheck& check, std::string_view list,
                     const std::vector<Condition>& conditions, const Names& names) {
  check.Each(list, conditions, [&names](const Condition& condition, const ContentCheck& place) {
    for (const std::string& id : condition.eventIDs.value_or(std::vector<std::string>{})) {
      place.Require(names.events.contains(id), fmt::format("There is no event \"{}\" in the chapter.", id));
    }
    if (condition.eventID) {
      place.Require(names.events.contains(*condition.eventID),
                    fmt::format("There is no event \"{}\" in the chapter.", *condition.eventID));
    }
    if (condition.collapseID) {
      place.Require(names.collapses.contains(*condition.collapseID),
                    fmt::format("There is no collapse \"{}\" in the chapter.", *condition.collapseID));
    }
  });
}

// True only if the screen is certain to be valid for the status. Each condition must be a
// PlayerStatus one for that very status; a further condition of another kind makes the answer
// false, even though it might hold in play. A screen without conditions answers for every status.
bool Answers(const ScoringDefinition& scoring, PlayerStatus status) {
  return std::ranges::all_of(scoring.predicates, [status](const Condition& condition) {
    return condition.kind == "PlayerStatus" && condition.requiredStatus == status;
  });
}

}  // namespace

std::string ArtPath(std::string_view name) { return fmt::format("art/barrowcrypts/{}", name); }

// What is added as required must be in the file; the other members keep their default when it
// leaves them out.
void EventDefinition::Describe(MemberList& members) {
  members.AddRequired("eventID", eventID)
      .Add("buttonTemplate", buttonTemplate)
      .Add("buttonLabelKey", buttonLabelKey)
      .Add("tileImageNames", tileImageNames)
      .Add("numCheckboxes", numCheckboxes)
      .Add("numActiveChecks", numActiveChecks)
      .AddRequired("eventType", eventType)
      .Add("showCollapseRules", showCollapseRules)
      .Add("popupFlavors", popupFlavors)
      .Add("effectBodyTextKey", effectBodyTextKey)
      .Add("effectAlertTextKey", effectAlertTextKey)
      .Add("effectImageName", effectImageName)
      .Add("choiceButtonKeys", choiceButtonKeys)
      .Add("numChoices", numChoices)
      .Add("gameplayReminderKey", gameplayReminderKey)
      .Add("trashCardsReminderKey", trashCardsReminderKey)
      .Add("validPredicates", validPredicates)
      .Add("disabledPredicates", disabledPredicates);
}

void EventDefinition::Check(const ContentCheck& check) const {
  check.Require(buttonTemplate == "Event" || buttonTemplate == "Escape" || buttonTemplate == "Note",
                fmt::format("There is no button \"{}\".", buttonTemplate));
  RequireKey(check, buttonLabelKey);
  RequireKey(check, effectBodyTextKey);
  RequireKey(check, effectAlertTextKey);
  RequireKey(check, gameplayReminderKey);
  RequireKey(check, trashCardsReminderKey);
  RequireImage(check, effectImageName);
  check.Each("tileImageNames", tileImageNames,
             [](const std::string& name, const ContentCheck& place) { place.RequireArt(ArtPath(name)); });
  check.RequireBetween(numCheckboxes, 0, 6);
  // The lower bound of 0 on the limit keeps the range from turning upside down: with numCheckboxes
  // at -1 it is 0 to 0 and not 0 to -1.
  check.RequireBetween(numActiveChecks, 0, std::max(numCheckboxes, 0));
  // Events of these three types have no button of their own, so they may go without a label. Any
  // other type, a new one included, needs one unless it is added here.
  const bool hasButton = eventType != EventTypes::AutoPopup && eventType != EventTypes::AutoChoicePopup &&
                         eventType != EventTypes::ReminderOnly;
  if (hasButton) check.Require(!buttonLabelKey.empty(), "A button needs a label.");
  const bool isChoice = eventType == EventTypes::ChoicePopup || eventType == EventTypes::AutoChoicePopup;
  // What a choice must bring depends on its flavor, and TileChoice is tested first, so it decides
  // when both flavors are given. A tile choice picks among the tile images, a prisoner choice
  // among a fixed number of entries, and a plain choice among buttons with texts.
  if (isChoice) {
    check.Require(numChoices >= 1, "A choice needs at least one choice.");
    if (HasFlavor("TileChoice")) {
      // Each choice needs its own tile image: with three images, numChoices may be 1 to 3, and 4
      // is refused.
      check.RequireBetween(numChoices, 1, static_cast<int>(tileImageNames.size()));
    } else if (HasFlavor("PrisonerChoice")) {
      // Only the number of entries is checked here; they are not looked up as texts, as the keys
      // of a plain choice are.
      check.Require(choiceButtonKeys.size() == 13, "A prisoner choice offers the thirteen prisoners.");
    } else {
      check.Require(!choiceButtonKeys.empty(), "A choice needs its buttons.");
      RequireKeys(check, "choiceButtonKeys", choiceButtonKeys);
    }
  }
}

// A completed event is never offered again, whatever its conditions say. Otherwise all of them
// must hold.
bool EventDefinition::IsEventValid(const CryptsCampaignDataController& dc) const {
  if (Contains(dc.completedEvents, eventID)) return false;
  return AllHold(validPredicates, dc);
}

// Separate from validity: an event can be valid and disabled at the same time, and the Valid...
// lists do not leave disabled ones out.
bool EventDefinition::IsEventDisabled(const CryptsCampaignDataController& dc) const {
  return AllHoldAndAny(disabledPredicates, dc);
}

bool EventDefinition::HasFlavor(std::string_view flavor) const { return Contains(popupFlavors, flavor); }

void PortalDefinition::Describe(MemberList& members) {
  members.AddRequired("portalID", portalID)
      .AddRequired("effectTextKey", effectTextKey)
      .Add("randomAlertOnFirstUse", randomAlertOnFirstUse)
      .Add("subEffectTextKeys", subEffectTextKeys)
      .Add("subEffectAlertTextKeys", subEffectAlertTextKeys)
      .Add("reminderKey", reminderKey)
      .Add("disabledKey", disabledKey)
      .Add("validPredicates", validPredicates)
      .Add("disabledPredicates", disabledPredicates);
}

void PortalDefinition::Check(const ContentCheck& check) const {
  check.RequireText(effectTextKey);
  RequireKeys(check, "subEffectTextKeys", subEffectTextKeys);
  RequireKeys(check, "subEffectAlertTextKeys", subEffectAlertTextKeys);
  RequireKey(check, reminderKey);
  RequireKey(check, disabledKey);
  // The alert is drawn by the same index as the text.
  check.Require(subEffectTextKeys.empty() || subEffectAlertTextKeys.size() == subEffectTextKeys.size(),
                "Each sub-effect needs its alert.");
  // The sizes are compared only when there are sub-effect texts, so a portal may bring alerts
  // alone. Drawing one at random then still needs at least one to draw from.
  check.Require(!randomAlertOnFirstUse || !subEffectAlertTextKeys.empty(), "A random alert needs alerts.");
  check.Require(!disabledPredicates.empty() || !disabledKey.empty() || !reminderKey.empty(),
                "A portal needs a reminder.");
}

// There is no test for completion as there is for events: a portal stays valid for as long as its
// conditions hold.
bool PortalDefinition::IsPortalValid(const CryptsCampaignDataController& dc) const {
  return AllHold(validPredicates, dc);
}

bool PortalDefinition::IsPortalDisabled(const CryptsCampaignDataController& dc) const {
  return AllHoldAndAny(disabledPredicates, dc);
}

void CollapseDefinition::Describe(MemberList& members) {
  members.AddRequired("collapseID", collapseID)
      .Add("effectBodyTextKey", effectBodyTextKey)
      .Add("effectAlertTextKey", effectAlertTextKey)
      .Add("effectImageName", effectImageName)
      .Add("isDelayed", isDelayed)
      .Add("isSkip", isSkip)
      .Add("isRowWipe", isRowWipe)
      .Add("predicates", predicates);
}

void CollapseDefinition::Check(const ContentCheck& check) const {
  RequireKey(check, effectBodyTextKey);
  RequireKey(check, effectAlertTextKey);
  RequireImage(check, effectImageName);
  // Only a collapse that is skipped may do without a text.
  if (!isSkip) check.Require(!effectBodyTextKey.empty(), "A collapse that is shown needs its text.");
}

bool CollapseDefinition::IsCollapseValid(const CryptsCampaignDataController& dc) const {
  return AllHold(predicates, dc);
}

void RageIncreaseDefinition::Describe(MemberList& members) {
  members.AddRequired("rageIncreaseID", rageIncreaseID).Add("predicates", predicates);
}

// Nothing can be checked here alone. The conditions need the names of the whole chapter, so the
// chapter's Check looks at them.
void RageIncreaseDefinition::Check(const ContentCheck& /*check*/) const {}

bool RageIncreaseDefinition::IsRageIncreaseValid(const CryptsCampaignDataController& dc) const {
  return AllHold(predicates, dc);
}

void ScoringDefinition::Describe(MemberList& members) {
  members.AddRequired("scoringID", scoringID)
      .AddRequired("scoringTextKey", scoringTextKey)
      .Add("scoringImageName", scoringImageName)
      .Add("predicates", predicates);
}

void ScoringDefinition::Check(const ContentCheck& check) const {
  check.RequireText(scoringTextKey);
  RequireImage(check, scoringImageName);
}

bool ScoringDefinition::IsScoringValid(const CryptsCampaignDataController& dc) const {
  return AllHold(predicates, dc);
}

void ScoringMethod::ArtifactBonus::Describe(MemberList& members) {
  members.AddRequired("artifactID", artifactID).AddRequired("ratingBonus", ratingBonus);
}

void ScoringMethod::ExtraBonus::Describe(MemberList& members) {
  members.AddRequired("extraID", extraID).AddRequired("ratingBonus", ratingBonus);
}

void ScoringMethod::PlayerStatusBonus::Describe(MemberList& members) {
  members.AddRequired("playerStatus", playerStatus).AddRequired("ratingBonus", ratingBonus);
}

void ScoringMethod::BonusObjectiveBonus::Describe(MemberList& members) {
  members.AddRequired("objective", objective).AddRequired("ratingBonus", ratingBonus);
}

void ScoringMethod::RatingGrade::Describe(MemberList& members) {
  members.AddRequired("minRating", minRating).AddRequired("maxRating", maxRating).AddRequired("grade", grade);
}

void ScoringMethod::Describe(MemberList& members) {
  members.Add("scoreOffset", scoreOffset)
      .Add("artifactBonuses", artifactBonuses)
      .Add("extrasBonuses", extrasBonuses)
      .Add("playerStatusBonuses", playerStatusBonuses)
      .Add("objectiveBonuses", objectiveBonuses)
      .AddRequired("gradeChart", gradeChart);
}

void ScoringMethod::Check(const ContentCheck& check) const {
  // Every rating from 0 up must have its grade: the rows follow each other without a gap, and the last
  // reaches the highest rating that a score can give.
  long long next = 0;
  // next is the lowest rating that has no grade yet. Rows 0 to 4 and 5 to 9 move it from 0 to 5
  // and then to 10; a row from 11 would fail for the rating 10. A row from 8 to 20 would pass,
  // since rows may overlap, and the earlier row then wins in CalculateGrade.
  check.Each("gradeChart", gradeChart, [&next](const RatingGrade& row, const ContentCheck& place) {
    place.Require(row.minRating <= next && row.maxRating >= next,
                  fmt::format("The chart has no grade for the rating {}.", next));
    // The sum is made in long long because the last row is expected to end at the highest int, and
    // adding 1 to that as an int would overflow. Taking the maximum keeps a row that ends early
    // from moving next back.
    next = std::max(next, static_cast<long long>(row.maxRating) + 1);
  });
  // Rating clamps its result to this same highest value, so a chart that passes has a grade for
  // whatever Rating returns.
  check.Require(
      next > std::numeric_limits<int>::max(),
      fmt::format("The last grade of the chart must reach the rating {}.", std::numeric_limits<int>::max()));
  check.Each("artifactBonuses", artifactBonuses, [](const ArtifactBonus& bonus, const ContentCheck& place) {
    place.Require(bonus.artifactID.starts_with("artifact_"), "An artifact's id begins with \"artifact_\".");
  });
}

// Takes one rating point for each full 5 points of score above the offset, then adds the bonuses.
// With a score of 63, an offset of 20, an artifact worth 2 and 3 gems worth 1 each: 43 / 5 gives
// 8, plus 2 plus 3 makes 13.
int ScoringMethod::Rating(const CryptsCampaignDataController& dc) const {
  // Widened before the subtraction so that extreme scores cannot overflow. The division cuts
  // towards zero: 43 gives 8, and -3 gives 0.
  long long rating = (static_cast<long long>(dc.totalScore) - scoreOffset) / 5;
  for (const ArtifactBonus& bonus : artifactBonuses) {
    // An artifact counts once, even if its ID stands in the stolen list more than once.
    if (Contains(dc.artifactsStolen, bonus.artifactID)) rating += bonus.ratingBonus;
  }
  // At most one status bonus applies, the first row for the status; a status without a row adds
  // nothing.
  if (const auto status =
          std::ranges::find(playerStatusBonuses, dc.playerStatus, &PlayerStatusBonus::playerStatus);
      status != playerStatusBonuses.end()) {
    rating += status->ratingBonus;
  }
  for (const ExtraBonus& bonus : extrasBonuses) {
    // Extras count through the completed events, so an extra has to be recorded with CompleteEvent
    // before the rating is taken.
    if (Contains(dc.completedEvents, bonus.extraID)) rating += bonus.ratingBonus;
  }
  for (const BonusObjectiveBonus& bonus : objectiveBonuses) {
    // Whatever is neither SecretTomes nor Gems is counted as remaining health, so a new objective
    // needs a branch of its own here.
    const int value = bonus.objective == BonusObjective::SecretTomes ? dc.secretTomes
                      : bonus.objective == BonusObjective::Gems      ? dc.gems
                                                                     : dc.healthRemaining;
    rating += static_cast<long long>(bonus.ratingBonus) * value;
  }
  // Clamped only at the end, so bonuses can make up for a low score: a score 10 below the offset
  // gives -2, and a bonus of 3 lifts that to 1. A rating that is still negative becomes 0, where
  // the grade chart begins.
  return static_cast<int>(std::clamp<long long>(rating, 0, std::numeric_limits<int>::max()));
}

// Both ends of a row belong to it, and the first row that fits wins. With a chart that passed
// Check a row is found; none is left for a chart with a gap.
std::optional<std::string> ScoringMethod::CalculateGrade(const CryptsCampaignDataController& dc) const {
  const int rating = Rating(dc);
  for (const RatingGrade& row : gradeChart) {
    if (row.minRating <= rating && rating <= row.maxRating) return row.grade;
  }
  return std::nullopt;
}

// Gives the objectives in the order of the content, one for each bonus row.
std::vector<BonusObjective> ScoringMethod::BonusObjectives() const {
  std::vector<BonusObjective> objectives;
  for (const BonusObjectiveBonus& bonus : objectiveBonuses)
    objectives.push_back(bonus.objective);
  return objectives;
}

void CryptsCampaignChapterDefinition::Describe(MemberList& members) {
  members.AddRequired("chapterNameKey", chapterNameKey)
      .AddRequired("chapterDescriptionKey", chapterDescriptionKey)
      .AddRequired("chapterImageName", chapterImageName)
      .AddRequired("events", events)
      .Add("extras", extras)
      .Add("portals", portals)
      .Add("collapses", collapses)
      .Add("rageIncreases", rageIncreases)
      .Add("escalationEventIDs", escalationEventIDs)
      .AddRequired("scoringScreens", scoringScreens)
      .AddRequired("scoringMethod", scoringMethod);
}

// Joins the two halves of each random pair by the pair's name. It works in two passes, because the
// first half may be read before the second: collect gathers both kinds from every condition list
// of the chapter, and the loop at the end links them.
void CryptsCampaignChapterDefinition::OnAfterRead() {
  std::map<std::string, std::shared_ptr<const RandomPairDependentPredicate>> dependents;
  // These point into the chapter's own lists, so no list may grow or be moved until the last loop
  // is done.
  std::vector<Condition*> pairs;
  const auto collect = [&](std::vector<Condition>& conditions) {
    for (Condition& condition : conditions) {
      if (condition.kind == "RandomPairDependent") {
        // The kind tells which class the predicate has, so the cast is made without a check at run
        // time. A new predicate class for this kind would need a change here.
        dependents[*condition.pair] =
            std::static_pointer_cast<const RandomPairDependentPredicate>(condition.predicate);
      } else if (condition.kind == "RandomPair") {
        pairs.push_back(&condition);
      }
    }
  };
  for (auto* list : {&events, &extras}) {
    for (EventDefinition& event : *list) {
      collect(event.validPredicates);
      collect(event.disabledPredicates);
    }
  }
  for (PortalDefinition& portal : portals) {
    collect(portal.validPredicates);
    collect(portal.disabledPredicates);
  }
  for (CollapseDefinition& collapse : collapses)
    collect(collapse.predicates);
  for (RageIncreaseDefinition& rage : rageIncreases)
    collect(rage.predicates);
  for (ScoringDefinition& scoring : scoringScreens)
    collect(scoring.predicates);
  // The halves may sit in different lists, say one on an event and the other on a portal, but both
  // must be in the same chapter. A first half without its second stops the load.
  for (Condition* condition : pairs) {
    const auto dependent = dependents.find(*condition->pair);
    if (dependent == dependents.end()) {
      throw FormatException(fmt::format("The random pair \"{}\" has no second half.", *condition->pair));
    }
    auto made = std::make_shared<RandomPairPredicate>();
    // The first half gets the second half's own predicate object and not a copy, so both
    // conditions work on the same one.
    made->dependentPredicate = dependent->second;
    condition->predicate = made;
  }
}

void CryptsCampaignChapterDefinition::Check(const ContentCheck& check) const {
  check.RequireText(chapterNameKey);
  check.RequireText(chapterDescriptionKey);
  check.RequireArt(ArtPath(chapterImageName));

  // All names are gathered before a condition is looked at, because a condition may refer to an
  // event that comes later in the file.
  Names names;
  std::vector<const EventDefinition*> all;
  for (const auto* list : {&events, &extras}) {
    for (const EventDefinition& event : *list) {
      all.push_back(&event);
      // The set spans events and extras, so an ID may not be in both lists either. FindEvent
      // relies on this, as it returns the first match.
      check.Require(names.events.insert(event.eventID).second,
                    fmt::format("The event \"{}\" is there twice.", event.eventID));
    }
  }
  // From here on, conditions, escalations and the bonuses for extras may name a portal as well.
  for (const PortalDefinition& portal : portals)
    names.events.insert(portal.portalID);
  check.RequireUnique("collapses", collapses, &CollapseDefinition::collapseID);
  for (const CollapseDefinition& collapse : collapses)
    names.collapses.insert(collapse.collapseID);

  // First each entry is checked by itself. The conditions follow in passes of their own, since
  // they need the names of the whole chapter.
  check.Each("events", events);
  check.Each("extras", extras);
  check.Each("portals", portals);
  check.Each("collapses", collapses);
  check.Each("scoringScreens", scoringScreens);
  scoringMethod.Check(check.At("scoringMethod"));

  const auto checkEvents = [&](std::string_view list, const std::vector<EventDefinition>& items) {
    check.Each(list, items, [&](const EventDefinition& event, const ContentCheck& place) {
      CheckConditions(place, "validPredicates", event.validPredicates, names);
      CheckConditions(place, "disabledPredicates", event.disabledPredicates, names);
    });
  };
  checkEvents("events", events);
  checkEvents("extras", extras);
  // Asking for the valid events from inside that question would never end.
  check.Each("events", events, [](const EventDefinition& event, const ContentCheck& place) {
    // Only the valid conditions of main events are barred, because ValidEvents evaluates no
    // others. Extras, portals and disabling conditions may still ask whether an event is active.
    place.Each(
        "validPredicates", event.validPredicates, [](const Condition& condition, const ContentCheck& at) {
          at.Require(condition.kind != "EventActive", "A main event cannot wait for another to be active.");
        });
  });
  check.Each("portals", portals, [&](const PortalDefinition& portal, const ContentCheck& place) {
    CheckConditions(place, "validPredicates", portal.validPredicates, names);
    CheckConditions(place, "disabledPredicates", portal.disabledPredicates, names);
  });
  check.Each("collapses", collapses, [&](const CollapseDefinition& collapse, const ContentCheck& place) {
    CheckConditions(place, "predicates", collapse.predicates, names);
  });
  check.Each("rageIncreases", rageIncreases,
             [&](const RageIncreaseDefinition& rage, const ContentCheck& place) {
               CheckConditions(place, "predicates", rage.predicates, names);
             });
  check.Each("escalationEventIDs", escalationEventIDs, [&](const std::string& id, const ContentCheck& place) {
    place.Require(names.events.contains(id), fmt::format("There is no event \"{}\" in the chapter.", id));
  });
  // Rating searches the completed events for this ID, so a bonus with an unknown one could never
  // be earned.
  check.Each("scoringMethod.extrasBonuses", scoringMethod.extrasBonuses,
             [&](const ScoringMethod::ExtraBonus& bonus, const ContentCheck& place) {
               place.Require(names.events.contains(bonus.extraID),
                             fmt::format("There is no event \"{}\" in the chapter.", bonus.extraID));
             });

  // A chapter must have a way out, and an end screen for each way that it can end.
  check.Require(
      std::ranges::any_of(events,
                          [](const EventDefinition& event) { return event.eventType == EventTypes::Escape; }),
      "The chapter has no escape.");
  // Invalid is not among them: it is the status that ResetCurrentProgress sets when a chapter
  // begins, and not a way for one to end.
  for (const PlayerStatus status : {PlayerStatus::Escaped, PlayerStatus::Rescued, PlayerStatus::Died}) {
    check.Require(
        std::ranges::any_of(scoringScreens,
                            [status](const ScoringDefinition& scoring) { return Answers(scoring, status); }),
        fmt::format("No end screen is sure to be valid for \"{}\".", ToString(status)));
  }
}

// The answer holds for the state at the time of the call, so it has to be asked for again after an
// event is completed or a round ends. The pointers lead into this definition and must not outlive
// it.
std::vector<const EventDefinition*> CryptsCampaignChapterDefinition::ValidEvents(
    const CryptsCampaignDataController& dc) const {
  return PointersWhere(events, [&dc](const EventDefinition& event) { return event.IsEventValid(dc); });
}

std::vector<const EventDefinition*> CryptsCampaignChapterDefinition::ValidExtras(
    const CryptsCampaignDataController& dc) const {
  return PointersWhere(extras, [&dc](const EventDefinition& event) { return event.IsEventValid(dc); });
}

std::vector<const PortalDefinition*> CryptsCampaignChapterDefinition::ValidPortals(
    const CryptsCampaignDataController& dc) const {
  return PointersWhere(portals, [&dc](const PortalDefinition& portal) { return portal.IsPortalValid(dc); });
}

// More than one collapse may be valid at once, or none; picking one is left to the caller.
std::vector<const CollapseDefinition*> CryptsCampaignChapterDefinition::ValidCollapses(
    const CryptsCampaignDataController& dc) const {
  return PointersWhere(collapses,
                       [&dc](const CollapseDefinition& collapse) { return collapse.IsCollapseValid(dc); });
}

std::vector<const RageIncreaseDefinition*> CryptsCampaignChapterDefinition::ValidRageIncreases(
    const CryptsCampaignDataController& dc) const {
  return PointersWhere(rageIncreases,
                       [&dc](const RageIncreaseDefinition& rage) { return rage.IsRageIncreaseValid(dc); });
}

// Check makes sure of at least one screen for each way to end, but only once playerStatus has been
// set to one of them.
std::vector<const ScoringDefinition*> CryptsCampaignChapterDefinition::ValidScoringScreens(
    const CryptsCampaignDataController& dc) const {
  return PointersWhere(scoringScreens,
                       [&dc](const ScoringDefinition& scoring) { return scoring.IsScoringValid(dc); });
}

// Looks through the main events and then the extras. Portals are not searched, so an ID that Check
// accepted as a name can still give null here.
const EventDefinition* CryptsCampaignChapterDefinition::FindEvent(std::string_view eventID) const {
  for (const auto* list : {&events, &extras}) {
    if (const auto found = std::ranges::find(*list, eventID, &EventDefinition::eventID);
        found != list->end()) {
      return &*found;
    }
  }
  return nullptr;
}

void GradePoints::Describe(MemberList& members) {
  members.AddRequired("grade", grade).AddRequired("points", points);
}

void PieceColor::Describe(MemberList& members) {
  members.AddRequired("nameKey", nameKey).AddRequired("color", color);
}

void ArtifactDefinition::Describe(MemberList& members) {
  members.AddRequired("artifactID", artifactID)
      .AddRequired("nameKey", nameKey)
      .AddRequired("imageName", imageName);
}

void PrisonerRemovalEvent::Describe(MemberList& members) {
  members.AddRequired("prisonerSpriteName", prisonerSpriteName).AddRequired("eventIDs", eventIDs);
}

void CryptsCampaignDefinition::Describe(MemberList& members) {
  // The chapters themselves are not a member of the file: it lists their file names, and
  // CampaignContent loads each one.
  members.AddRequired("chapterFiles", chapterFiles)
      .AddRequired("gradeChart", gradeChart)
      .AddRequired("colors", colors)
      .AddRequired("artifacts", artifacts)
      .AddRequired("artifactLimit", artifactLimit)
      .AddRequired("prisonerRemovals", prisonerRemovals);
}

void CryptsCampaignDefinition::Check(const ContentCheck& check) const {
  check.Require(chapterFiles.size() == 6, "A campaign has six chapters.");
  check.RequireUnique("gradeChart", gradeChart, &GradePoints::grade);
  check.Require(colors.size() >= 2, "There must be a colour for the player and one for the rival.");
  check.Each("colors", colors, [](const PieceColor& color, const ContentCheck& place) {
    place.RequireText(color.nameKey);
    // The length is tested first, so the first character is not read from an empty text. The
    // search for other characters starts after the #: \"#A0b1C2\" passes, \"#FFF\" fails by its
    // length and \"#12345G\" by its last letter.
    place.Require(color.color.size() == 7 && color.color[0] == '#' &&
                      color.color.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos,
                  fmt::format("\"{}\" is no colour of the form #RRGGBB.", color.color));
  });
  check.RequireUnique("artifacts", artifacts, &ArtifactDefinition::artifactID);
  check.Each("artifacts", artifacts, [](const ArtifactDefinition& artifact, const ContentCheck& place) {
    place.RequireText(artifact.nameKey);
    place.RequireArt(ArtPath(artifact.imageName));
  });
  // The scoring artifacts are named in the code, so the content has to bring each of them; it may
  // hold others besides.
  for (const char* id : kScoringArtifacts) {
    check.Require(
        std::ranges::find(artifacts, std::string(id), &ArtifactDefinition::artifactID) != artifacts.end(),
        fmt::format("The artifact \"{}\" is missing.", id));
  }
  // The upper end is the number of artifacts, as a higher limit could never be reached.
  check.RequireBetween(artifactLimit, 1, static_cast<int>(artifacts.size()));
  check.RequireUnique("prisonerRemovals", prisonerRemovals, &PrisonerRemovalEvent::prisonerSpriteName);
  // The average of the chapters' points is looked up, so every whole number up to the best must be there.
  int most = 0;
  // Finds the highest points in the chart; the loop below then asks for each number from 0 up to
  // it. A chart with 0, 1 and 3 fails for 2, since an average of 2 would leave
  // CalculateCampaignGrade without a grade. Two grades may share a number, and the first of them
  // is then the one given.
  for (const GradePoints& row : gradeChart)
    most = std::max(most, row.points);
  for (int points = 0; points <= most; ++points) {
    check.Require(std::ranges::find(gradeChart, points, &GradePoints::points) != gradeChart.end(),
                  fmt::format("No grade gives {} points.", points));
  }
}

// Loads the content on the first call and returns the same object afterwards. Controllers keep
// pointers to it and into its chapters, so it must not be replaced while they are in use.
const CryptsCampaignDefinition& CampaignContent() {
  struct Assembled {
    std::optional<CryptsCampaignDefinition> campaign;
  };
  auto& assembled = runtime::Static<Assembled>();
  if (!assembled.campaign) {
    // Built in a local variable and stored only when it is complete. If a chapter file fails to
    // load, nothing is kept and the next call starts again from the beginning.
    CryptsCampaignDefinition campaign =
        companions::LoadContent<CryptsCampaignDefinition>("barrowcrypts/campaign.json");
    // The order of the file names sets the chapter numbers: the first file becomes chapter 1 for
    // GetChapterData.
    for (const std::string& file : campaign.chapterFiles) {
      campaign.chapters.push_back(
          companions::LoadContent<CryptsCampaignChapterDefinition>("barrowcrypts/" + file));
    }
    assembled.campaign = std::move(campaign);
  }
  return *assembled.campaign;
}

}  // namespace crypts
