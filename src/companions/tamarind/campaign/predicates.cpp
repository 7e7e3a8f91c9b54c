/*
 * Turns the condition entries of campaign content into objects that tell whether a condition holds
 * for the campaign's current data. The entry's kind string picks the test. Most kinds become a
 * lambda that keeps nothing between calls, while the random kind carries a flag from one test to
 * the next. When one event of a group wins its draw, it lowers the flags of the rivals it counted,
 * and the next test of such a rival fails. Testing a random condition can thus change later
 * answers, so the order and number of calls matter.
 */
#include "companions/tamarind/campaign/predicates.h"

#include <algorithm>
#include <functional>

#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "foundation/util/list_util.h"
#include "runtime/core/random.h"

namespace tamarind {
namespace {

using Test = std::function<bool(TMDCampaignDataController&)>;
using Utils::ListUtil::Contains;

class PurePredicate : public PredicateDefinition {
 public:
  explicit PurePredicate(Test test) : test(std::move(test)) {}

  bool IsValid(TMDCampaignDataController& dataController) const override { return test(dataController); }

 private:
  Test test;
};

/// An id listed twice counts twice.
int CountCompleted(const std::vector<std::string>& ids, const TMDCampaignDataController& data) {
  return static_cast<int>(
      std::ranges::count_if(ids, [&](const std::string& id) { return data.IsCompleted(id); }));
}

bool HasChoice(const TMDCampaignDataController& data, const std::string& eventID, int choice) {
  const auto found = data.EventChoices().find(eventID);
  return found != data.EventChoices().end() && Contains(found->second, choice);
}

// The lambdas copy the lists and numbers they need, so a test stays usable after the entry is
// gone. A kind that matches no branch ends in an empty function.
Test TestFor(const PredicateEntry& entry) {
  using Data = TMDCampaignDataController;
  const std::string& kind = entry.kind;
  if (kind == "AllBanditCardsNotDrawnPredicate") {
    return [ids = entry.banditCardIDs](Data& data) {
      return std::ranges::none_of(
          ids, [&](const std::string& id) { return Contains(data.DrawnBanditCards(), id); });
    };
  }
  if (kind == "AllEventsCompletedPredicate") {
    // Both sides count duplicates, so a list of A, A, B needs a count of 3. An empty list passes,
    // as 0 equals 0.
    return [ids = entry.eventIDs](Data& data) { return CountCompleted(ids, data) == std::ssize(ids); };
  }
  if (kind == "AllEventsNotCompletedPredicate") {
    return [ids = entry.eventIDs](Data& data) { return CountCompleted(ids, data) == 0; };
  }
  if (kind == "AnyEventChoicePredicate") {
    return [choices = entry.choices](Data& data) {
      return std::ranges::any_of(choices, [&](const EventIDChoicePair& pair) {
        return HasChoice(data, pair.eventID, pair.requiredChoice);
      });
    };
  }
  if (kind == "AnyEventJustCompletedPredicate") {
    return [ids = entry.eventIDs](Data& data) { return Contains(ids, data.justCompletedEvent); };
  }
  if (kind == "AnyEventsCompletedPredicate") {
    return [ids = entry.eventIDs](Data& data) { return CountCompleted(ids, data) > 0; };
  }
  if (kind == "AnyEventsNotCompletedPredicate") {
    return [ids = entry.eventIDs](Data& data) {
      return std::ranges::any_of(ids, [&](const std::string& id) { return !data.IsCompleted(id); });
    };
  }
  if (kind == "EventChoicePredicate") {
    return [id = entry.eventID, choice = entry.requiredChoice](Data& data) {
      return HasChoice(data, id, choice);
    };
  }
  // Both read "fewer than".
  if (kind == "NumBanditsPredicate") {
    // A count of 3 passes with 0, 1 or 2 and fails from 3 on.
    return [count = entry.numBandits](Data& data) { return data.bandits < count; };
  }
  if (kind == "NumBulletsPredicate") {
    return [count = entry.numBullets](Data& data) { return data.bullets < count; };
  }
  if (kind == "OnRoundsPredicate") {
    return [rounds = entry.rounds](Data& data) { return Contains(rounds, data.currentRound); };
  }
  if (kind == "SomeEventsCompletedPredicate") {
    return [ids = entry.eventIDs, least = entry.numEventsRequired](Data& data) {
      return CountCompleted(ids, data) >= least;
    };
  }
  // Counts the completed ones too, and allows at most so many.
  if (kind == "SomeEventsNotCompletedPredicate") {
    return [ids = entry.eventIDs, most = entry.numEventsRequired](Data& data) {
      return CountCompleted(ids, data) <= most;
    };
  }
  if (kind == "WranglingCompetitionEndingPredicate") {
    return [](Data& data) {
      // A competition year below 1 fails whatever the current year is. With year 3 the condition
      // first holds in year 4.
      return data.wranglingCompetitionYear >= 1 && data.GetCurrentYear() > data.wranglingCompetitionYear;
    };
  }
  // The player's own total decides, not the margin of the loss.
  if (kind == "WranglingCompetitionLost5OrMorePredicate") {
    return [](Data& data) {
      // A loss of 5 to 9 passes here, one of 4 to 9 passes the next kind. With the tied and won
      // kinds below, exactly one of the four holds for any pair of totals.
      return data.playerWrangleTotal < data.millbrookWrangleTotal && data.playerWrangleTotal >= 5;
    };
  }
  if (kind == "WranglingCompetitionLostLessThan5Predicate") {
    return [](Data& data) {
      return data.playerWrangleTotal < data.millbrookWrangleTotal && data.playerWrangleTotal < 5;
    };
  }
  if (kind == "WranglingCompetitionTiedPredicate") {
    return [](Data& data) { return data.playerWrangleTotal == data.millbrookWrangleTotal; };
  }
  if (kind == "WranglingCompetitionWonPredicate") {
    return [](Data& data) { return data.playerWrangleTotal > data.millbrookWrangleTotal; };
  }
  return nullptr;
}

}  // namespace

bool RandomPredicate::IsValid(TMDCampaignDataController& dataController) const {
  // A lowered flag costs one test. It is raised again before any draw is made, so the test after
  // this one competes normally.
  if (!isValid) {
    isValid = true;
    return false;
  }
  const TMDCampaignChapterDefinition* chapter = dataController.GetCurrentChapterData();
  std::vector<const RandomPredicate*> candidates;
  for (const std::string& id : dependentEvents) {
    // Without a current chapter no rival is found, and the event passes.
    const EventDefinition* event = chapter ? chapter->FindEvent(id) : nullptr;
    // An event of the group without a random condition of its own takes no part.
    const RandomPredicate* other = event ? FirstRandomPredicate(*event) : nullptr;
    if (other && other->isValid && !dataController.IsCompleted(id)) candidates.push_back(other);
  }
  // Alone in its group, the event has nobody to share its chances with: even a draw of 1 lets it come up.
  if (candidates.empty()) return true;
  const float draw = runtime::Random::Value();
  // One draw decides, with a limit that shrinks as the rivals grow. Two candidates make it 1/3, so
  // a draw of 0.2 passes and 0.5 fails. A failed draw leaves the flags as they are.
  if (draw >= 1.0F / static_cast<float>(candidates.size() + 1)) return false;
  for (const RandomPredicate* candidate : candidates)
    candidate->Invalidate();
  return true;
}

std::shared_ptr<PredicateDefinition> MakePredicate(const PredicateEntry& entry) {
  // Built apart from the others because it keeps a flag, and because FirstRandomPredicate finds it
  // by its type.
  if (entry.kind == "RandomPredicate") return std::make_shared<RandomPredicate>(entry.dependentEvents);
  Test test = TestFor(entry);
  return test ? std::make_shared<PurePredicate>(std::move(test)) : nullptr;
}

const RandomPredicate* FirstRandomPredicate(const EventDefinition& event) {
  for (const PredicateEntry& entry : event.validPredicates) {
    // An entry without a definition gives a null cast and is skipped. The pointer returned is not
    // an owner: it lasts as long as something holds the entry's definition.
    if (const auto* random = dynamic_cast<const RandomPredicate*>(entry.definition.get())) return random;
  }
  return nullptr;
}

}  // namespace tamarind
