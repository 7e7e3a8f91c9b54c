#pragma once

#include <memory>

#include "companions/tamarind/campaign/content.h"

namespace tamarind {

/// At most one event of a group comes up at a time. Each event of the group carries one, whose
/// `dependentEvents` are the others.
class RandomPredicate : public PredicateDefinition {
 public:
  explicit RandomPredicate(std::vector<std::string> dependentEvents)
      : dependentEvents(std::move(dependentEvents)) {}

  bool IsValid(TMDCampaignDataController& dataController) const override;
  /// Fails the next test.
  void Invalidate() const { isValid = false; }
  bool Flag() const { return isValid; }

  const std::vector<std::string> dependentEvents;

 private:
  // Lives on the shipped content for the whole run, shared by every campaign played meanwhile.
  mutable bool isValid = true;
};

/// The test that an entry's kind names; null for an unknown kind.
std::shared_ptr<PredicateDefinition> MakePredicate(const PredicateEntry& entry);

/// The first random condition of an event; null when it has none.
const RandomPredicate* FirstRandomPredicate(const EventDefinition& event);

}  // namespace tamarind
