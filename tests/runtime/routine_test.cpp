/*
 * Runs routines under the test clock and checks when they go on, fail or are released. The helper
 * routines leave notes stamped with the frame number, so comparing `notes` pins both the order and
 * the frame of events. Start runs a routine at once up to its first unfinished wait; later steps
 * come from RunFrames or RunSeconds.
 */
#include "support/runtime_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RoutineTest : public RuntimeTest {
 protected:
  void Note(const std::string& what) { notes.push_back(fmt::format("{}@{}", what, Time::FrameCount())); }

  Routine NoteAfter(Yield wait, std::string what) {
    co_yield wait;
    Note(what);
  }

  Routine Guarded(Yield wait) {
    // Made before the wait, so it notes the release both when the routine ends and when it is
    // stopped while waiting; "resumed" appears only in the first case.
    const ScopeExit guard([this] { Note("released"); });
    co_yield wait;
    Note("resumed");
  }

  // Waits one frame first, so that a handle returned by Start is already assigned when `action`
  // uses it. "went on" shows that the step ran to its end, and "resumed" would show that the
  // routine outlived it.
  Routine Do(std::function<void()> action) {
    co_yield NextFrame();
    const ScopeExit guard([this] { Note("released"); });
    action();
    Note("went on");
    co_yield NextFrame();
    Note("resumed");
  }

  static Routine Fail() {
    co_yield NextFrame();
    throw InvalidOperationException("broken");
  }

  Routine Catching(Routine child) {
    try {
      // StepThrough raises the child's exception here, inside the try; a child yielded directly
      // has it logged instead.
      co_yield StepThrough(child);
    } catch (const InvalidOperationException&) {
      Note("caught");
    }
  }

  std::vector<std::string> notes;
};

TEST_F(RoutineTest, ChildrenCostNoFrameOfTheirOwn) {
  Start(NoteAfter(WaitFrames(0), "instant"));
  Start(NoteAfter(WaitFrames(2), "child"));
  Start(NoteAfter(Start(WaitFrames(3)), "handle"));
  Start(NoteAfter(Routine(), "nothing"));
  RunFrames(4);
  EXPECT_THAT(notes, ElementsAre("instant@0", "nothing@1", "child@2", "handle@3"));
}

// At half speed one scaled second takes two real ones, which is 120 frames at the 60 a second
// these tests run at.
TEST_F(RoutineTest, OnlyScaledWaitsFollowTheTimeScale) {
  Time::SetTimeScale(0.5F);
  Start(NoteAfter(WaitForSeconds(1), "scaled"));
  Start(NoteAfter(WaitForSecondsRealtime(1), "real"));
  RunSeconds(3);
  EXPECT_THAT(notes, ElementsAre("real@60", "scaled@120"));
}

TEST_F(RoutineTest, ATimedWaitEndsWithItsConditionOrAfterItsRealTime) {
  Time::SetTimeScale(0.5F);
  bool holds = true;
  Start(NoteAfter(WaitWhile([] { return false; }, 1), "over"));
  Start(NoteAfter(WaitWhile([&] { return holds; }, 1), "timed out"));
  Start(NoteAfter(WaitWhile([&] { return holds; }, 9), "released"));
  RunSeconds(2);
  holds = false;
  RunFrames();
  EXPECT_THAT(notes, ElementsAre("over@0", "timed out@60", "released@121"));
}

TEST_F(RoutineTest, AYieldedChildsFailureIsLoggedButASteppedOnesIsThrown) {
  Start(NoteAfter(Fail(), "parent"));
  Start(Catching(Fail()));
  RunFrames();
  EXPECT_THAT(notes, ElementsAre("parent@1", "caught@1"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(RoutineTest, StoppingReleasesGuardsAndWaitersEvenWhileTheRoutineIsHeld) {
  // Keeps hold of the routine, so the guards must be released by Stop and not by the last copy
  // going away.
  const Routine held = Catching(Guarded(Guarded(WaitForSeconds(9))));
  const RoutineHandle handle = Start(held);
  Start(NoteAfter(handle, "waiter"));

  handle.Stop();
  EXPECT_THAT(notes, ElementsAre("released@0", "released@0"));
  RunFrames();
  EXPECT_EQ(notes.back(), "waiter@1");
}

TEST_F(RoutineTest, ARoutineFinishesTheStepInWhichItStopsItselfOrDestroysItsOwner) {
  RoutineHandle self;
  self = Start(Do([&] { self.Stop(); }));
  auto& owner = Spawn<Component>();
  owner.StartRoutine(Do([&] { DestroyImmediate(owner.sceneObject()); }));
  RunFrames(3);
  EXPECT_THAT(notes, ElementsAre("went on@1", "released@1", "went on@1", "released@1"));
}

TEST_F(RoutineTest, RoutinesSurviveDisablingButNotDeactivation) {
  auto& owner = Spawn<Component>();
  const RoutineHandle handle = owner.StartRoutine(WaitFrames(9));
  owner.SetEnabled(false);
  EXPECT_TRUE(handle.IsRunning());
  owner.sceneObject().SetActive(false);
  EXPECT_FALSE(handle.IsRunning());

  EXPECT_FALSE(owner.StartRoutine(WaitFrames(9)).IsRunning());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("inactive")));
}

struct Poller : Component {
  Routine Poll() {
    // Reaches `ready` through `this`, so the routine has to be unwound while the component still
    // exists.
    const ScopeExit guard([this] { ready->push_back(0); });
    co_yield WaitUntil([this] { return !ready->empty(); });
  }
  std::shared_ptr<std::vector<int>> ready = std::make_shared<std::vector<int>>();
};

TEST_F(RoutineTest, AMemberRoutineEndsWithItsObjectWhoeverRunsIt) {
  auto& poller = Spawn<Poller>();
  const auto ready = poller.ready;
  // Poll runs here under the test's own Start and not under the poller, yet destroying the poller
  // must end it. The caller goes on one frame later.
  Start(NoteAfter(Catching(poller.Poll()), "caller"));

  Destroy(poller);
  RunFrames();
  EXPECT_THAT(*ready, ElementsAre(0));
  EXPECT_THAT(notes, IsEmpty());
  RunFrames();
  EXPECT_THAT(notes, ElementsAre("caller@2"));
}

}  // namespace
