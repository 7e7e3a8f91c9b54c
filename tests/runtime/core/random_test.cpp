/*
 * Draws many values from seeded sources and collects the distinct ones, so both the limits and the
 * reach of the results can be checked. The fixed seeds make each run the same.
 */
#include "runtime/core/random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace runtime {
namespace {

// 200 draws are plenty to meet each of the few values in the ranges used here.
std::set<int> Outcomes(int min, int max) {
  const auto source = MakeRandomSource(1);
  std::set<int> outcomes;
  for (int draw = 0; draw < 200; ++draw) {
    outcomes.insert(source->Range(min, max));
  }
  return outcomes;
}

TEST(Random, IntegerRangesExcludeTheirEnd) {
  EXPECT_EQ(Outcomes(-1, 2), (std::set{-1, 0, 1}));
  // With the ends reversed the first one still counts and the second does not, so -1 is missing.
  // Equal ends give that value.
  EXPECT_EQ(Outcomes(2, -1), (std::set{0, 1, 2}));
  EXPECT_EQ(Outcomes(4, 4), std::set{4});
}

TEST(Random, ShufflesReachEveryOrderAndRepeatForASeed) {
  const auto source = MakeRandomSource(7);
  const auto twin = MakeRandomSource(7);
  std::set<std::string> orders;
  for (int round = 0; round < 200; ++round) {
    std::string cards = "abc";
    std::string twinCards = cards;
    source->Shuffle(cards);
    twin->Shuffle(twinCards);
    ASSERT_EQ(cards, twinCards);
    orders.insert(cards);
  }
  // Three letters have 3 * 2 * 1 = 6 orders.
  EXPECT_EQ(orders.size(), 6U);
}

}  // namespace
}  // namespace runtime
