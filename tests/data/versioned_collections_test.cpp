#include <gmock/gmock.h>

#include <limits>

#include "data/versioned/read_only_dictionary.h"
#include "data/versioned/read_only_wrappers.h"
#include "data/versioned/versioned_set.h"
#include "data/versioned/versioned_value.h"

namespace {

using namespace hfi::core::data::readonlyWrappers;
using namespace runtime;
using namespace testing;
using Tessel::utils::VersionedSet;

template <class Model>
struct Write {
  const char* name;
  std::function<void(Model&)> apply;
  int steps;
};

/// Applies each write to a copy of `start`, and checks how far the counter moved.
template <class Model>
void ExpectSteps(const Model& start, const std::vector<Write<Model>>& writes) {
  for (const auto& [name, apply, steps] : writes) {
    Model model = start;
    const auto view = model.AsReadOnly();
    apply(model);
    EXPECT_EQ(view.Version(), 1U + steps) << name;
    EXPECT_EQ(model.Version(), 1U + steps) << name;
  }
}

/// A model with a property of its own, whose counter also counts the list that it holds.
class Shelf : public Tessel::utils::VersionedModel {
 public:
  std::uint64_t Version() const override { return VersionedModel::Version() + titles.Version(); }

  VersionedProperty<std::optional<bool>> open{[this] { markDirty(); }};
  VersionedList<std::string> titles;
};

TEST(VersionedModel, CountsABurstOfChangesAsOneStepAtTheNextRead) {
  Shelf shelf;
  EXPECT_EQ(shelf.Version(), 2U);
  shelf.open.SetValue(false);
  shelf.open.SetValue(true);
  shelf.open.SetValue(true);
  EXPECT_EQ(shelf.Version(), 3U);
  EXPECT_EQ(shelf.Version(), 3U);

  shelf.open.SetValue(std::nullopt);
  shelf.titles.Add("Oak");
  EXPECT_EQ(shelf.Version(), 5U);
}

TEST(VersionedValue, CountsRealChangesFromZero) {
  hfi::core::Model::VersionedValue<float> value;
  value.SetValue(0);
  EXPECT_EQ(value.Version(), 0U);
  value.SetValue(std::numeric_limits<float>::quiet_NaN());
  value.SetValue(std::numeric_limits<float>::quiet_NaN());
  value.SetValue(2);
  EXPECT_EQ(value.Version(), 2U);
}

TEST(VersionedProperty, CallsItsOwnerAfterEachRealChange) {
  std::vector<std::string> seen;
  VersionedProperty<std::shared_ptr<std::string>> text(
      [&] { seen.push_back(text.Value() ? *text.Value() : "none"); });
  text.SetValue(nullptr);
  text.SetValue(std::make_shared<std::string>("oak"));
  text.SetValue(std::make_shared<std::string>("oak"));
  text.SetValue(nullptr);
  EXPECT_THAT(seen, ElementsAre("oak", "none"));
  try {
    VersionedProperty<int> orphan(nullptr);
    ADD_FAILURE() << "a property without an owner's hook was made";
  } catch (const ArgumentNullException& error) {
    EXPECT_EQ(error.ParameterName(), "");
    EXPECT_STREQ(error.what(), "Value cannot be null.");
  }
}

TEST(VersionedList, OnlyRealChangesMoveTheCounter) {
  ExpectSteps<VersionedList<int>>({1, 2, 3},
                                  {{"two adds", [](auto& list) { list.Add(4), list.Insert(0, 5); }, 1},
                                   {"add and mark", [](auto& list) { list.Add(4), list.MarkDirty(); }, 2},
                                   {"empty range", [](auto& list) { list.AddRange({}); }, 1},
                                   {"absent removal", [](auto& list) { list.Remove(9); }, 0},
                                   {"removal", [](auto& list) { list.Remove(2); }, 1},
                                   {"equal element", [](auto& list) { list.SetAt(0, 1); }, 0},
                                   {"other element", [](auto& list) { list.SetAt(0, 7); }, 1},
                                   {"equal contents", [](auto& list) { list.Set({1, 2, 3}); }, 0},
                                   {"shorter contents", [](auto& list) { list.Set({1, 2}); }, 1},
                                   {"sorted already", [](auto& list) { list.Sort(); }, 0},
                                   {"reversed", [](auto& list) { list.Sort(std::greater()); }, 1},
                                   {"clear", [](auto& list) { list.Clear(); }, 1}});
}

TEST(VersionedList, AFailedWriteLeavesItAsItWas) {
  VersionedList<int> list{1, 2};
  const auto failAtNine = [](int item) { return item == 9 ? throw Exception("bad item") : item; };
  EXPECT_THROW(list.Set(std::vector{7, 8, 9}, failAtNine), Exception);
  EXPECT_THROW(list.SetAt(2, 0), OutOfRangeException);
  EXPECT_THROW(list.Insert(-1, 0), OutOfRangeException);
  EXPECT_THROW(list.GetRange(1, 2), OutOfRangeException);
  EXPECT_THROW(list.AsReadOnly().Clear(), NotSupportedException);
  EXPECT_THAT(list.ToArray(), ElementsAre(1, 2));
  EXPECT_EQ(list.Version(), 1U);
}

TEST(VersionedList, TheComparerJudgesWritesButNotSearches) {
  VersionedList<int> list({1, 2}, [](int left, int right) { return left % 2 == right % 2; });
  list.Set({3, 4});
  list.SetAt(0, 5);
  EXPECT_THAT(list.ToArray(), ElementsAre(1, 2));
  EXPECT_FALSE(list.Contains(3));
}

TEST(VersionedList, AWalkEndsAtARealChangeOnly) {
  VersionedList<int> list{1, 2, 3};
  auto walk = list.begin();
  list.SetAt(0, 1);
  list.MarkDirty();
  EXPECT_EQ(*++walk, 2);
  list.SetAt(0, 9);
  EXPECT_THROW(++walk, InvalidOperationException);
}

TEST(VersionedList, ViewsFollowAMoveIgnoreACopyAndOutliveTheOwner) {
  ReadOnlyVersionedList<int> view;
  {
    VersionedList<int> first{1};
    view = first;
    VersionedList<int> moved = std::move(first);
    VersionedList<int> copy = moved;
    moved.AddRange(moved);
    copy.Add(3);
  }
  EXPECT_THAT(view.ToArray(), ElementsAre(1, 1));
}

TEST(VersionedList, ADerivedViewRefillsBeforeItsVersionIsRead) {
  struct Mirror : ReadOnlyVersionedList<int> {
    void updateItems() const override { refill(outside); }
    std::vector<int> outside;
  } mirror;
  mirror.outside = {4};
  EXPECT_EQ(mirror.Version(), 2U);
  EXPECT_EQ(mirror[0], 4);
  EXPECT_EQ(mirror.Version(), 2U);
}

TEST(VersionedMap, OnlyRealChangesMoveTheCounter) {
  ExpectSteps<VersionedMap<char, int>>(
      {{'a', 1}, {'b', 2}},
      {{"two writes", [](auto& map) { map.Set('c', 3), map.Add('d', 4); }, 1},
       {"two writes after Keys", [](auto& map) { map.Keys(), map.Set('c', 3), map.Add('d', 4); }, 2},
       {"equal value", [](auto& map) { map.Set('a', 1); }, 0},
       {"other order", [](auto& map) { map.Set({{'b', 2}, {'a', 1}}); }, 0},
       {"other value", [](auto& map) { map.Set({{'b', 2}, {'a', 5}}); }, 1},
       {"absent key", [](auto& map) { map.Remove('z'); }, 0},
       {"key with another value", [](auto& map) { map.Remove('a', 2); }, 0},
       {"repeated key", [](auto& map) { EXPECT_THROW(map.Add('a', 7), ArgumentException); }, 0},
       {"clear", [](auto& map) { map.Clear(); }, 1}});
}

TEST(VersionedMap, EachListMovesOnlyWithItsOwnContents) {
  VersionedMap<std::string, int> map{{"oak", 0}, {"elm", 2}, {"oak", 1}};
  const auto keys = map.Keys();
  const auto values = map.Values();
  const auto pairs = map.AsList();
  const auto versions = [&] { return std::array{keys.Version(), values.Version(), pairs.Version()}; };
  EXPECT_THAT(versions(), ElementsAre(2, 2, 2));

  for (const std::string& key : keys) {
    map.Set(key, map[key] * 10);
  }
  EXPECT_THAT(versions(), ElementsAre(2, 3, 3));
  EXPECT_THAT(values.ToArray(), ElementsAre(10, 20));

  map.Remove("oak");
  EXPECT_THAT(versions(), ElementsAre(3, 4, 4));
  EXPECT_THAT(pairs.ToArray(), ElementsAre(Pair("elm", 20)));
}

TEST(VersionedMap, ViewsRefuseWritesAndShowTheOwnersAtOnce) {
  VersionedMap<int, std::string> map;
  auto view = map.AsReadOnly();
  const ReadOnlyDictionary<int, std::string> dictionary = map;
  EXPECT_THAT([&] { view.Set(1, "one"); },
              ThrowsMessage<NotSupportedException>(StrEq("Write operations not supported.")));
  EXPECT_THROW(view.Remove(1), NotSupportedException);
  EXPECT_THROW(view[1], KeyNotFoundException);

  map.Set(1, "one");
  EXPECT_EQ(view[1], "one");
  EXPECT_EQ(dictionary.TryGetValue(1), "one");
  EXPECT_THAT(dictionary.Keys(), ElementsAre(1));

  auto walk = dictionary.begin();
  map.Set(1, "uno");
  EXPECT_THROW(++walk, InvalidOperationException);
}

TEST(VersionedSet, OnlyChangesOfMembershipMoveTheCounter) {
  ExpectSteps<VersionedSet<int>>({1, 2}, {{"member", [](auto& set) { set.Add(1); }, 0},
                                          {"newcomer", [](auto& set) { set.Add(3); }, 1},
                                          {"stranger", [](auto& set) { set.Remove(3); }, 0},
                                          {"same members", [](auto& set) { set.Set({2, 1, 2}); }, 0},
                                          {"fewer members", [](auto& set) { set.Set({1, 1}); }, 1},
                                          {"union with a part", [](auto& set) { set.UnionWith({1}); }, 0},
                                          {"except strangers", [](auto& set) { set.ExceptWith({5}); }, 0},
                                          {"except itself", [](auto& set) { set.ExceptWith(set); }, 1},
                                          {"within more", [](auto& set) { set.IntersectWith({1, 2, 3}); }, 0},
                                          {"within less", [](auto& set) { set.IntersectWith({2}); }, 1}});
}

TEST(VersionedSet, RelationsIgnoreRepetitions) {
  const VersionedSet<int> set{1, 2};
  EXPECT_TRUE(set.IsSubsetOf({2, 1, 1}));
  EXPECT_FALSE(set.IsProperSubsetOf({2, 1, 1}));
  EXPECT_TRUE(set.IsProperSubsetOf(VersionedSet<int>{1, 2, 3}));
  EXPECT_TRUE(set.IsProperSupersetOf({1, 1, 1}));
  EXPECT_FALSE(set.Overlaps({3}));
  EXPECT_THROW(set.AsReadOnly().Add(1), NotSupportedException);
}

TEST(ReadOnlyWrappers, ShowASharedContainerButCopyAnyOther) {
  const auto numbers = std::make_shared<std::vector<int>>();
  const auto members = std::make_shared<std::unordered_set<int>>();
  const ReadOnlyList<int> list(numbers);
  const ReadOnlyHashSet<int> shown(members);
  const ReadOnlyHashSet<int> copied(*members);
  numbers->push_back(7);
  members->insert(7);
  EXPECT_EQ(list.IndexOf(7), 0);
  EXPECT_THROW(list[1], OutOfRangeException);
  EXPECT_TRUE(shown.Contains(7));
  EXPECT_FALSE(copied.Contains(7));

  auto walk = list.begin();
  numbers->push_back(8);
  EXPECT_THROW(*walk, InvalidOperationException);
}

}  // namespace
