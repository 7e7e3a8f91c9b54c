/*
 * Checks the small components that connect text fields, buttons, canvas groups, colliders and data
 * to events. A test builds the component on a canvas or a spawned object, attaches named
 * listeners, and drives it by keys or direct calls. The `seen` list then shows what fired, how
 * often and in which order. Many expectations depend on whether a frame has run in between,
 * because several components react on the next frame and not within the call.
 */
#include "foundation/commands/command_executor.h"
#include "input/widgets/button_press_events.h"
#include "input/widgets/fade_canvas_group.h"
#include "input/widgets/rect_helpers.h"
#include "input/widgets/text_field_helpers.h"
#include "input/wiring/circuits.h"
#include "input/wiring/lifecycle_events.h"
#include "input/wiring/model_events.h"
#include "input_test.h"

namespace {

using namespace hfi::core::input;
using hfi::core::commands::Make;
using runtime::CanvasGroup;
using testing::ElementsAre, testing::IsEmpty;

class WiringTest : public InputTest {
 protected:
  // Works for events of any signature, since the listener takes no arguments and records just the
  // name. The canvas owns the listener, so it does not depend on the object under test.
  template <class... Arguments>
  void Note(Event<Arguments...>& event, std::string name) {
    event.AddListener(&canvas, [this, name] { seen.push_back(name); });
  }
};

TEST_F(WiringTest, EnterSubmitsAndClearsButLeavingTheFieldDoesNot) {
  auto& plain = AddField(canvas, "Plain", {0, 0, 200, 40});
  auto& rich = AddField<runtime::RichInputField>(canvas, "Rich", {0, 100, 200, 40});
  auto& submit = plain.sceneObject().AddComponent<SubmitOnEnter>();
  // Reads the field inside the listener, which shows that the text is cleared after the event, not
  // before.
  submit.SubmitAction.AddListener(&plain, [&] { seen.push_back(plain.Text()); });
  auto& richSubmit = rich.sceneObject().AddComponent<RichTextSubmitOnEnter>();
  richSubmit.clearText = false;
  Note(richSubmit.SubmitAction, "rich");

  Click(plain);
  Type("hello");
  // Moves the focus away without Enter, so "hello" must stay in the first field unsent until the
  // Return further down.
  Click(rich);
  Type("kept");
  Press(KeyCode::KeypadEnter);
  Click(plain);
  Press(KeyCode::Return);
  EXPECT_THAT(TakeSeen(), ElementsAre("rich", "hello"));
  EXPECT_EQ(plain.Text(), "");
  EXPECT_EQ(rich.Text(), "kept");
}

TEST_F(WiringTest, AFieldThatStaysAfterEnterTakesEditingKeysAsItTakesLetters) {
  auto& name = AddField(canvas, "Name", {0, 0, 200, 40});
  auto& submit = name.sceneObject().AddComponent<SubmitOnEnter>();
  submit.clearText = false;
  Note(submit.SubmitAction, "sent");

  Click(name);
  Type("Rook");
  Press(KeyCode::Return);
  ASSERT_FALSE(name.IsFocused());
  // The field has lost the focus, yet these keys resume the edit at the end of the text: Backspace
  // leaves "Roo", the arrow puts the caret before the last "o", and "x" gives "Roxo".
  Press(KeyCode::Backspace);
  Press(KeyCode::LeftArrow);
  Type("x");
  EXPECT_EQ(name.Text(), "Roxo");

  // Once the pointer has been used, Enter does not take the edit up again by itself.
  Click(name);
  Press(KeyCode::Return);
  // Selects the whole text, so "Kit" replaces "Roxo" and is not inserted into it.
  Press(KeyCode::LeftControl, KeyCode::A);
  Type("Kit");
  EXPECT_EQ(name.Text(), "Kit");
  EXPECT_THAT(TakeSeen(), ElementsAre("sent", "sent"));
}

TEST_F(WiringTest, EmptyingARichFieldPutsItsCaretBack) {
  auto& field = AddField<runtime::RichInputField>(canvas, "Rich", {0, 0, 200, 40});
  auto& caret = *runtime::RectTransform::Of(MakeRect(field.sceneObject(), "Rich Input Caret"));
  field.sceneObject().AddComponent<RichTextResetCaret>();
  RunFrames();

  caret.SetAnchoredPosition({-30, 0});
  // Text that is not empty leaves the caret where it was; only the emptying below resets it.
  field.SetText("long");
  EXPECT_EQ(caret.AnchoredPosition().x, -30);
  field.SetText("");
  EXPECT_EQ(caret.AnchoredPosition().x, 0);
}

TEST_F(WiringTest, AButtonPressIsReportedOnceAndOnlyWhileEnabled) {
  auto& raw = Spawn<EventOnButtonPress>();
  auto& global = Spawn<EventOnGlobalButtonPress>();
  Note(raw.OnPress, "released");
  Note(global.OnPress, "action");
  PickUpPad();
  // Runs a frame after the switch, so that the components have taken notice before the next key.
  const auto enable = [&](bool enabled) {
    raw.SetEnabled(enabled);
    global.SetEnabled(enabled);
    RunFrames();
  };

  enable(false);
  Press(KeyCode::Return);
  EXPECT_THAT(TakeSeen(), IsEmpty());
  enable(true);
  for (int round = 0; round < 2; ++round) {
    Press(KeyCode::Return);
    // Both report the same key once per round, but their order relative to each other is left
    // open.
    EXPECT_THAT(TakeSeen(), testing::UnorderedElementsAre("action", "released"));
  }

  // With the global one off, silence can only come from the raw one. It is enabled and its action
  // matches the arrow key, but a text field has the focus.
  global.SetEnabled(false);
  Click(AddField(canvas, "Name", {0, 0, 200, 40}));
  raw.ActionName = "Horizontal";
  Press(KeyCode::RightArrow);
  EXPECT_THAT(TakeSeen(), IsEmpty());
}

TEST_F(WiringTest, AFadeFollowsScaledTimeAndSurvivesItsGroup) {
  auto& group = MakeRect(canvas, "Panel").AddComponent<CanvasGroup>();
  const auto fade = Make<FadeCanvasGroup>(group, FadeCanvasGroup::FadeTypes::OpaqueToTransparent, 1.0F);
  Start(fade);
  RunSeconds(0.25);
  Time::SetTimeScale(0);
  // Thirty frames at time scale 0 must not move the fade beyond the quarter already done, so alpha
  // stays near 0.75.
  RunFrames(30);
  EXPECT_NEAR(group.Alpha(), 0.75F, 0.04F);

  // Time has to run again, or the fade would have no way to reach its end. It must then complete
  // even though its group is gone.
  Time::SetTimeScale(1);
  DestroyImmediate(group);
  EXPECT_TRUE(RunUntil([&] { return fade->Completed(); }));
}

TEST_F(WiringTest, ARecycledGroupIsInteractableForOneFrameAtMost) {
  SceneObject& panel = MakeRect(canvas, "Panel");
  auto& group = panel.AddComponent<CanvasGroup>();
  auto& recycler = panel.AddComponent<RecycleCanvasGroupNonInteractable>();
  // The group is interactable already, so there is nothing to restore and it must not end up
  // switched off.
  recycler.Event_ResetGroupForNonInteractable();
  RunFrames();
  EXPECT_TRUE(group.Interactable());

  group.SetInteractable(false);
  recycler.Event_ResetGroupForNonInteractable();
  // The second call finds the group switched on by the first. Taking that for the original state
  // would leave it interactable for good.
  recycler.Event_ResetGroupForNonInteractable();
  EXPECT_TRUE(group.Interactable());
  RunFrames();
  EXPECT_FALSE(group.Interactable());

  recycler.Event_ResetGroupForNonInteractable();
  // Deactivating the panel cuts the wait short, so the original state must return at once, without
  // another frame.
  panel.SetActive(false);
  EXPECT_FALSE(group.Interactable());
}

TEST_F(WiringTest, AColliderFollowsItsRectangle) {
  SceneObject& panel = MakeRect(canvas, "Panel");
  // The depth of 7 is the collider's own; the rectangle has none to give, so the sync must keep
  // it.
  const auto& collider = panel.AddComponent<runtime::BoxCollider>(Vector3(1, 1, 7));
  panel.AddComponent<RectTransformBoxColliderSync>().rectTransform().Pin({0, 0}, {60, 20});
  RunFrames();
  EXPECT_EQ(collider.size, Vector3(60, 20, 7));
  // The rectangle is pinned by its lower left corner, which puts the centre half its size away, at
  // 30 and 10.
  EXPECT_EQ(collider.center, Vector3(30, 10, 0));
}

TEST_F(WiringTest, ACircuitFiresOnceAtTheEndOfTheFrame) {
  SpawnService<hfi::core::commands::CommandExecutor>();
  auto& invert = Spawn<InvertBool>();
  auto& split = Spawn<BoolEvents>();
  auto& trigger = Spawn<TriggerIfTrueOrFalse>();
  auto& later = Spawn<EventAtEndOfFrameCircuit>();
  invert.Output_InverseValue.Bind(split, &BoolEvents::Input_BoolValue);
  // The event carries no value of its own here, so the trigger is bound with a fixed true.
  split.Output_OnInputFalse.Bind(trigger, &TriggerIfTrueOrFalse::Event_AttemptTrigger, true);
  trigger.onTrigger.Bind(later, &EventAtEndOfFrameCircuit::Input_BeginEndOfFrameWait);
  Note(later.Output_OnEndOfFrame, "end");

  // False becomes true in the inverter and leaves by the other output, so the trigger is not
  // reached and nothing is noted.
  invert.Input_BoolValue(false);
  RunFrames();
  for (int call = 0; call < 3; ++call) {
    // True becomes false and passes through the whole chain, three times before a frame runs. The
    // last component must merge the calls into one event.
    invert.Input_BoolValue(true);
  }
  EXPECT_THAT(TakeSeen(), IsEmpty());
  RunFrames();
  EXPECT_THAT(TakeSeen(), ElementsAre("end"));
}

TEST_F(WiringTest, HooksAndModelsBecomeEvents) {
  SceneObject& list = MakeRect(canvas, "List");
  // The listeners must be attached before the hooks run. Were the components to wake as they are
  // added, "awake" and "enable" would fire before anyone listened.
  Assemble([&] {
    Note(list.AddComponent<EventsOnAwake>().OnAwakeEvent, "awake");
    Note(list.AddComponent<EventsOnEnable>().OnEnableEvent, "enable");
    Note(list.AddComponent<EventsOnStart>().OnStartEvent, "start");
    Note(list.AddComponent<EventsOnDisable>().OnDisableEvent, "disable");
    Note(list.AddComponent<EventsOnDestroy>().OnDestroyEvent, "destroy");
  });
  auto& watcher = list.AddComponent<EventsForVersionedParentTransformChange>();
  watcher.versionedTransform = list.AddComponent<VersionedParentTransform>();
  Note(watcher.onVersionChanged, "changed");
  auto& relay = list.AddComponent<DataCompositionEvents>();
  const auto data = hfi::core::data::composition::DataComposition::Create();
  list.AddComponent<SubscriptionProvider>().SetData(data);
  relay.dataCompositionEvents.AddListener(&list,
                                          [&](const auto& sent) { seen.push_back(sent ? "data" : "null"); });

  // Fired before the first frame, when the relay does not hold the data yet, so it sends null
  // although the provider has been given some. The same call after two frames sends the data.
  relay.Event_FireEvent();
  RunFrames(2);
  relay.Event_FireEvent();
  // Adding a child raises the version, which the watcher reports once the frames run.
  list.CreateChild("Row");
  RunFrames(2);
  DestroyImmediate(list);
  EXPECT_THAT(TakeSeen(),
              ElementsAre("awake", "enable", "null", "start", "data", "changed", "disable", "destroy"));
}

TEST_F(WiringTest, PagingIsReportedAtFirstAndThenOnChanges) {
  struct ThreePages : Component, IPaginatedDisplay {
    // The page number serves as the version, so each step makes the watcher look again.
    std::uint64_t Version() const override { return page; }
    bool CanDecrementDisplay() const override { return page > 1; }
    bool CanIncrementDisplay() const override { return page < 3; }
    void Event_DecrementDisplay() override { --page; }
    void Event_IncrementDisplay() override { ++page; }
    std::uint64_t page = 1;
  };
  auto& pages = Spawn<ThreePages>();
  auto& events = pages.sceneObject().AddComponent<EventsForCanPageDisplay>();
  events.onCanDecrement.AddListener(&pages, [this](bool can) { seen.push_back(can ? "back" : "no back"); });
  events.onCanIncrement.AddListener(&pages, [this](bool can) { seen.push_back(can ? "on" : "no on"); });

  // Page 1 reports both answers, "no back" and "on". Page 2 changes only the first, to "back", and
  // page 3 only the second, to "no on". The increment after the third frame goes unreported
  // because no frame follows.
  for (int page = 1; page <= 3; ++page) {
    RunFrames();
    pages.Event_IncrementDisplay();
  }
  EXPECT_THAT(TakeSeen(), ElementsAre("no back", "on", "back", "no on"));
}

}  // namespace
