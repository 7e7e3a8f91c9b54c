/*
 * Checks how changes spread from marked objects to their observers, and a keyed store for local
 * data. Observers either register on an object or are queued directly, and an update pass then
 * wakes them. Managed and notified observers build on the same manager, tying these wake-ups to a
 * model or to another component. The manager has to exist before managed components are created.
 */
#include "data/propagation/local_data_manager.h"
#include "data/propagation/managed_data.h"
#include "data/propagation/notified_observer.h"
#include "support/runtime_test.h"

namespace {

using namespace amber;
using namespace boardgames::wicker;
using namespace boardgames::wicker::data;
using namespace testing;

// Writes its letter before running its hook, so a wake-up is recorded even when the hook throws.
struct Probe : Object, IAmDirty {
  Probe(std::string& order, char name) : order(order), name(name) {}
  void DirtyUpdate() override {
    order += name;
    then();
  }

  std::string& order;
  char name;
  std::function<void()> then = [] {};
};

class UpdateManagerTest : public RuntimeTest {
 protected:
  /// The observers woken by one pass.
  std::string pass() {
    // Taking the string out empties it, so each result shows a single pass.
    manager.LateRoutineUpdate();
    return std::exchange(order, {});
  }

  UpdateManager& manager = SpawnService<UpdateManager>();
  std::string order;
  Probe a{order, 'a'};
  Probe b{order, 'b'};
  Probe c{order, 'c'};
  Object first;
  Object second;
};

TEST_F(UpdateManagerTest, WakesEachObserverOnceAndRegisteredOnesBeforeQueuedOnes) {
  manager.UpdateMeWhenThisIsDirty(a, first);
  manager.UpdateMeWhenThisIsDirty(a, second);
  manager.MarkDirty(c);
  manager.MarkDirty(b);
  manager.MarkDirty(a);
  manager.MarkDirty(c);
  manager.Add(first);
  manager.Add(second);
  EXPECT_EQ(manager.GetStatistics(), "IAmDirty Objects:3\nObjects:2\nObservers:2\n");
  // The registered a comes first although it was queued third, and it runs once despite two
  // changed objects. Then c and b follow in the order they were first marked; marking c again
  // changes nothing.
  EXPECT_EQ(pass(), "acb");

  manager.DontUpdateMeWhenThisIsDirty(a, first);
  manager.Add(first);
  EXPECT_EQ(pass(), "");
  EXPECT_EQ(manager.OutputDirtyObservers(), "object:runtime.Object\nObserver 0:   \n");
}

TEST_F(UpdateManagerTest, RequestsDuringAPassReachOnlyThoseThatHaveNotRun) {
  manager.UpdateMeWhenThisIsDirty(a, first);
  manager.UpdateMeWhenThisIsDirty(c, first);
  a.then = [&] { manager.MarkDirty(b); };
  b.then = [&] { manager.Add(first); };
  // By now a has already run, so this request is dropped rather than kept for the next pass, which
  // stays empty. The requests for b and c still take effect because neither had run yet.
  c.then = [&] { manager.MarkDirty(a); };
  manager.MarkDirty(a);
  EXPECT_EQ(pass(), "abc");
  EXPECT_EQ(pass(), "");
}

TEST_F(UpdateManagerTest, ChainsGoDepthFirstAndSurviveCycles) {
  manager.UpdateMeWhenThisIsDirty(a, first, ChainObserver::Yes);
  manager.UpdateMeWhenThisIsDirty(c, first);
  manager.UpdateMeWhenThisIsDirty(b, a, ChainObserver::Yes);
  manager.UpdateMeWhenThisIsDirty(a, b, ChainObserver::Yes);
  manager.Add(first);
  // The change passes from a to its own observer b before c, the second observer of first, gets
  // its turn. The link from b back to a closes a cycle, which ends there because a has already
  // run.
  EXPECT_EQ(pass(), "abc");
}

TEST_F(UpdateManagerTest, TheWalkGoesOnPastObserversThatLeaveThrowOrDie) {
  auto doomed = std::make_unique<Probe>(order, 'x');
  // Destroys an observer that is still waiting in the queue, so the walk must not touch it
  // afterwards.
  a.then = [&] { manager.RemoveDirty(a), doomed.reset(); };
  b.then = [] { throw InvalidOperationException("cannot draw"); };
  for (Probe* probe : {&c, &a, doomed.get(), &b}) {
    manager.MarkDirty(*probe);
  }
  // Removing and marking again moves c from the front to the end of the queue, hence "abc".
  manager.RemoveDirty(c);
  manager.MarkDirty(c);
  EXPECT_EQ(pass(), "abc");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot draw")));
}

struct Tally : ManagedDataComponent {};

struct TallyView : ManagedDataObserver<Tally> {
  void dirtyUpdate() override { calls += "draw "; }
  void cleanup() override { calls += "cleanup "; }
  std::string calls;
};

TEST_F(UpdateManagerTest, AManagedObserverFollowsItsModelWhileEnabled) {
  auto& provider = Spawn<ManagedDataProvider>();
  auto& view = provider.sceneObject().CreateChild("View").AddComponent<TallyView>();
  const auto frameCalls = [&] {
    RunFrames(2);
    return std::exchange(view.calls, {});
  };
  const auto tally = std::make_shared<Tally>();
  provider.SetData(DataComposition::Create(tally));
  EXPECT_EQ(frameCalls(), "draw ");

  // The shallow clone leads to the same Tally, so there is nothing new to draw.
  provider.SetData(provider.Data()->ShallowClone());
  EXPECT_EQ(frameCalls(), "");

  tally->MarkDirty();
  tally->MarkDirty();
  EXPECT_EQ(frameCalls(), "draw ");

  view.SetEnabled(false);
  EXPECT_EQ(frameCalls(), "cleanup ");
  tally->MarkDirty();
  EXPECT_EQ(frameCalls(), "");

  // Enabling draws once without a new mark, which makes up for the change missed while disabled.
  view.SetEnabled(true);
  EXPECT_EQ(frameCalls(), "draw ");

  // Without a manager, marking an existing component does not throw, but constructing a new one
  // does.
  DestroyImmediate(manager.sceneObject());
  EXPECT_NO_THROW(tally->MarkDirty());
  EXPECT_THROW(Tally(), InvalidOperationException);
}

TEST_F(UpdateManagerTest, ANotifiedObserverUpdatesAtStartAndWithItsNotifier) {
  struct Bell : Component {};
  struct Listener : NotifiedObserver<Bell> {
    void start() override {}
    void dirtyUpdate() override { ++updates; }
    int updates = 0;
  };
  const Bell& bell = SpawnService<Bell>();
  auto& always = Spawn<Listener>();
  auto& whileEnabled = Spawn<Listener>();
  whileEnabled.updateWhenDisabled = false;
  // Registers a on the listener itself: a wakes because the listener's own first update marks it
  // as changed.
  manager.UpdateMeWhenThisIsDirty(a, always);
  RunFrames();
  EXPECT_EQ(order, "a");

  always.SetEnabled(false);
  whileEnabled.SetEnabled(false);
  manager.Add(bell);
  RunFrames();
  // Both updated once at the start. The bell then reaches always even though it is disabled,
  // because only whileEnabled has cleared updateWhenDisabled.
  EXPECT_EQ(always.updates, 2);
  EXPECT_EQ(whileEnabled.updates, 1);
}

TEST(LocalDataManager, KeepsTheLastItemOfEachKey) {
  struct Hint : LocalData<int> {
    int GetKey() const override { return 7; }
  };
  const std::vector hints{std::make_shared<Hint>(), std::make_shared<Hint>()};
  LocalDataManager<int, std::shared_ptr<Hint>> manager;
  manager.Ingest(hints);
  // The selector replaces GetKey, so the same hints are also stored under 8.
  manager.Ingest(hints, [](const auto&) { return 8; });
  EXPECT_EQ(manager.Get(7), hints[1]);
  // Removal goes by the item's own key: passing hints[0] removes hints[1], which had replaced it
  // under 7. The entry under 8 stays.
  EXPECT_TRUE(manager.Remove(hints[0]));
  EXPECT_EQ(manager.Get(7), nullptr);
  EXPECT_EQ(manager.Get(8), hints[1]);
}

}  // namespace
