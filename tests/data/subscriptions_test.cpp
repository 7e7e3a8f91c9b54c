/*
 * Checks how subscribers and views redraw when their model changes. A provider hands a composition
 * to the rows beneath it, and each row draws the model it finds there. New data redraws at once,
 * while changes within a model are gathered until a frame runs. Views are given their model
 * directly instead.
 */
#include "data/composition/lookups.h"
#include "data/subscriptions/map_provider.h"
#include "data/subscriptions/subscriber.h"
#include "data/subscriptions/versioned_view.h"
#include "support/runtime_test.h"

using namespace hfi::core::data::composition;
using namespace testing;

struct NameRow : VersionedSubscriber<NameLookup> {
  void dirtyUpdate() override {
    // Throws before anything is recorded, so a failed draw leaves no trace in the list.
    if (fails) throw InvalidOperationException("cannot draw");
    drawn->push_back(Model()->Name());
  }
  void onDestroy() override { ++*destroyCalls; }

  // Not carried over when the row is instantiated: a clone starts with an empty list.
  Transient<std::vector<std::string>> drawn;
  // Shared ownership lets the test read the count after the row is destroyed.
  std::shared_ptr<int> destroyCalls = std::make_shared<int>();
  bool fails = false;
};

struct Prices : hfi::core::data::providers::MapProvider<std::string, int> {};

namespace {

template <class T>
struct CountingView : VersionedView<T> {
  void dirtyUpdate() override { ++draws; }
  int draws = 0;
};

class SubscriptionTest : public RuntimeTest {
 protected:
  NameRow& addRow() { return provider.sceneObject().CreateChild("Row").AddComponent<NameRow>(); }
  static std::shared_ptr<DataComposition> named(const char* name) {
    return DataComposition::Create(std::make_shared<BasicName>(name));
  }

  SubscriptionProvider& provider = Spawn<SubscriptionProvider>();
};

TEST_F(SubscriptionTest, DrawsAtStartThenOnceForEachFrameWithChanges) {
  NameRow& row = addRow();
  provider.SetData(named("Oak"));
  RunFrames(3);
  EXPECT_THAT(*row.drawn, ElementsAre("Oak"));

  // Three renames fall between two frames, so only the last one, Yew, is drawn.
  for (const char* name : {"Ash", "Elm", "Yew"}) {
    provider.Data()->GetOne<BasicName>()->SetName(name);
  }
  RunFrames(3);
  EXPECT_THAT(*row.drawn, ElementsAre("Oak", "Yew"));

  row.SetEnabled(false);
  RunFrames();
  EXPECT_THAT(*row.drawn, SizeIs(2));
  // Enabling redraws although the name has not changed.
  row.SetEnabled(true);
  RunFrames(2);
  EXPECT_THAT(*row.drawn, SizeIs(3));
}

TEST_F(SubscriptionTest, NewDataRedrawsAtOnceAndDataWithoutTheModelIsIgnored) {
  NameRow& failing = addRow();
  NameRow& row = addRow();
  RunFrames();
  failing.fails = true;

  // The failing row comes first, and its exception is logged without keeping the next row from
  // drawing. No frame runs after this point, so the draws happen inside SetData.
  provider.SetData(named("Oak"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot draw")));
  failing.fails = false;
  provider.SetData(provider.Data());
  provider.SetData(provider.Data()->ShallowClone());
  provider.SetData(DataComposition::Create());
  provider.SetData(nullptr);

  EXPECT_THAT(log.TakeErrors(), ElementsAre("SubscriptionProvider.Data set to null!"));
  // Of the four later calls just one causes a redraw. The empty composition and the null leave the
  // row with its previous model.
  EXPECT_THAT(*row.drawn, ElementsAre("Oak", "Oak"));
  EXPECT_EQ(row.Model()->Name(), "Oak");
}

TEST_F(SubscriptionTest, ALiveCloneBindsToItsOwnProvider) {
  NameRow& row = addRow();
  provider.SetData(named("Oak"));
  RunFrames();

  // The row is copied along with the provider. The copy must follow the inner provider and not the
  // outer one it now sits beneath.
  SubscriptionProvider& inner = Instantiate(provider, provider.sceneObject());
  inner.SetData(named("Elm"));
  RunFrames();
  EXPECT_THAT(*inner.GetComponentInChildren<NameRow>()->drawn, ElementsAre("Elm"));
  EXPECT_THAT(*row.drawn, ElementsAre("Oak"));
}

TEST_F(SubscriptionTest, ARowThatFailsEveryFrameHoldsUpNoneAfterIt) {
  struct Broken : Subscriber<NameLookup> {
    void update() override { throw InvalidOperationException("cannot tick"); }
  };
  // Added before the row, so its exception comes up ahead of the row's turn in each frame.
  provider.sceneObject().CreateChild("Broken").AddComponent<Broken>();
  NameRow& row = addRow();
  provider.SetData(named("Oak"));
  RunFrames();

  provider.Data()->GetOne<BasicName>()->SetName("Elm");
  RunFrames();
  EXPECT_THAT(*row.drawn, ElementsAre("Oak", "Elm"));
  EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("cannot tick")));
}

TEST_F(SubscriptionTest, ASubscriberNeedsAProvider) {
  SceneObject::Create("Bar").AddComponent<NameRow>();
  RunFrames();
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("Subscriber of type NameRow on Bar found no provider.")));
}

TEST_F(SubscriptionTest, HooksStayQuietOnceTheAppQuits) {
  NameRow& leaving = addRow();
  NameRow& quitting = addRow();
  // All three pointers now share one counter, so the final 1 is the sum over both rows: only
  // leaving ran its hook.
  const auto destroyCalls = quitting.destroyCalls = leaving.destroyCalls;
  RunFrames();
  quitting.HandleApplicationQuit();
  Destroy(leaving);
  Destroy(quitting);
  RunFrames(2);
  provider.SetData(named("Oak"));
  EXPECT_EQ(*destroyCalls, 1);
}

TEST_F(SubscriptionTest, AViewDrawsInItsFirstFrameAndCatchesUpWhenEnabled) {
  VersionedList<int> numbers;
  auto& view = Spawn<CountingView<ReadOnlyVersionedList<int>>>();
  view.SetModel(numbers.AsReadOnly());
  EXPECT_EQ(view.draws, 0);
  RunFrames(2);
  // Setting the same model again does not redraw.
  view.SetModel(numbers.AsReadOnly());
  RunFrames();
  EXPECT_EQ(view.draws, 1);

  view.SetEnabled(false);
  numbers.Add(1);
  view.SetEnabled(true);
  // The list changed while the view was disabled, and the missed draw happens within SetEnabled,
  // before another frame runs.
  EXPECT_EQ(view.draws, 2);
}

TEST_F(SubscriptionTest, AMapProviderIsFilledOnceAndItsViewOutlivesIt) {
  Prices& prices = SpawnService<Prices>();
  auto& view = Spawn<CountingView<Prices>>();
  // A view can be bound before the provider is filled; reading the entries that early throws.
  view.SetModel(DataProvider::Get<Prices>());
  EXPECT_THAT([&] { prices.All(); },
              ThrowsMessage<InvalidOperationException>(StrEq("Prices:Prices not initialized.")));
  RunFrames();

  prices.Initialize({{"dice", 3}});
  EXPECT_THAT([&] { prices.Initialize({}); },
              ThrowsMessage<InvalidOperationException>(StrEq("Prices:Prices already initialized.")));
  const auto all = prices.All();
  RunFrames();
  Destroy(prices);
  RunFrames(2);
  // One draw comes from the first frame and one from the filling. Destroying the provider adds
  // none, and the entries fetched earlier remain readable.
  EXPECT_EQ(view.draws, 2);
  EXPECT_EQ(all["dice"], 3);
}

}  // namespace
