#pragma once

#include <optional>
#include <string>
#include <vector>

namespace QualityUtil {

/// The names of the levels that the player is offered. They can be set only once.
const std::optional<std::vector<std::string>>& AvailableQualities();
void SetAvailableQualities(std::vector<std::string> names);

/// Tells whether that was a change. No change is expensive for our renderer, so each is applied in full.
bool Apply(int quality, bool applyExpensiveChanges);

}  // namespace QualityUtil
