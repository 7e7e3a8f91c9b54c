#pragma once

#include <functional>
#include <ranges>
#include <vector>

#include "runtime/core/random.h"

namespace barrow {

/// The first candidate whose running sum of weights reaches a random share of the total; null when there are
/// no candidates. The range must outlive the result.
template <std::ranges::forward_range Items, class Weight, class Test>
auto* PickByWeight(Items& items, Weight weightOf, Test isCandidate) {
  std::vector<std::remove_reference_t<std::ranges::range_reference_t<Items&>>*> candidates;
  float total = 0;
  for (auto& item : items) {
    if (isCandidate(item)) {
      candidates.push_back(&item);
      total += static_cast<float>(std::invoke(weightOf, item));
    }
  }
  if (candidates.empty()) return typename decltype(candidates)::value_type{};

  const float roll = runtime::Random::Range(0.0F, total);
  float sum = 0;
  for (auto* candidate : candidates) {
    sum += static_cast<float>(std::invoke(weightOf, *candidate));
    if (roll <= sum) return candidate;
  }
  return candidates.back();
}

template <std::ranges::forward_range Items, class Weight>
auto* PickByWeight(Items& items, Weight weightOf) {
  return PickByWeight(items, weightOf, [](const auto&) { return true; });
}

}  // namespace barrow
