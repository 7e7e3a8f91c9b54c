/*
 * Drives the input contexts with a simulated pad, keys, mouse and touch, and checks what is
 * selected and which actions fire. OpenPanel builds a panel with two buttons and a context of its
 * own, and the manager's active context decides where the keys start and what they can reach.
 * Actions made by Noting and clicks on buttons leave notes in seen, which tests compare in order
 * or empty with TakeSeen. PickUpPad hands control to the pad and shows a selection if a context
 * offers one, while Hover gives it back to the mouse and hides the selection.
 */
#include "input/actions/input_filters.h"
#include "input/actions/input_functions.h"
#include "input/actions/keyboard_fields.h"
#include "input/context/context_creators.h"
#include "input/context/with_blocking_input_context.h"
#include "input/input_test.h"
#include "input/module/composite_input_module.h"
#include "input/module/input_events.h"
#include "input/navigation/selection_navigators.h"
#include "runtime/ui/canvas_group.h"

namespace hfi::core::input::context {
namespace {

using commands::Make;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// Reports locked at all times, so registering it is all a test needs to hold input back.
struct Lock : Component, compositeModule::inputLocks::ILockInputProcessing {
  bool IsInputLocked() const override { return true; }
};

Routine WaitThenThrow() {
  // The wait leaves time to look at the blocked state before the exception ends it.
  co_yield WaitFrames(10);
  throw InvalidOperationException("Broken transition");
}

struct ContextTest : InputTest {
  /// With the buttons "<name> 1" and, below it, "<name> 2".
  CreateInputContext& OpenPanel(const std::string& name, float x, int layer = 0) {
    // Panels opened at different x lie side by side on one canvas, so a direction key could cross
    // from one to the next if the context did not confine it.
    SceneObject& panel = MakeRect(canvas, name, {x, 0, 100, 200});
    Assemble([&] {
      AddButton(panel, name + " 1", {0, 100, 100, 40});
      AddButton(panel, name + " 2");
      auto& creator = panel.AddComponent<CreateHeirarchicalInputContext>();
      creator.layer = layer;
      // Every panel answers to the same Cancel with a note of its own, so seen tells which of them
      // got the key.
      creator.inputActions = {Noting("Cancel", "close " + name)};
    });
    // Gives the new context time to take hold, so that callers can check the selection right after
    // this returns.
    RunFrames(2);
    return *panel.GetComponent<CreateInputContext>();
  }

  InputAction Noting(std::string id, std::string note) {
    InputAction action(std::move(id));
    // The note is captured by copy, as the listener outlives this call.
    action.Action->AddListener(&canvas, [this, note] { seen.push_back(note); });
    return action;
  }

  // Both are bound once, while the fixture is constructed and after its InputTest base; they do
  // not follow a change of event system.
  InputContextManager& manager = GetOnEventSystem<InputContextManager>();
  GlobalInputDispatcher& globals = GetOnEventSystem<GlobalInputDispatcher>();
};

TEST_F(ContextTest, APanelConfinesTheSelectionAndGivesItBack) {
  OpenPanel("menu", 0);
  PickUpPad();
  Press(KeyCode::PadDown);
  CreateInputContext& dialog = OpenPanel("dialog", 200);
  // The menu lies to the left of the dialog, so this would leave the dialog if nothing confined
  // the selection. Selecting the menu's button directly must be refused as well.
  Press(KeyCode::PadLeft);
  EXPECT_EQ(Selected(), "dialog 1");
  EXPECT_FALSE(SelectIfAllowed(EventSystem::Current(), canvas.Find("menu/menu 1")));
  Press(KeyCode::PadEast);
  EXPECT_THAT(seen, ElementsAre("close dialog"));

  // The menu gets back the button it had, "menu 2", not its first one, and without a frame in
  // between.
  dialog.sceneObject().SetActive(false);
  EXPECT_EQ(Selected(), "menu 2");
}

TEST_F(ContextTest, ALowerLayerWaitsBeneathUntilItIsLifted) {
  PickUpPad();
  CreateInputContext& high = OpenPanel("high", 0, 5);
  CreateInputContext& low = OpenPanel("low", 200, 3);
  OpenPanel("lowest", 400, 1);
  // The other two opened later, but the layer counts before the order of opening.
  EXPECT_EQ(Selected(), "high 1");

  low.initialSelectionPriority = {low.sceneObject().Find("low 2")->GetComponent<Selectable>()};
  // With true the context is lifted over the highest one. That stands at 5, so the layer becomes 6
  // although 3 is passed in. The new starting button is taken up too.
  low.UpdateContextLayer(3, true);
  RunFrames(2);
  EXPECT_EQ(manager.ActiveContext()->Layer(), 6);
  EXPECT_EQ(Selected(), "low 2");
  // Removing a context that is not in front must leave the selection alone. Only when the front
  // one goes does the next layer down take over.
  high.SetEnabled(false);
  EXPECT_EQ(Selected(), "low 2");
  low.SetEnabled(false);
  EXPECT_EQ(Selected(), "lowest 1");
}

TEST_F(ContextTest, TheFirstTabBeginsWhereThePanelSaysAsThePadDoes) {
  CreateInputContext& panel = OpenPanel("panel", 0);
  panel.initialSelectionPriority = {panel.sceneObject().Find("panel 2")->GetComponent<Selectable>()};
  // The priority was set after the panel had opened, so the panel goes off and on to make its
  // context anew.
  panel.SetEnabled(false);
  panel.SetEnabled(true);
  RunFrames(2);
  EXPECT_EQ(Selected(), "");
  // With nothing selected yet, Tab goes to the panel's start instead of moving on from it; the
  // second Tab moves.
  Press(KeyCode::Tab);
  EXPECT_EQ(Selected(), "panel 2");
  Press(KeyCode::Tab);
  EXPECT_EQ(Selected(), "panel 1");
}

/// As the pad's confirm does: the first press only shows the selection, and the next one presses it.
TEST_F(ContextTest, EnterWithNothingSelectedBeginsWhereThePanelSaysAndPressesNothing) {
  CreateInputContext& panel = OpenPanel("panel", 0);
  panel.initialSelectionPriority = {panel.sceneObject().Find("panel 2")->GetComponent<Selectable>()};
  panel.SetEnabled(false);
  panel.SetEnabled(true);
  // The mouse has to move in each round to take over again: it goes to 600, then to 700.
  float x = 500;
  for (const KeyCode enter : {KeyCode::Return, KeyCode::KeypadEnter}) {
    // The mouse takes over again.
    Hover({x += 100, 500});
    EXPECT_EQ(Selected(), "");
    Press(enter);
    EXPECT_EQ(Selected(), "panel 2");
    EXPECT_THAT(TakeSeen(), IsEmpty());
    Press(enter);
    EXPECT_THAT(TakeSeen(), ElementsAre("panel 2"));
  }
}

/// Enter that went down in a field is no confirm with nothing selected, even when what it sent closed the
/// field's panel: what lies beneath starts as it will, and it takes a fresh Enter to show the selection
/// there.
TEST_F(ContextTest, EnterThatSentAFieldAndClosedItsPanelShowsNoSelectionBeneath) {
  OpenPanel("menu", 0);
  CreateInputContext& form = OpenPanel("form", 300, 1);
  auto& name = AddField(form.sceneObject(), "Name", {0, 150, 100, 40});
  // The panel closes while its own Return is still being handled, which is when that key could
  // slip through to the menu.
  name.onSubmit.AddListener(&canvas, [&form](const std::string&) { form.sceneObject().SetActive(false); });
  RunFrames(2);
  Click(name);
  Type("Rook");
  Press(KeyCode::Return);
  // Several frames pass so that a late effect of the same Return would show in the checks below.
  RunFrames(5);
  EXPECT_FALSE(form.sceneObject().ActiveSelf());
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(ModuleType(), "Pointer");

  Press(KeyCode::Return);
  EXPECT_EQ(Selected(), "menu 1");
  EXPECT_THAT(TakeSeen(), IsEmpty());
}

TEST_F(ContextTest, AControlMadeAfterItsPanelCanGoFirstWhereTheKeysStart) {
  CreateInputContext& panel = OpenPanel("panel", 0);
  panel.initialSelectionPriority = {panel.sceneObject().Find("panel 1")->GetComponent<Selectable>()};
  const Ref<SceneObject> later = panel.sceneObject().Find("panel 2");
  // From an object below the panel, and from one with no context on or above it, which changes nothing.
  StartKeysAt(*later, later->GetComponent<Selectable>());
  // Names "panel 1" on purpose: if this call had an effect, the pad would start there and not on
  // "panel 2".
  StartKeysAt(canvas, panel.sceneObject().Find("panel 1")->GetComponent<Selectable>());
  PickUpPad();
  EXPECT_EQ(Selected(), "panel 2");
}

/// Enter in a field is the keys in use, however the field was reached: what opens next starts on its button.
TEST_F(ContextTest, ADialogOpenedAfterTypingStartsOnItsButtonUnlessThePointerCameBack) {
  CreateInputContext& form = OpenPanel("form", 0);
  auto& name = AddField(form.sceneObject(), "Name", {0, 150, 100, 40});
  // The field was added after the panel opened, and reopening makes it part of the context.
  form.SetEnabled(false);
  form.SetEnabled(true);
  RunFrames(2);
  // The field is reached with the pointer, and the Return below is what puts the keys in use.
  Click(name);
  Type("Nobody");
  Press(KeyCode::Return);
  RunFrames(5);
  CreateInputContext& error = OpenPanel("error", 300);
  EXPECT_EQ(Selected(), "error 1");
  Press(KeyCode::Return);
  EXPECT_THAT(TakeSeen(), ElementsAre("error 1"));

  error.sceneObject().SetActive(false);
  RunFrames(2);
  // The field gets the selection back and can be typed in without a click. The new letters join
  // the old text, hence "NobodyRook" at the end.
  EXPECT_EQ(Selected(), "Name");
  Type("Rook");
  // This click brings the pointer back, so the next panel opens with nothing selected.
  Click(*form.sceneObject().Find("form 1"));
  OpenPanel("another", 300);
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(name.Text(), "NobodyRook");
}

TEST_F(ContextTest, AHierarchyOffersNewRowsButNothingBelowAMarker) {
  CreateInputContext& panel = OpenPanel("panel", 0);
  panel.SetEnabled(false);
  SceneObject& list = MakeRect(panel.sceneObject(), "list");
  list.AddComponent<VersionedParentTransform>();
  // On and off again within the same frame: the context must not turn up later for a panel that is
  // already off.
  panel.SetEnabled(true);
  panel.SetEnabled(false);
  RunFrames(2);
  EXPECT_FALSE(manager.ActiveContext());

  panel.SetEnabled(true);
  RunFrames(2);
  // The row is added while the context is active and has to be offered after one frame. The marker
  // sits on the row itself, which stays included; only what lies below it is cut off.
  auto& row = AddButton(list, "row");
  row.sceneObject().AddComponent<TerminateHeirarchicalContextTree>();
  auto& inner = AddButton(row.sceneObject(), "inner");
  RunFrames();
  EXPECT_TRUE(manager.ActiveContext()->Contains(row));
  EXPECT_FALSE(manager.ActiveContext()->Contains(inner));
}

TEST_F(ContextTest, MisuseThrows) {
  const InputContextPtr context = InputContext::GetBlockingInputContext();
  EXPECT_THROW(manager.AddContext(nullptr), ArgumentException);
  EXPECT_THROW(manager.RemoveContext(context), InvalidOperationException);
  manager.AddContext(context);
  EXPECT_THROW(manager.AddContext(context), InvalidOperationException);

  // The first action also answers to "B", so it collides with the second although their main ids
  // differ. A context must not hold two actions for one id.
  const std::vector twice{InputAction("A", {"B"}), InputAction("B")};
  EXPECT_THROW(InputContext({}, nullptr, twice, false, 0), InvalidOperationException);
  EXPECT_THROW(globals.UnregisterInput(twice[1]), InvalidOperationException);
}

TEST_F(ContextTest, BlockingSilencesKeysAndEndsHoweverTheWorkDoes) {
  OpenPanel("menu", 0);
  globals.RegisterInput(Noting("Cancel", "global"));
  PickUpPad();

  Start(Make<commands::WithBlockingInputContext>(WaitThenThrow()));
  // Falls within the ten frames of waiting. Neither the global Cancel nor the menu's may fire, and
  // the selection is hidden.
  Press(KeyCode::PadEast);
  EXPECT_EQ(Selected(), "");
  EXPECT_THAT(seen, IsEmpty());
  // Outlasts the ten frames, so the work has thrown by now. The error is logged, and the block
  // must be lifted all the same.
  RunFrames(15);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Broken transition")));
  EXPECT_EQ(Selected(), "menu 1");

  // Stopped long before its 1000 frames are over, the command must still take its context away.
  // Then both actions fire again, the global one before the panel's.
  Start(Make<commands::WithBlockingInputContext>(WaitFrames(1000))).Stop();
  Press(KeyCode::PadEast);
  EXPECT_THAT(seen, ElementsAre("global", "close menu"));
}

TEST_F(ContextTest, TheBlockingContextStaysOnTopOfWhatOpensWhileItsWorkRuns) {
  const auto blocking = Make<commands::WithBlockingInputContext>(WaitFrames(10));
  // The context exists as soon as the command is made, but the manager learns of it only when the
  // command starts.
  const InputContextPtr context = blocking->BlockingContext;
  EXPECT_EQ(context->Layer(), std::numeric_limits<int>::max());
  EXPECT_TRUE(context->SuppressGlobalInput());
  EXPECT_FALSE(manager.Contains(context));

  PickUpPad();
  Start(blocking);
  // Opening takes two of the ten frames, so the work is still running when the dialog asks for
  // layer 100. Ten more frames see the work through.
  OpenPanel("dialog", 0, 100);
  EXPECT_EQ(manager.ActiveContext(), context);
  EXPECT_EQ(Selected(), "");
  RunFrames(10);
  EXPECT_FALSE(manager.Contains(context));
  EXPECT_EQ(Selected(), "dialog 1");
}

/// The keys pick up where they left off when the mouse had them, unless a panel opened meanwhile that lacks
/// it.
TEST_F(ContextTest, ThePadComesBackToItsSelectionOrToTheFrontPanelsStart) {
  CreateInputContext& menu = OpenPanel("menu", 0);
  PickUpPad();
  Press(KeyCode::PadDown);
  Hover({900, 600});
  EXPECT_EQ(Selected(), "");
  PickUpPad();
  EXPECT_EQ(Selected(), "menu 2");

  Hover({900, 600});
  // Opens while the mouse is in use. The remembered "menu 2" is not part of the dialog, so the pad
  // starts on the dialog's first button.
  OpenPanel("dialog", 200);
  PickUpPad();
  EXPECT_EQ(Selected(), "dialog 1");
  Press(KeyCode::PadDown);
  // The menu lies beneath by now, and its going must not disturb the dialog's selection.
  menu.SetEnabled(false);
  EXPECT_EQ(Selected(), "dialog 2");
}

TEST_F(ContextTest, SeveralHierarchiesAreOfferedParentByParent) {
  SceneObject& left = MakeRect(canvas, "left", {0, 0, 100, 200});
  SceneObject& right = MakeRect(canvas, "right", {300, 0, 100, 200});
  Assemble([&] {
    AddButton(left, "left 1");
    AddButton(right, "right 1");
    // Lies to the right of "right 1" but under neither parent, so PadRight must not reach it.
    AddButton(canvas, "outside", {600, 0, 100, 40});
    // The right parent is listed first and so provides the start, although the left one was built
    // first.
    canvas.AddComponent<CreateMultiHeirarchyInputContext>().hierarchyParents = {right.transform(),
                                                                                left.transform()};
  });
  RunFrames(2);
  PickUpPad();
  EXPECT_EQ(Selected(), "right 1");
  Press(KeyCode::PadRight);
  EXPECT_EQ(Selected(), "right 1");
  Press(KeyCode::PadLeft);
  EXPECT_EQ(Selected(), "left 1");
}

TEST_F(ContextTest, ACanvasGroupBlocksWhileItStopsThePointer) {
  auto& group = canvas.AddComponent<runtime::CanvasGroup>();
  canvas.AddComponent<qiv::pomelo::ui::CreateBlockingInputContextForCanvasGroup>();
  RunFrames(3);
  EXPECT_TRUE(manager.ActiveContext());
  group.SetBlocksRaycasts(false);
  RunFrames();
  EXPECT_FALSE(manager.ActiveContext());

  // A panel put away while it blocks holds the keys no longer, and blocks again when it is back.
  group.SetBlocksRaycasts(true);
  RunFrames(3);
  // Checked without a frame in between: the block has to end as the canvas is switched off, not at
  // the next update.
  canvas.SetActive(false);
  EXPECT_FALSE(manager.ActiveContext());
  canvas.SetActive(true);
  RunFrames(3);
  EXPECT_TRUE(manager.ActiveContext());
}

TEST_F(ContextTest, GlobalActionsFireInOrderAndMayUnregisterThemselves) {
  InputAction once = Noting("Cancel", "once");
  once.AdditionalInputIds = {"Submit"};
  // Unregisters the action from within its own listener, while the dispatcher is still firing;
  // "always" must not be skipped for it.
  once.Action->AddListener(&canvas, [&] { globals.UnregisterInput(once); });
  globals.RegisterInput(once);
  globals.RegisterInput(Noting("Submit", "always"));
  const RoutineHandle waiting = Start(Make<UntilGlobalInputAction>("Cancel"));

  // Return sends Submit, which fires "once" and "always" the first time and only "always" the
  // second. The wait is for Cancel and goes on, even though the action that fired answers to
  // Cancel too.
  Press(KeyCode::Return);
  Press(KeyCode::Return);
  EXPECT_TRUE(waiting.IsRunning());
  Press(KeyCode::Escape);
  EXPECT_FALSE(waiting.IsRunning());
  EXPECT_THAT(seen, ElementsAre("once", "always", "always"));
}

TEST_F(ContextTest, AClonesActionsReachTheClone) {
  SceneObject& original = MakeRect(canvas, "Original");
  auto& toggle = original.AddComponent<runtime::Toggle>();
  original.AddComponent<RegisterGlobalInputActions>().inputActions.emplace_back("Submit").Action->Bind(
      toggle, &runtime::Toggle::Press);
  SceneObject& clone = Instantiate(original, canvas);
  RunFrames();
  // One press must turn on both toggles. Had the clone kept its binding to the original, that one
  // would be pressed twice and end up off, with the clone untouched.
  Press(KeyCode::Return);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(clone.GetComponent<runtime::Toggle>()->IsOn());
}

TEST_F(ContextTest, AShortcutClicksOnlyAButtonThatMayBeUsed) {
  auto& shortcut = Spawn<TryClickButtonOnInput>();
  shortcut.inputId = "Cancel";
  shortcut.button = AddButton(canvas, "Back");
  shortcut.onFailureEvent.AddListener(&shortcut, [this] { seen.push_back("refused"); });
  RunFrames(2);
  Press(KeyCode::Escape);
  shortcut.button->SetInteractable(false);
  Press(KeyCode::Escape);
  shortcut.ignoreInteractable = true;
  Press(KeyCode::Escape);
  shortcut.SetEnabled(false);
  Press(KeyCode::Escape);
  // Four presses leave three notes: a click, a refusal while the button is not interactable, a
  // click with that ignored, and nothing once the shortcut is disabled.
  EXPECT_THAT(seen, ElementsAre("Back", "refused", "Back"));
}

TEST_F(ContextTest, HotkeysAreSilentWhenOffWhileTypingAndUnderALock) {
  auto& detector = GetOnEventSystem<compositeModule::inputDetection::EngineInputDetector>();
  runtime::Input::Bind("Menu", {.positive = {KeyCode::M}});
  detector.buttons = detector.hotkeys = {"Menu"};
  globals.RegisterInput(Noting("Menu", "menu"));
  // Hotkeys are still off here, so this M is dropped.
  Press(KeyCode::M);
  detector.HotkeysEnabled = true;
  Click(AddField<runtime::RichInputField>(canvas, "Chat", {0, 0, 200, 40}));
  // Hotkeys are on now, but the rich field has the typing, so M counts as text.
  Press(KeyCode::M);
  EXPECT_THAT(seen, IsEmpty());

  // Clicking elsewhere ends the typing. The next M is the only one of the four to get through, as
  // the last meets the lock.
  Click({800, 600});
  Press(KeyCode::M);
  GetOnEventSystem<compositeModule::CompositeInputModule>().RegisterInputProcessingLock(Spawn<Lock>());
  Press(KeyCode::M);
  EXPECT_THAT(seen, ElementsAre("menu"));
}

TEST_F(ContextTest, AStrategyNamedAnyBesideANamedOneIsAmbiguous) {
  Assemble([] { BuildEventSystem().AddComponent<compositeModule::navigation::NoNavigationNavigator>(); });
  // One navigator clashes with both named strategies, and each name gets an error of its own.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("strategy name Pointer."), HasSubstr("strategy name Gamepad.")));
}

TEST_F(ContextTest, LosingTheSelectionCountsAsARelease) {
  auto& hold =
      AddButton(canvas, "Hold").sceneObject().AddComponent<compositeModule::EventsForButtonPressInput>();
  hold.inputID = "Cancel";
  hold.mustBeSelected = true;
  hold.onInputPressedChange.AddListener(&hold, [this](bool down) { seen.push_back(down ? "down" : "up"); });
  PickUpPad();
  // Fed as a bare key down, with no release anywhere in the test. The "up" can therefore come only
  // from losing the selection to the mouse.
  runtime::InputFeed::Key(KeyCode::PadEast, true);
  RunFrames();
  Hover({900, 600});
  EXPECT_THAT(seen, ElementsAre("down", "up"));
}

TEST_F(ContextTest, FiltersHoldBackRepeats) {
  auto& delay = Spawn<DelayRepeatedInputDirection>();
  auto& cooldown = Spawn<InputCooldownPassThrough>();
  cooldown.cooldown = 1;
  std::vector<float> delayed;
  std::vector<float> cooled;
  delay.OnValidInput.AddListener(&delay, [&](float value) { delayed.push_back(value); });
  cooldown.inputAction.AddListener(&cooldown, [&](float value) { cooled.push_back(value); });

  // Longer than the cooldown of 1, so that the first value cannot fall into one.
  RunSeconds(2);
  for (const float value : {0.5F, 0.9F, 1.0F, -0.9F, -1.0F, -0.8F}) {
    delay.Event_HandleInput(value);
    cooldown.PassThrough(value);
    RunSeconds(0.3);
  }
  // 0.5 is too weak to count. 0.9 passes, and 1.0 is held as a repeat in the same direction. -0.9
  // turns round and passes at once, -1.0 comes 0.3 seconds later and is held, and -0.8 passes
  // after 0.6.
  EXPECT_THAT(delayed, ElementsAre(0.9F, -0.9F, -0.8F));
  // The values come 0.3 seconds apart. After 0.5 at the start, the first one past the cooldown is
  // -1.0 at 1.2 seconds, and -0.8 falls into the cooldown that it begins.
  EXPECT_THAT(cooled, ElementsAre(0.5F, -1.0F));
}

TEST_F(ContextTest, TheOnScreenKeyboardsDoneKeySubmitsOnce) {
  auto& field = AddField<MobileKeyboardInputField>(canvas, "Chat", {0, 0, 200, 40});
  field.clearOnSubmit = true;
  // Notes the text as the listener finds it: "Hello" shows that the field is cleared only after
  // the event.
  field.onKeyboardSubmit.AddListener(&field, [&] { seen.push_back(field.Text()); });
  field.OnSelected().AddListener(&field, [&] { seen.push_back("selected"); });
  field.OnDeselected().AddListener(&field, [&] { seen.push_back("deselected"); });
  Tap(field);
  Type("Hello");
  runtime::InputFeed::KeyboardDone();
  RunFrames(3);
  EXPECT_THAT(TakeSeen(), ElementsAre("selected", "Hello"));
  EXPECT_EQ(field.Text(), "");
  // Done submits but leaves the field selected; only the tap elsewhere deselects it, and it must
  // not submit a second time.
  Tap({900, 600});
  EXPECT_THAT(seen, ElementsAre("deselected"));
}

}  // namespace
}  // namespace hfi::core::input::context
