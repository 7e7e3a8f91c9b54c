/*
 * Checks how events travel from a producer to its listeners: in which order handlers run, which
 * registrations count as equal, and what happens when handlers change the registrations, fail or
 * outlive nobody. Listeners are added for a producer and an event class, and a dispatch then calls
 * the matching ones at once. Handlers note their names in a shared static list, which a test takes
 * and empties after dispatching, so its expectations cover just the events since the last take.
 */
#include "engine/events/bubble_event.h"
#include "engine/events/event_extensions.h"
#include "engine/notifications/game_notification.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::events;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Rolled : HFIEvent {};
struct RolledSix : Rolled {};
struct Clicked : BubbleEvent {};

struct Heard {
  std::vector<std::string> names;
};

/// Notes its name for every event, then does as told.
struct Ear : Object {
  explicit Ear(std::string name) : name(std::move(name)) {}

  void Note() { Static<Heard>().names.push_back(name); }
  void Hear(HFIEvent& event) {
    Note();
    if (then) then(event);
  }

  std::string name;
  // Runs after the name is noted, so a handler that throws or removes itself here still shows up
  // in the list.
  std::function<void(HFIEvent&)> then;
};

void NoteFreely() { Static<Heard>().names.emplace_back("free"); }

struct EventsTest : RuntimeTest {
  // Leaves an empty list behind, so the next expectation starts afresh.
  static std::vector<std::string> TakeHeard() { return std::exchange(Static<Heard>().names, {}); }

  EventDispatcher& dispatcher = Spawn<EventDispatcher>();
  SceneObject& die = SceneObject::Create("Die");
  Ear a{"a"};
  Ear b{"b"};
  Ear c{"c"};
};

TEST_F(EventsTest, HandlersRunNewestFirstAndOwnClassBeforeBases) {
  AddListener<RolledSix>(die, &a, &Ear::Hear);
  AddListener<RolledSix>(die, &b, &Ear::Hear);
  AddListener<Rolled>(die, &c, &Ear::Hear);
  DispatchEvent(die, RolledSix());
  EXPECT_THAT(TakeHeard(), ElementsAre("b", "a", "c"));
  DispatchEvent(die, Rolled());
  DispatchEvent(dispatcher, RolledSix());
  // The lone c comes from the Rolled event, which does not reach handlers of the derived class.
  // The RolledSix has the dispatcher as its producer, where nothing listens.
  EXPECT_THAT(TakeHeard(), ElementsAre("c"));
}

TEST_F(EventsTest, EqualHandlersAreKeptOnceAndTheProducerGoesWithItsLast) {
  for (int round = 0; round < 2; ++round) {
    AddListener<Rolled>(die, &a, &Ear::Hear);
    AddListener<Rolled>(die, &a, &Ear::Note);
    AddListener<Rolled>(die, NoteFreely);
    // Two closures have no equality to go by, so both rounds leave a handler and b is heard twice;
    // the member functions and the free function are recognised as equal.
    AddListener<Rolled>(die, &b, [this] { b.Note(); });
  }
  DispatchEvent(die, Rolled());
  EXPECT_THAT(TakeHeard(), ElementsAre("b", "b", "free", "a", "a"));

  // This removes nothing: Note was added for Rolled, and a removal has to name the same event
  // class. That is why a is still heard below.
  RemoveListener<RolledSix>(die, &a, &Ear::Note);
  RemoveListener<Rolled>(die, &a, &Ear::Hear);
  RemoveListener<Rolled>(die, NoteFreely);
  RemoveListeners(die, &b);
  DispatchEvent(die, Rolled());
  EXPECT_THAT(TakeHeard(), ElementsAre("a"));
  RemoveListener<Rolled>(die, &a, &Ear::Note);
  EXPECT_EQ(dispatcher.Listeners().ProducerCount(), 0);
}

TEST_F(EventsTest, ChangesAndFailuresDuringADispatchDisturbNobodyElse) {
  Ear late("late");
  for (Ear* ear : {&a, &b, &c}) {
    AddListener<Rolled>(die, ear, &Ear::Hear);
  }
  // As the newest handler c runs first. Its removal of b takes effect within the same dispatch,
  // while late has to wait for the next one. The exception is logged and a still runs.
  c.then = [&](HFIEvent&) {
    RemoveListener<Rolled>(die, &b, &Ear::Hear);
    RemoveListener<Rolled>(die, &c, &Ear::Hear);
    AddListener<Rolled>(die, &late, &Ear::Hear);
    throw InvalidOperationException("deaf");
  };
  DispatchEvent(die, Rolled());
  EXPECT_THAT(TakeHeard(), ElementsAre("c", "a"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("deaf")));

  // Being newest, late runs before a and removes it along with the rest, so a is not heard.
  late.then = [&](HFIEvent&) { dispatcher.RemoveAllListeners(die); };
  DispatchEvent(die, Rolled());
  EXPECT_THAT(TakeHeard(), ElementsAre("late"));
}

TEST_F(EventsTest, ABubblingEventClimbsUntilStoppedAfterAllHandlersOfThatTransform) {
  SceneObject& face = die.CreateChild("Face");
  SceneObject& pip = face.CreateChild("Pip");
  AddListener<Clicked>(die.transform(), NoteFreely);
  AddListener<Clicked>(face.transform(), &a, &Ear::Hear);
  AddListener<Clicked>(face.transform(), &b, &Ear::Hear);
  AddListener<Clicked>(pip.transform(), &c, &Ear::Hear);
  DispatchEvent(pip.transform(), Clicked());
  EXPECT_THAT(TakeHeard(), ElementsAre("c", "b", "a", "free"));

  // The stop takes effect once the handlers of this transform are through: a, which is older than
  // b, still runs, but the event does not climb on to die.
  b.then = [](HFIEvent& event) { static_cast<Clicked&>(event).StopBubbling(); };
  Clicked click;
  // The event is passed as a variable so that its source can be read afterwards; it is the last
  // transform reached.
  DispatchEvent(pip.transform(), click);
  EXPECT_THAT(TakeHeard(), ElementsAre("c", "b", "a"));
  EXPECT_EQ(click.Source(), &face.transform());
  EXPECT_THAT([&] { click.SetSource(die); },
              ThrowsMessage<ArgumentException>("Source of BubbleEvent must be a transform."));
}

TEST_F(EventsTest, AnEventIsPassedOnAsACopyOfItsOwnClass) {
  AddListener<Rolled>(die, &a, &Ear::Hear);
  AddListener<RolledSix>(dispatcher, &b, &Ear::Hear);
  // The handler sees the event as an HFIEvent, yet b listens for RolledSix, so the copy must keep
  // the dynamic class. The original keeps die as its source, and a source can be set once.
  a.then = [&](HFIEvent& event) { DispatchEvent(dispatcher, event); };
  RolledSix six;
  DispatchEvent(die, six);
  EXPECT_THAT(TakeHeard(), ElementsAre("a", "b"));
  EXPECT_EQ(six.Source(), &die);
  EXPECT_THAT([&] { six.SetSource(die); },
              ThrowsMessage<InvalidOperationException>("Source is already set!"));
}

TEST_F(EventsTest, ANotificationAnnouncesItsActivationAndItsConsumptionOnceEach) {
  GameNotification notification(runtime::Guid(), "Title", "Text", GameNotification::NotificationType::Normal);
  AddListener<GameNotification::ConsumeEvent>(&notification, &a, &Ear::Hear);
  AddListener<GameNotification::ActivateEvent>(&notification, &b, &Ear::Hear);
  // Consuming does not need or cause an activation, and the repeated calls announce nothing.
  notification.Consume();
  notification.Consume();
  EXPECT_FALSE(notification.Activated());
  notification.Activate();
  notification.Activate();
  EXPECT_THAT(TakeHeard(), ElementsAre("a", "b"));
  EXPECT_TRUE(notification.Consumed());
}

TEST_F(EventsTest, TheSweepDropsDeadProducersAndWarnsOnceOfDeadListeners) {
  auto gone = std::make_unique<Ear>("gone");
  AddListener<Rolled>(die, gone.get(), &Ear::Hear);
  // The same object is now a listener of die and a producer for a, so its end leaves a dead entry
  // of both kinds.
  AddListener<Rolled>(*gone, &a, &Ear::Hear);
  gone.reset();
  DispatchEvent(die, Rolled());
  EXPECT_THAT(TakeHeard(), IsEmpty());

  dispatcher.Cleanup();
  dispatcher.Cleanup();
  // One line after two sweeps: the dead listener is warned about once, and the dead producer is
  // dropped without a word.
  EXPECT_THAT(log.Lines(), ElementsAre("Event listener (Ear) of type Rolled was not removed!"));
  EXPECT_EQ(dispatcher.Listeners().ProducerCount(), 0);
}

TEST_F(EventsTest, ListenersNeedADispatcherButNotOneThatHasWokenYet) {
  DestroyImmediate(dispatcher);
  // With no dispatcher in the scene this registration is dropped, not kept for a later one, so a
  // stays silent.
  AddListener<Rolled>(die, &a, &Ear::Hear);
  Assemble([&] {
    Spawn<EventDispatcher>();
    AddListener<Rolled>(die, &b, &Ear::Hear);
  });
  DispatchEvent(die, Rolled());
  EXPECT_THAT(TakeHeard(), ElementsAre("b"));
}

}  // namespace
