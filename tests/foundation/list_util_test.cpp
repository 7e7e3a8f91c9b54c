/*
 * Checks helpers for lists, sets and maps, and a cache for a computed value. Absent collections
 * are mostly treated like empty ones, and duplicates and the order of results are part of what is
 * promised. Several tests record the calls made to a passed function, because how often and how
 * late it runs matters as much as the result.
 */
#include "foundation/util/list_util.h"

#include <gmock/gmock.h>

#include "foundation/util/cached.h"
#include "foundation/util/combinations.h"
#include "foundation/util/dictionary_util.h"
#include "runtime/core/ordered_map.h"

namespace Utils {
namespace {

using Numbers = std::vector<int>;
using testing::ElementsAre;
using testing::Pair;

bool IsEven(int number) { return number % 2 == 0; }

TEST(ListUtilTest, AbsentValuesCountAsEmpty) {
  const std::optional<Numbers> absent;
  EXPECT_TRUE(ListUtil::IsEmpty(absent));
  EXPECT_EQ(ListUtil::FirstIndexOf(absent, IsEven), -1);
  EXPECT_EQ(ListUtil::FirstIndexOf(std::optional(Numbers{1, 4, 6}), IsEven), 1);
  // The function must not run for an absent list; the result is then the default value, 0.
  EXPECT_EQ(ListUtil::AndAnd(absent, [](const Numbers& numbers) { return numbers.at(0); }), 0);
  EXPECT_THAT(ListUtil::Only(std::optional(1), std::nullopt, std::optional(2)), ElementsAre(1, 2));
  // Only leaves out absent values, and 0 is a present one.
  EXPECT_THAT(ListUtil::Only(0), ElementsAre(0));
}

TEST(ListUtilTest, AsActsOnlyOnTheWantedType) {
  // The pointer's static type is exception, but the object is a range_error, which derives from
  // runtime_error and not from logic_error. The match therefore depends on the object's run-time
  // type.
  const std::shared_ptr<std::exception> error = std::make_shared<std::range_error>("far");
  std::string seen;
  const auto note = [&](const std::exception& match) { seen += match.what(); };
  EXPECT_FALSE(ListUtil::As<std::logic_error>(error, note));
  EXPECT_TRUE(ListUtil::As<std::runtime_error>(error, note));
  EXPECT_EQ(seen, "far");
}

TEST(ListUtilTest, SetOperationsRespectDuplicates) {
  Numbers list{1, 1, 2};
  EXPECT_TRUE(ListUtil::HasSameContents(list, Numbers{2, 1, 1}));
  EXPECT_FALSE(ListUtil::HasSameContents(list, Numbers{1, 2, 2}));
  // Each mention removes one occurrence: one of the two 1s stays, and the 9 has no effect.
  EXPECT_THAT(ListUtil::Without(list, Numbers{1, 9}), ElementsAre(1, 2));

  // Values already present are skipped, so 2 is not repeated and 3 is added once, but the two 1s
  // that were there before stay.
  ListUtil::NonAllocatingUnionWith(list, Numbers{3, 2, 3});
  EXPECT_THAT(list, ElementsAre(1, 1, 2, 3));
  std::set<int> set{3, 4};
  // The union gives {1, 2, 3, 4}; taking away 2 and 4 leaves {1, 3}.
  ListUtil::NonAllocatingUnionWith(set, list);
  ListUtil::NonAllocatingExceptWith(set, Numbers{2, 4});
  EXPECT_THAT(set, ElementsAre(1, 3));
}

TEST(ListUtilTest, FiltersLookAtNoMoreThanTheyNeed) {
  const Numbers numbers{1, 2, 3, 4, 5, 6};
  Numbers seen;
  // Returns the number it records, so it can stand inside a predicate as well as serve as the
  // projection.
  const auto note = [&](int number) { return seen.emplace_back(number); };
  EXPECT_THAT(
      ListUtil::TakeWhere(numbers, [&](int number) { return IsEven(note(number)); }, 2), ElementsAre(2, 4));
  // The search ends with the second match, 4, so 5 and 6 are not looked at.
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4));
  EXPECT_TRUE(ListUtil::TakeWhere(numbers, IsEven, 0).empty());

  seen.clear();
  auto selected = ListUtil::SelectWhere(numbers, IsEven, note);
  EXPECT_EQ(*selected.begin(), 2);
  // The selection is lazy: the projection has run for the one element that was read, and not for
  // the 1 that the filter rejected.
  EXPECT_THAT(seen, ElementsAre(2));
}

TEST(ListUtilTest, ChildrenComeBeforeTheirParent) {
  std::map<int, Numbers> tree{{1, {2, 5}}, {2, {3, 4}}};
  // Node 1 has the children 2 and 5, and 2 has 3 and 4, so 3 and 4 come first, then 2, 5 and
  // finally the root. Leaves need no entry, as tree[node] creates an empty list for them.
  EXPECT_THAT(ListUtil::PostOrderTraversal(1, [&](int node) { return tree[node]; }),
              ElementsAre(3, 4, 2, 5, 1));
}

TEST(ListUtilTest, ExtremesPreferTheFirstOfEquals) {
  // Compares tens only, so 71 equals 78 and 35 equals 31; the expected results are the ones that
  // come first in the list.
  const auto byTens = [](int left, int right) { return left / 10 < right / 10; };
  EXPECT_EQ(ListUtil::MaxBy(Numbers{35, 71, 78, 31}, byTens), 71);
  EXPECT_EQ(ListUtil::MinBy(Numbers{35, 71, 78, 31}, byTens), 35);
  EXPECT_THROW(ListUtil::MinBy(Numbers{}, byTens), runtime::InvalidOperationException);
  EXPECT_EQ(ListUtil::MinOrElse(Numbers{}, [] { return 9; }), 9);
  EXPECT_EQ(ListUtil::MaxOrElse(Numbers{1, 3, 2}, [] { return 9; }), 3);
  EXPECT_EQ(ListUtil::MinOrElse(std::optional<Numbers>(), [] { return 9; }), 9);
  EXPECT_EQ(ListUtil::MaxOrElse(std::optional(Numbers{1, 3, 2}), [] { return 9; }), 3);
}

TEST(ListUtilTest, ASeededShuffleRepeatsAndSparesTheStart) {
  Numbers sorted(30);
  std::iota(sorted.begin(), sorted.end(), 0);
  Numbers first = sorted;
  Numbers second = sorted;
  ListUtil::Shuffle(first, 2, -7);
  ListUtil::Shuffle(second, 2, -7);
  // The start lies beyond the 30 elements, so this unseeded shuffle must change nothing, or the
  // comparison with the first list would fail.
  ListUtil::Shuffle(second, 31);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, sorted);
  EXPECT_TRUE(ListUtil::HasSameContents(first, sorted));
  EXPECT_THAT(std::span(first).first(2), ElementsAre(0, 1));
}

TEST(ListUtilTest, SelectionsAndProducts) {
  using Lists = std::vector<Numbers>;
  EXPECT_EQ(ListUtil::Combinations(Numbers{1, 2, 3}, 2), (Lists{{1, 2}, {1, 3}, {2, 3}}));
  // Two equal values do not form a combination, and below, choosing none gives no result rather
  // than one empty selection.
  EXPECT_EQ(ListUtil::Combinations(Numbers{2, 2}, 2), Lists{});
  EXPECT_EQ(ListUtil::Combinations(Numbers{1}, 0), Lists{});
  EXPECT_EQ(ListUtil::CombinationsWithRepetition(Numbers{1, 2}, 2), (Lists{{1, 1}, {1, 2}, {2, 2}}));
  EXPECT_EQ(ListUtil::CartesianProduct(Lists{{1, 2}, {8, 7}}), (Lists{{1, 8}, {1, 7}, {2, 8}, {2, 7}}));
  // The product of no lists is one empty list, not nothing.
  EXPECT_EQ(ListUtil::CartesianProduct(Lists{}), Lists(1));
}

TEST(DictionaryUtilTest, CountsAddUpInOrderOfFirstMention) {
  const runtime::OrderedMap<char, int> counts{{'y', 1}};
  // 'y' keeps the place it has in the first map and becomes 1 + 2 = 3; 'x' follows. The input map
  // is left alone, so 'x' is still missing from it below.
  EXPECT_THAT(DictionaryUtil::AddCounts(counts, {{'x', 5}, {'y', 2}}),
              ElementsAre(Pair('y', 3), Pair('x', 5)));
  EXPECT_EQ(DictionaryUtil::GetOrElse(counts, 'x', [] { return -1; }), -1);
}

TEST(DictionaryUtilTest, PutMakesAMissingMapAndReplacesAnEntryInPlace) {
  std::optional<runtime::OrderedMap<char, int>> map;
  DictionaryUtil::Put(map, 'y', 1);
  DictionaryUtil::Put(map, 'x', 2);
  DictionaryUtil::Put(map, 'y', 3);
  EXPECT_THAT(*map, ElementsAre(Pair('y', 3), Pair('x', 2)));
}

TEST(DictionaryUtilTest, ValueOrFallsBackForAMissingMapOrEntry) {
  std::optional<runtime::OrderedMap<char, int>> map;
  EXPECT_EQ(DictionaryUtil::ValueOr(map, 'x', 7), 7);
  map = runtime::OrderedMap<char, int>{{'x', 2}};
  EXPECT_EQ(DictionaryUtil::ValueOr(map, 'x', 7), 2);
  EXPECT_EQ(DictionaryUtil::ValueOr(map, 'y'), 0);
}

TEST(CachedTest, KeepsOnlyPresentValuesUntilInvalidated) {
  int calls = 0;
  // The first call yields nothing, which is not kept, so the second Get calls again and keeps 2.
  // The third Get makes no call, and after Invalidate the next one yields 3.
  Cached<std::optional<int>> cached([&] { return ++calls > 1 ? std::optional(calls) : std::nullopt; });
  EXPECT_EQ(cached.Get(), std::nullopt);
  EXPECT_EQ(cached.Get(), 2);
  EXPECT_EQ(cached.Get(), 2);
  cached.Invalidate();
  EXPECT_EQ(cached.Get(), 3);
}

}  // namespace
}  // namespace Utils
