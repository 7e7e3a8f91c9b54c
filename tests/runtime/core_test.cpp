/*
 * Covers the basic parts of the runtime: events, type information, the ordered map, work handed to
 * the main thread, rotations and picture revisions. Most cases concern what happens when something
 * changes while it is in use, such as an event destroyed by its own listener. RunFrames and
 * Restart carry out what waits for a frame or lasts until the runtime ends.
 */
#include "runtime/core/frame.h"
#include "runtime/core/main_thread.h"
#include "support/runtime_test.h"

namespace shelf::games {
struct IPlayable {
  virtual ~IPlayable() = default;
};
struct Box : Object {};
// A template with two bases: the short name must leave out the argument, and IsA must also find
// the base that Base() does not give.
template <class T>
struct Expansion : Box, IPlayable {};
}  // namespace shelf::games

namespace {

using testing::ElementsAre;
using testing::Pair;
using CoreTest = RuntimeTest;

struct Ear : Object {
  void Hear(int value) { heard.push_back(value); }
  // Takes no argument though the event has one, and leaves a 0 as its mark.
  void Twitch() { heard.push_back(0); }
  std::vector<int> heard;
};

TEST_F(CoreTest, ListenersAreRemovedByMemberOrDeathAndBoundOnesSurviveRemoveAll) {
  Event<int> event;
  Ear ear;
  auto shortLived = std::make_unique<Ear>();
  event.AddListener(shortLived.get(), &Ear::Hear);
  event.AddListener(&ear, &Ear::Hear);
  event.AddListener(&ear, &Ear::Twitch);
  // The bound 99 takes the place of the event's own argument.
  event.Bind(ear, &Ear::Hear, 99);
  // Dies without having been removed, so the event has to notice by itself.
  shortLived.reset();

  event.RemoveListener(&ear, &Ear::Twitch);
  event.Invoke(1);
  event.RemoveAllListeners();
  event.Invoke(2);
  // The first call brings 1 and the bound 99. After RemoveAllListeners just the bound listener is
  // left, which brings the second 99.
  EXPECT_THAT(ear.heard, ElementsAre(1, 99, 99));
}

TEST_F(CoreTest, AListenerMayChangeOrDestroyItsEvent) {
  auto event = std::make_unique<Event<int>>();
  Ear ear;
  Subscription second;
  // Does three things at once during the call: drops the next listener, adds another and destroys
  // the event. The call still has to reach the remaining listener, without the dropped one (-1) or
  // the added one (0).
  const Subscription first = event->Subscribe([&] {
    second.Reset();
    event->AddListener(&ear, &Ear::Twitch);
    event.reset();
  });
  second = event->Subscribe([&] { ear.Hear(-1); });
  event->AddListener(&ear, &Ear::Hear);

  event->Invoke(5);
  EXPECT_THAT(ear.heard, ElementsAre(5));
}

TEST_F(CoreTest, TypesKnowTheirNamesAndBasesAndRegisteredOnesCanBeMade) {
  using namespace shelf::games;
  const TypeInfo& type = TypeOf<Expansion<std::string>>();
  EXPECT_EQ(type.ShortName(), "Expansion");
  EXPECT_EQ(type.Base()->FullName(), "shelf.games.Box");
  EXPECT_TRUE(type.IsA(TypeOf<IPlayable>()));
  EXPECT_FALSE(TypeOf<Box>().IsA(type));

  runtime::RegisterType<Box>();
  const auto made = CreateInstance(TypeOf<Box>());
  EXPECT_EQ(TypeOf(*made.get()), TypeOf<Box>());
  // Registrations end with the runtime, so afterwards the type can no longer be made.
  Restart();
  EXPECT_EQ(CreateInstance(TypeOf<Box>()), nullptr);
}

TEST_F(CoreTest, AnOrderedMapKeepsInsertionOrderThroughCopies) {
  OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
  // A new value keeps the old place, whereas erasing a key and adding it again moves it to the
  // end.
  map["c"] = 4;
  map.erase("a");
  map["a"] = 5;
  const auto copy = map;
  // Emptying the original shows that the copy has entries and a lookup of its own.
  map.clear();
  EXPECT_THAT(copy, ElementsAre(Pair("c", 4), Pair("b", 3), Pair("a", 5)));
  EXPECT_EQ(copy.at("b"), 3);
}

TEST_F(CoreTest, WorkFromAnotherThreadRunsInTheNextFrame) {
  std::vector<bool> onMain;
  const auto work = [&] { onMain.push_back(runtime::MainThread::IsCurrent()); };
  // The thread has ended before anything is checked, so an empty list means that the work was
  // queued and not run there.
  std::thread([&] { runtime::MainThread::Run(work); }).join();
  EXPECT_TRUE(onMain.empty());
  RunFrames();
  EXPECT_THAT(onMain, ElementsAre(true));
}

TEST_F(CoreTest, EulerAnglesSurviveTheRoundTrip) {
  // 300 has to come back as 300 and not as -60, although both describe the same turn.
  for (const Vector3& angles : {Vector3(10, 20, 30), Vector3(300, 170, 0), Vector3(90, 45, 0)}) {
    EXPECT_LT(glm::distance(runtime::ToEuler(runtime::FromEuler(angles)), angles), 0.05F);
  }
  // Looking straight up must still turn forward into up, though the direction then lies along the
  // up axis itself.
  EXPECT_TRUE(runtime::Approximately(runtime::LookRotation(runtime::kUp) * runtime::kForward, runtime::kUp));
}

// The window keeps to its resting rate through changes of small areas alone, such as a caret's blinks.
TEST_F(CoreTest, AChangeWithinAnAreaIsNotAChangeAnywhere) {
  using runtime::ChangedAnywhereSince, runtime::PictureRevision;
  std::uint64_t seen = PictureRevision();
  // As the window does when it draws, which forgets the areas that it has drawn.
  runtime::ChangedAreaSince(seen);
  runtime::InvalidatePictureWithin({10, 10, 4, 20});
  // The change counts as a new revision, so the area is drawn, but not as a change anywhere.
  EXPECT_NE(PictureRevision(), seen);
  EXPECT_FALSE(ChangedAnywhereSince(seen));

  seen = PictureRevision();
  runtime::InvalidatePicture();
  EXPECT_TRUE(ChangedAnywhereSince(seen));
  seen = PictureRevision();
  // An empty area may be anywhere.
  runtime::InvalidatePictureWithin({});
  EXPECT_TRUE(ChangedAnywhereSince(seen));
  // Measured from the current revision, nothing has changed, whatever happened before it.
  EXPECT_FALSE(ChangedAnywhereSince(PictureRevision()));
}

}  // namespace
