/*
 * Describes the authored records of a solo campaign for JSON, then checks them and turns their
 * keys into pointers. A campaign resolves its enemy events, reads one chapter from each file and
 * resolves the chapters in that order. Each chapter hands itself to its events, grades and scoring
 * criteria, so that they can check against its own lists. A link finds only what was declared
 * before it, so the order of the calls within each Resolve matters.
 */
#include "companions/barrow/data/campaign_data.h"

#include "companions/barrow/data/content_place.h"
#include "companions/barrow/model/solo_campaign.h"
#include "companions/barrow/rules/encounter_artifacts.h"
#include "companions/barrow/rules/scoring_criteria.h"
#include "companions/barrow/rules/triggers.h"
#include "runtime/json/wire_types.h"

namespace barrow {

void CampaignEventData::Describe(MemberList& members) {
  members.Add("id", id).AddRequired("key", key).Add("eventName", eventName).Add("triggers", triggers);
  members.Add("interactable", interactable).Add("addedByDefault", addedByDefault).Add("style", style);
}

// ResolveAll has declared every event of the chapter before the first call of this, so a trigger
// may name an event further down the list or the one that holds it.
void CampaignEventData::Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) {
  if (interactable) {
    place.RequireText(eventName);
  }
  for (std::size_t index = 0; index < triggers.size(); ++index) {
    const ContentPlace entry = place.At("triggers", index);
    // This check has to come first, since the next two lines dereference the trigger.
    entry.Require(triggers[index] != nullptr, "This is no trigger.");
    // Declare goes by the static type, so triggers of all derived kinds share one set of names
    // under their base class.
    entry.Declare(*triggers[index]);
    triggers[index]->Resolve(entry, chapter);
  }
}

// The link is never null here once Resolve has passed, because Bind fails on an unknown key.
bool GenericSetupIfEventCompleted::shouldShowUI(const SoloCampaign& campaign) const {
  return campaign.HasCompleted(evt);
}

void GenericSetupIfEventCompleted::Describe(MemberList& members) { members.Add("evt", evt); }

// Uses the plain Bind and not BindEvent, so the event may come from an earlier chapter as well as
// from this one. Events of later chapters are not yet declared at this point and fail.
void GenericSetupIfEventCompleted::Resolve(const ContentPlace& place) { place.Bind("evt", evt); }

void RegisterSetupConditionals() {
  runtime::RegisterWireTypes<GenericSetupConditional, GenericSetupIfEventCompleted>();
}

void GenericSetupData::Describe(MemberList& members) {
  members.Add("title", title).Add("description", description).Add("confirm", confirm).Add("cancel", cancel);
  members.Add("showCancel", showCancel).Add("view", view).Add("art", art);
  members.Add("conditional", conditional).Add("uniqueID", uniqueID);
}

// An empty confirm or cancel is checked as the default key that stands for it. The cancel text is
// checked even if showCancel is false.
void GenericSetupData::Resolve(const ContentPlace& place) {
  // The conditional expressions make temporary strings, which live until this call ends and so
  // outlast the views on them.
  place.RequireTexts(
      {title, description, confirm.empty() ? "ok" : confirm, cancel.empty() ? "cancel" : cancel});
  if (!art.empty()) {
    place.RequireArt(art);
  }
  if (conditional) {
    conditional->Resolve(place.At("conditional"));
  }
}

void GradeThreshold::Describe(MemberList& members) {
  members.Add("threshold", threshold).Add("grade", grade).Add("completionSetupIndex", completionSetupIndex);
}

// The index is checked against this chapter's own completionSetups: three of them allow 0 to 2.
// With none the upper bound is -1 and no index passes. The size is cast before 1 is taken off, as
// an unsigned 0 would wrap around.
void GradeThreshold::Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) const {
  place.RequireText(grade);
  place.At("completionSetupIndex")
      .RequireBetween(completionSetupIndex, 0, static_cast<int>(chapter.completionSetups.size()) - 1);
}

void GradeValuePair::Describe(MemberList& members) { members.Add("grade", grade).Add("value", value); }

void GradeValuePair::Resolve(const ContentPlace& place) const { place.RequireText(grade); }

// The field is required because leaving it out would otherwise quietly count Tokens, its default.
void GoalData::Describe(MemberList& members) {
  members.Add("title", title).Add("icon", icon).AddRequired("quantityField", quantityField);
}

void GoalData::Resolve(const ContentPlace& place) const {
  place.RequireText(title);
  place.RequireIcon(icon);
}

void SoloCampaignEncounterData::Describe(MemberList& members) {
  members.Add("id", id).Add("encounterName", encounterName).Add("splash", splash);
  members.Add("openingText", openingText).Add("helpText", helpText).Add("objectiveArt", objectiveArt);
  members.Add("boardPieces", boardPieces).Add("startingLocationOverride", startingLocationOverride);
  members.Add("events", events).Add("setupSteps", setupSteps).Add("grades", grades);
  members.Add("completionSetups", completionSetups).Add("goals", goals).Add("artifactLogic", artifactLogic);
  members.Add("scoringCriteria", scoringCriteria).Add("losingStatuses", losingStatuses);
  members.Add("startingAllies", startingAllies).Add("turnsToIncrementRage", turnsToIncrementRage);
}

// Events come before the set-up steps, whose conditionals may name them. Board pieces and allies
// are not part of the chapter, so they must have been declared before it is resolved.
void SoloCampaignEncounterData::Resolve(const ContentPlace& place) {
  place.RequireTexts({encounterName, openingText, helpText});
  place.RequireArt(splash);
  place.RequireArt(objectiveArt);
  // Both bounds are the same, so the chapter needs exactly four modules.
  place.At("boardPieces").RequireBetween(static_cast<int>(boardPieces.size()), kBoardSlots, kBoardSlots);
  place.Bind("boardPieces", boardPieces);
  place.BindIfGiven("startingLocationOverride", startingLocationOverride);
  place.Bind("startingAllies", startingAllies);

  place.ResolveAll("events", events, *this);
  // Recognises an ending by the trigger's class, so a trigger derived from
  // TriggerCompleteEncounter counts too.
  const auto endsEncounter = [](const CampaignEventData& event) {
    return std::ranges::any_of(event.triggers, [](const auto& trigger) {
      return dynamic_cast<const TriggerCompleteEncounter*>(trigger.get()) != nullptr;
    });
  };
  place.At("events").Require(std::ranges::any_of(events, endsEncounter), "None of them ends the chapter.");

  place.ResolveAll("setupSteps", setupSteps);
  place.ResolveAll("completionSetups", completionSetups);
  // The first grade is for a lost encounter, so a win needs at least one more.
  place.At("grades").Require(grades.size() >= 2, "A losing and a winning grade are needed.");
  place.ResolveAll("grades", grades, *this);
  place.ResolveAll("goals", goals);

  place.At("artifactLogic").Require(artifactLogic != nullptr, "This is no rule for artifacts.");
  artifactLogic->Resolve(place.At("artifactLogic"));
  for (std::size_t index = 0; index < scoringCriteria.size(); ++index) {
    const ContentPlace entry = place.At("scoringCriteria", index);
    entry.Require(scoringCriteria[index] != nullptr, "This is no criterion.");
    scoringCriteria[index]->Resolve(entry, *this);
  }
}

// Bind searches the events of every chapter declared so far, so a key from an earlier chapter gets
// through it and is caught by the search of this chapter's own list. Comparing ids is enough, as
// Declare lets no two events share one.
void SoloCampaignEncounterData::BindEvent(const ContentPlace& place, std::string_view member,
                                          Link<CampaignEventData>& link) const {
  place.Bind(member, link);
  place.At(member).Require(std::ranges::find(events, link->id, &CampaignEventData::id) != events.end(),
                           fmt::format("\"{}\" belongs to another chapter.", link->key));
}

// Puts the index into the member name, such as "list[2]", so that a failure points at the entry.
void SoloCampaignEncounterData::BindEvents(const ContentPlace& place, std::string_view list,
                                           Links<CampaignEventData>& links) const {
  for (std::size_t index = 0; index < links.size(); ++index) {
    BindEvent(place, fmt::format("{}[{}]", list, index), links[index]);
  }
}

void SoloCampaignData::Describe(MemberList& members) {
  members.Add("id", id).Add("expansionName", expansionName).Add("expansionDescription", expansionDescription);
  members.Add("splash", splash).Add("enemyEvents", enemyEvents).Add("encounterFiles", encounterFiles);
}

// The chapters are not members of the campaign's own JSON: ResolveFiles fills the list, one for
// each file and in the same order. Declared keys hold the addresses of records, so neither list
// may grow afterwards.
void SoloCampaignData::Resolve(const ContentPlace& place) {
  place.RequireTexts({expansionName, expansionDescription});
  place.RequireArt(splash);
  place.At("enemyEvents").Require(!enemyEvents.empty(), "There are none.");
  place.ResolveAll("enemyEvents", enemyEvents);
  place.At("encounterFiles").Require(!encounterFiles.empty(), "There are none.");
  place.ResolveFiles(encounterFiles, encounters);
}

}  // namespace barrow
