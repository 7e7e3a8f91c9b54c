/*
 * Ties the authored campaign to its JSON form, checks it, and answers what is open to the player
 * at a given moment. The `Describe` methods pair each member with its name in the file, and a
 * condition becomes a working test once its entry has been read. The `Check` methods hold the
 * content to the rules that the play code relies on, such as unique ids and charts that are not
 * empty. During play, the chapter filters its lists against the live `TMDCampaignDataController`,
 * with `AllHold` asking the conditions of each entry. `DrawBanditCard` also writes to that
 * controller, and what it records narrows the next draw.
 */
#include "companions/tamarind/campaign/content.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/campaign/predicates.h"
#include "foundation/util/list_util.h"
#include "runtime/core/exceptions.h"
#include "runtime/core/random.h"
#include "runtime/json/enum_table.h"
#include "runtime/json/members.h"

namespace tamarind {

using runtime::MemberList;
using Utils::ListUtil::PointersWhere;

// A number that the enum does not name comes out as "Sidekick", the same title that `GetTitle`
// falls back on.
std::string TitleName(Titles title) {
  return runtime::EnumTableOf<Titles>().NameOf(static_cast<std::int64_t>(title)).value_or("Sidekick");
}

// An unknown name gives an empty result, not a default title, so the caller has to decide what it
// means.
std::optional<Titles> ParseTitle(std::string_view name) {
  if (const auto number = runtime::EnumTableOf<Titles>().Find(name)) return Titles(*number);
  return std::nullopt;
}

// The quoted names here and in the other `Describe` methods are the keys of the campaign file. A
// C++ member can be renamed freely, but a changed string no longer matches the file.
void EventIDChoicePair::Describe(MemberList& members) {
  members.Add("eventID", eventID).Add("requiredChoice", requiredChoice);
}

void PredicateEntry::Describe(MemberList& members) {
  members.AddRequired("kind", kind)
      .Add("banditCardIDs", banditCardIDs)
      .Add("eventIDs", eventIDs)
      .Add("choices", choices)
      .Add("eventID", eventID)
      .Add("requiredChoice", requiredChoice)
      .Add("numBandits", numBandits)
      .Add("numBullets", numBullets)
      .Add("rounds", rounds)
      .Add("dependentEvents", dependentEvents)
      .Add("relatedPredicates", relatedPredicates)
      .Add("numEventsRequired", numEventsRequired);
}

// Must run before the entry is first asked, because `AllHold` follows `definition` without a null
// check. Copies of an entry share one definition through the shared pointer, and with it any flag
// that a random condition keeps.
void PredicateEntry::OnAfterRead() {
  definition = MakePredicate(*this);
  if (!definition)
    throw runtime::FormatException(fmt::format("There is no condition of the kind \"{}\".", kind));
}

bool AllHold(const std::vector<PredicateEntry>& predicates, TMDCampaignDataController& dataController) {
  // An empty list holds, so an entry without conditions is open at once. The checks on the bandit
  // deck and the scoring screens count on this.
  return std::ranges::all_of(predicates, [&](const PredicateEntry& predicate) {
    return predicate.definition->IsValid(dataController);
  });
}

void EventDefinition::Describe(MemberList& members) {
  members.AddRequired("eventID", eventID)
      .Add("buttonTemplate", buttonTemplate)
      .Add("buttonLabelKey", buttonLabelKey)
      .Add("numCheckboxes", numCheckboxes)
      .Add("checkboxEvents", checkboxEvents)
      .Add("eventType", eventType)
      .Add("popupFlavors", popupFlavors)
      .Add("effectTitleKey", effectTitleKey)
      .Add("effectFlavorTextKey", effectFlavorTextKey)
      .Add("effectGameTextKey", effectGameTextKey)
      .Add("effectImageName", effectImageName)
      .Add("choiceButtonKeys", choiceButtonKeys)
      .Add("numChoices", numChoices)
      .Add("gameplayReminderKey", gameplayReminderKey)
      .Add("validPredicates", validPredicates);
}

namespace {

using Utils::ListUtil::Contains;

constexpr int kMostCheckboxes = 4;
// Limits both the choices an event may ask for and the buttons it may list.
constexpr int kMostChoiceButtons = 4;

// For texts that may be left out: an empty key means there is none and passes, while a key that is
// set must lead to a text.
void RequireTextIfSet(const companions::ContentCheck& check, std::string_view member,
                      const std::string& key) {
  if (!key.empty()) check.At(member).RequireText(key);
}

}  // namespace

void EventDefinition::Check(const companions::ContentCheck& check) const {
  check.At("buttonTemplate")
      .Require(buttonTemplate == "EventButton" || buttonTemplate == "TallyButton",
               "is neither \"EventButton\" nor \"TallyButton\".");
  // Both ends of the range are allowed. The `numChoices` check relies on the same, since an event
  // without a choice is held between 1 and 1.
  check.At("numCheckboxes").RequireBetween(numCheckboxes, 0, kMostCheckboxes);
  // A choice event is completed once this many choices are recorded, so it must be reachable.
  check.At("numChoices").RequireBetween(numChoices, 1, IsChoice(eventType) ? kMostChoiceButtons : 1);
  // A choice event needs buttons of its own, unless its popup has the "Wrangle" flavor, which
  // passes with an empty button list.
  if (IsChoice(eventType)) {
    check.At("choiceButtonKeys")
        .Require(!choiceButtonKeys.empty() || Contains(popupFlavors, "Wrangle"), "offers nothing to choose.");
  }
  // Asked of every event type, so a plain popup with five keys is refused as well.
  check.At("choiceButtonKeys")
      .Require(std::ssize(choiceButtonKeys) <= kMostChoiceButtons, "holds more buttons than a screen shows.");
  RequireTextIfSet(check, "effectTitleKey", effectTitleKey);
  RequireTextIfSet(check, "effectFlavorTextKey", effectFlavorTextKey);
  RequireTextIfSet(check, "effectGameTextKey", effectGameTextKey);
  RequireTextIfSet(check, "gameplayReminderKey", gameplayReminderKey);
  // Unlike the single texts above, an entry in this list may not be left empty to mean "none":
  // each one is looked up.
  check.Each("choiceButtonKeys", choiceButtonKeys,
             [](const std::string& key, const companions::ContentCheck& place) { place.RequireText(key); });
  if (!effectImageName.empty())
    check.At("effectImageName").RequireArt(fmt::format("art/tamarind/{}", effectImageName));
}

bool EventDefinition::IsEventValid(TMDCampaignDataController& dataController) const {
  // Completion is asked first, so a completed event stays closed whatever its conditions say, and
  // they are not evaluated for it.
  if (dataController.IsCompleted(eventID)) return false;
  return AllHold(validPredicates, dataController);
}

void BanditCardDefinition::Describe(MemberList& members) {
  members.AddRequired("banditCardID", banditCardID)
      .Add("banditsAdded", banditsAdded)
      .Add("bulletsAdded", bulletsAdded)
      .Add("cowsAdded", cowsAdded)
      .Add("predicates", predicates);
}

void BanditCardDefinition::Check(const companions::ContentCheck& check) const {
  // The ranges start at zero, so a card can add to a count or leave it alone, but not take from
  // it.
  check.At("banditsAdded").RequireBetween(banditsAdded, 0, 7);
  check.At("bulletsAdded").RequireBetween(bulletsAdded, 0, 7);
  check.At("cowsAdded").RequireBetween(cowsAdded, 0, 7);
}

bool BanditCardDefinition::IsBanditCardValid(TMDCampaignDataController& dataController) const {
  // Cards are told apart by id alone. A drawn card stays out for as long as its id is in the
  // controller's list, even if its conditions still hold.
  if (std::ranges::find(dataController.DrawnBanditCards(), banditCardID) !=
      dataController.DrawnBanditCards().end()) {
    return false;
  }
  return AllHold(predicates, dataController);
}

std::string BanditCardDefinition::ToString() const {
  return fmt::format("{}: Bandits {}, Bullets {}, Cows {}", banditCardID, banditsAdded, bulletsAdded,
                     cowsAdded);
}

void ScoringDefinition::Describe(MemberList& members) {
  members.AddRequired("scoringID", scoringID)
      .Add("scoringTextKey", scoringTextKey)
      .Add("scoringImageName", scoringImageName)
      .Add("predicates", predicates);
}

void ScoringDefinition::Check(const companions::ContentCheck& check) const {
  // The text is checked even when its key is empty, whereas the picture may be left out.
  check.At("scoringTextKey").RequireText(scoringTextKey);
  if (!scoringImageName.empty()) {
    check.At("scoringImageName").RequireArt(fmt::format("art/tamarind/{}", scoringImageName));
  }
}

bool ScoringDefinition::IsScoringValid(TMDCampaignDataController& dataController) const {
  return AllHold(predicates, dataController);
}

void TitleRange::Describe(MemberList& members) {
  members.Add("title", title).Add("minPoints", minPoints).Add("maxPoints", maxPoints);
}

void ScoringMethod::Describe(MemberList& members) { members.Add("titleChart", titleChart); }

void ScoringMethod::Check(const companions::ContentCheck& check) const {
  check.At("titleChart").Require(!titleChart.empty(), "is empty.");
  check.Each("titleChart", titleChart, [](const TitleRange& row, const companions::ContentCheck& place) {
    // The upper bound is exclusive, so a row from 10 to 10 could never match a score and is
    // refused along with reversed rows.
    place.Require(row.minPoints < row.maxPoints, "ends before it begins.");
  });
}

// Reads `totalScore` as it stands, so the caller must set it first. With rows 0 to 10 and 10 to
// 20, a score of 10 takes the second row, and a score of 20 fits neither and gives `Sidekick`.
// Where rows overlap, the earlier one wins.
Titles ScoringMethod::GetTitle(const TMDCampaignDataController& dataController) const {
  const int score = dataController.totalScore;
  for (const TitleRange& row : titleChart) {
    if (row.minPoints <= score && score < row.maxPoints) return row.title;
  }
  return Titles::Sidekick;
}

void TMDCampaignChapterDefinition::Describe(MemberList& members) {
  members.AddRequired("chapterNameKey", chapterNameKey)
      .AddRequired("chapterFlavorKey", chapterFlavorKey)
      .AddRequired("chapterRulesKey", chapterRulesKey)
      .Add("chapterFlavorImageName", chapterFlavorImageName)
      .Add("chapterRulesImageName", chapterRulesImageName)
      .Add("chapterReminderKey", chapterReminderKey)
      .Add("events", events)
      .Add("cactusEvents", cactusEvents)
      .Add("endOfYearEvents", endOfYearEvents)
      .Add("banditDeck", banditDeck)
      .Add("scoringScreens", scoringScreens)
      .AddRequired("scoringMethod", scoringMethod);
}

namespace {

/// An event id may stand in one list only, or the completed list could not tell them apart.
void RequireUniqueEvents(const companions::ContentCheck& check, const TMDCampaignChapterDefinition& chapter) {
  // One set serves all three lists, so it catches a repeat within a list as well as across them.
  // An id in both `events` and `cactusEvents` is reported at the cactus entry, which is visited
  // later.
  std::set<std::string> seen;
  // The pairs hold pointers so that the event lists are not copied into the initializer list.
  for (const auto& [list, events] :
       {std::pair{"events", &chapter.events}, std::pair{"cactusEvents", &chapter.cactusEvents},
        std::pair{"endOfYearEvents", &chapter.endOfYearEvents}}) {
    check.Each(list, *events, [&](const EventDefinition& event, const companions::ContentCheck& place) {
      if (!seen.insert(event.eventID).second)
        place.At("eventID").Fail(fmt::format("{} is used twice.", event.eventID));
    });
  }
}

}  // namespace

void TMDCampaignChapterDefinition::Check(const companions::ContentCheck& check) const {
  check.At("chapterNameKey").RequireText(chapterNameKey);
  check.At("chapterFlavorKey").RequireText(chapterFlavorKey);
  check.At("chapterRulesKey").RequireText(chapterRulesKey);
  RequireTextIfSet(check, "chapterReminderKey", chapterReminderKey);
  for (const auto& [member, image] : {std::pair{"chapterFlavorImageName", &chapterFlavorImageName},
                                      std::pair{"chapterRulesImageName", &chapterRulesImageName}}) {
    // `Describe` lets both pictures be absent, but here they are mandatory: an empty name fails.
    check.At(member).Require(!image->empty(), "names no picture.");
    check.At(member).RequireArt(fmt::format("art/tamarind/{}", *image));
  }
  check.Each("events", events, [](const EventDefinition& event, const companions::ContentCheck& place) {
    event.Check(place);
    // Only the board's own events get a button.
    const EventTypes type = event.eventType;
    // The two automatic types and `ReminderOnly` are left out, so they may go without a label.
    if (type == EventTypes::Popup || type == EventTypes::ChoicePopup || type == EventTypes::ButtonOnly) {
      place.At("buttonLabelKey").RequireText(event.buttonLabelKey);
    }
  });
  // No button label is asked for in these two lists, not even of a `Popup` event.
  check.Each("cactusEvents", cactusEvents);
  check.Each("endOfYearEvents", endOfYearEvents);
  RequireUniqueEvents(check, *this);
  check.Each("banditDeck", banditDeck);
  // Draws are recorded by id, so two cards sharing one would both leave the deck when either was
  // drawn.
  check.RequireUnique("banditDeck", banditDeck, &BanditCardDefinition::banditCardID);
  // A round draws one card, and a chapter has eight rounds; a card is drawn once at most.
  const auto unconditional = std::ranges::count_if(
      banditDeck, [](const BanditCardDefinition& card) { return card.predicates.empty(); });
  // The bound follows `kLastRound`, 8 - 1 = 7, but the message spells the number out, so the two
  // have to be changed together.
  check.At("banditDeck")
      .Require(unconditional >= TMDCampaignDataController::kLastRound - 1,
               "holds fewer than seven cards that can always be drawn.");
  check.Each("scoringScreens", scoringScreens);
  // A screen without conditions passes `AllHold` in any state, so `ValidScoringScreens` has at
  // least one screen to return for a chapter that meets this rule.
  check.At("scoringScreens")
      .Require(std::ranges::any_of(scoringScreens,
                                   [](const ScoringDefinition& screen) { return screen.predicates.empty(); }),
               "has no screen that is always valid.");
  scoringMethod.Check(check.At("scoringMethod"));
}

std::vector<const EventDefinition*> TMDCampaignChapterDefinition::ValidEvents(
    TMDCampaignDataController& dataController) const {
  // The result points into the chapter's own list. It must not be kept once that list is changed
  // or the definition replaced, and it reflects the controller only at the time of the call.
  return PointersWhere(events,
                       [&](const EventDefinition& event) { return event.IsEventValid(dataController); });
}

std::vector<const EventDefinition*> TMDCampaignChapterDefinition::ValidCactusEvents(
    TMDCampaignDataController& dataController) const {
  return PointersWhere(cactusEvents,
                       [&](const EventDefinition& event) { return event.IsEventValid(dataController); });
}

std::vector<const EventDefinition*> TMDCampaignChapterDefinition::ValidEndOfYearEvents(
    TMDCampaignDataController& dataController) const {
  return PointersWhere(endOfYearEvents,
                       [&](const EventDefinition& event) { return event.IsEventValid(dataController); });
}

std::vector<const BanditCardDefinition*> TMDCampaignChapterDefinition::ValidBanditCards(
    TMDCampaignDataController& dataController) const {
  // Leaves out the cards already drawn as well as those whose conditions fail, so the result
  // shrinks as a chapter goes on.
  return PointersWhere(
      banditDeck, [&](const BanditCardDefinition& card) { return card.IsBanditCardValid(dataController); });
}

std::vector<const ScoringDefinition*> TMDCampaignChapterDefinition::ValidScoringScreens(
    TMDCampaignDataController& dataController) const {
  return PointersWhere(
      scoringScreens, [&](const ScoringDefinition& screen) { return screen.IsScoringValid(dataController); });
}

// Picks a special card if one is due and valid, otherwise a random valid one. Each call uses up a
// card, so it is not a way to peek at the next. Only the id is recorded here: the card's bandits,
// bullets and cows are not added to the controller's counts.
const BanditCardDefinition* TMDCampaignChapterDefinition::DrawBanditCard(
    TMDCampaignDataController& dataController) const {
  std::vector<const BanditCardDefinition*> valid = ValidBanditCards(dataController);
  // Leaves before anything is recorded, and guarantees that `front` below has a card to return.
  if (valid.empty()) return nullptr;
  const auto withID = [&](std::string_view id) -> const BanditCardDefinition* {
    // Searches the valid cards, not the whole deck, so a special card that was drawn before or
    // whose conditions fail comes back as null.
    const auto found = std::ranges::find(valid, id, &BanditCardDefinition::banditCardID);
    return found == valid.end() ? nullptr : *found;
  };
  const BanditCardDefinition* card = nullptr;
  // This case goes first: in round 1 of chapter 3 with `wranglingCompetitionYear` at 1, only
  // "Special_01" is looked for. If it is not valid, the draw turns random without trying the
  // wrangle card.
  if ((dataController.chapterNumber == 3 || dataController.chapterNumber == 6) &&
      dataController.currentRound == 1) {
    card = withID("Special_01");
  } else if (dataController.wranglingCompetitionYear >= 1) {
    // Tried in every later draw while the year is set, but once drawn the card is no longer valid,
    // so those draws fall through to the random pick.
    card = withID("Special_Wrangle_01");
  }
  // Without its special card, a round draws at random like any other.
  if (!card) {
    // Shuffles the local pointers only, so the deck keeps its authored order. Special cards that
    // are valid take part too.
    runtime::Random::Shuffle(valid);
    card = valid.front();
  }
  // The record is what keeps this card out of later draws. The returned pointer leads into
  // `banditDeck`, so it outlives the local list.
  dataController.BanditDrawn(card->banditCardID);
  return card;
}

// Gives a pointer into the chapter, or null for an unknown id. As ids are unique across the three
// lists in checked content, the order of the search does not affect the result.
const EventDefinition* TMDCampaignChapterDefinition::FindEvent(std::string_view eventID) const {
  for (const auto* list : {&events, &cactusEvents, &endOfYearEvents}) {
    const auto found = std::ranges::find(*list, eventID, &EventDefinition::eventID);
    if (found != list->end()) return &*found;
  }
  return nullptr;
}

void TitlePoints::Describe(MemberList& members) { members.Add("title", title).Add("points", points); }

void GradePoints::Describe(MemberList& members) {
  members.Add("grade", grade).Add("minPoints", minPoints).Add("maxPoints", maxPoints);
}

void GradeTitles::Describe(MemberList& members) { members.Add("grade", grade).Add("titles", titles); }

void EventTitles::Describe(MemberList& members) { members.Add("eventID", eventID).Add("title", title); }

void TMDCampaignDefinition::Describe(MemberList& members) {
  members.AddRequired("chapters", chapters)
      .AddRequired("titleChart", titleChart)
      .AddRequired("gradeChart", gradeChart)
      .AddRequired("gradeTitleChart", gradeTitleChart)
      .AddRequired("eventTitleChart", eventTitleChart);
}

void TMDCampaignDefinition::Check(const companions::ContentCheck& check) const {
  check.At("chapters").Require(chapters.size() == 6, "must hold six chapters.");
  check.Each("chapters", chapters);
  // The index counts from zero, so 2 is chapter 3, whose first round asks for this card by name.
  check.At("chapters", 2)
      .At("banditDeck")
      .Require(std::ranges::any_of(
                   chapters[2].banditDeck,
                   [](const BanditCardDefinition& card) { return card.banditCardID == "Special_01"; }),
               "lacks the card \"Special_01\".");
  check.Each(
      "gradeTitleChart", gradeTitleChart, [](const GradeTitles& row, const companions::ContentCheck& place) {
        // A grade's title is picked from this list, so there must be something to pick. The
        // entries are text keys, not the titles themselves.
        place.At("titles").Require(!row.titles.empty(), "is empty.");
        place.Each("titles", row.titles, [](const std::string& key, const companions::ContentCheck& title) {
          title.RequireText(key);
        });
      });
  check.Each("eventTitleChart", eventTitleChart,
             [](const EventTitles& row, const companions::ContentCheck& place) {
               // Despite its name, `title` holds a text key too.
               place.At("title").RequireText(row.title);
             });
  // Every grade that the chart can give needs a row of titles with exactly the same grade string.
  // The reverse is not asked: titles for a grade outside the chart pass.
  check.Each("gradeChart", gradeChart, [this](const GradePoints& row, const companions::ContentCheck& place) {
    place.Require(row.minPoints < row.maxPoints, "ends before it begins.");
    place.At("grade").Require(
        std::ranges::any_of(gradeTitleChart,
                            [&](const GradeTitles& titles) { return titles.grade == row.grade; }),
        "has no titles in the gradeTitleChart.");
  });
}

// Hands on the reference it gets from `LoadContent`, so the caller does not own the campaign and
// must not free it.
const TMDCampaignDefinition& LoadCampaign() {
  return companions::LoadContent<TMDCampaignDefinition>(kCampaignFile);
}

}  // namespace tamarind
