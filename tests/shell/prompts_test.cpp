/*
 * Follows prompts from the command that displays them, through the prompter that shows them, to
 * their answer and the command's completion. The Prompts fixture fills a table of templates,
 * picked by prompt type and flavour, builds the prompters from it and keeps the first one as
 * menus. Tests start a display with Show, advance frames, answer the prompt by key, click or
 * direct call, and watch the instances under the prompter, the input block and the logged errors.
 * A prompt can be resolved well before its command completes, because closing takes time, so the
 * two are checked separately. PromptModel covers the prompt classes alone, without a scene.
 */
#include "data/composition/lookups.h"
#include "runtime/animation/animator.h"
#include "runtime/scene/scenes.h"
#include "runtime/scene/templates.h"
#include "screen_test.h"
#include "shell/prompts/prompt_animation.h"
#include "shell/prompts/prompt_hardware_back_events.h"
#include "shell/prompts/prompter_finders.h"
#include "shell/prompts/standard_behaviours.h"
#include "shell/screens/prompters.h"

namespace {

using namespace hfi::core::ui::prompt;
using namespace prompts;
using namespace behaviours;
namespace prompting = hfi::core::ui::prompt::commands;
using prompting::ShowSpinnerWhile, finders::GenericPrompterFinder;
using std::make_shared;
using testing::ElementsAre, testing::HasSubstr;
using theme::Literal;

// Dismiss resolves it whatever canBack says. That field only feeds CanBack, so a test can change
// it while the prompt is on screen and watch the back button follow.
class Step : public SimpleFlavoredPrompt, public IDismissablePrompt, public IDynamicBackPrompt {
 public:
  explicit Step(const Flavors& flavors = {}) { AddFlavors(flavors); }
  void Dismiss() override { markResolved(); }
  bool CanBack() const override { return canBack; }

  bool canBack = true;
};

class Menu : public TopLevelMenuPrompt {};
// Has no entry in the fixture's table, so looking up its template fails.
class Unlisted : public DismissablePrompt {};

// The text is captured by value because the builder runs later than this call. The page's back
// button dismisses the prompt, which gives the Escape key something to act on.
shell::PromptTable::Builder PageSaying(const std::string& text) {
  return [text](SceneObject& parent) -> SceneObject& {
    auto [prompt, body] = shell::Prompt<DismissablePromptBehaviour>(parent, theme::Page(Literal(text)));
    body.BackButton().OnClick(prompt, &DismissablePromptBehaviour::Dismiss);
    return body.Root().Object();
  };
}

// Hands the button to the behaviour, which either hides it or greys it out while the prompt allows
// no way back, depending on hideWhenNoBack.
shell::PromptTable::Builder StepWithBack(bool hideWhenNoBack) {
  return [hideWhenNoBack](SceneObject& parent) -> SceneObject& {
    auto [prompt, body] = shell::Prompt<BackButtonPromptBehaviour>(parent, theme::Page());
    prompt.backButton = body.Secondary(Literal("Previous"));
    prompt.hideWhenNoBack = hideWhenNoBack;
    return body.Root().Object();
  };
}

SceneObject& BuildRow(SceneObject& parent) { return theme::Box(parent).Text(Literal("A row")).Object(); }

/// Makes its rows' template after its own top object, in the same place.
SceneObject& BuildStepWithRows(SceneObject& parent) {
  auto [prompt, body] =
      shell::Prompt<DismissablePromptBehaviour>(parent, theme::Page(Literal("Listing step")));
  body.BackButton().OnClick(prompt, &DismissablePromptBehaviour::Dismiss);
  // The result is dropped: the call is made so that the object created last is not the one
  // returned.
  runtime::TemplateOf(BuildRow);
  return body.Root().Object();
}

/// Opens and closes by triggers instead of the kit's flag.
SceneObject& BuildTriggeredStep(SceneObject& parent) {
  using hfi::core::animation::TriggeredBlockingAnimation;
  const theme::Box top = theme::Box(parent).Stack();
  // Adds an animation that blocks until UnblockAnimation is called, and a clip that calls it the
  // given number of seconds after the trigger. Opening thus lasts 1 second and closing 2.
  const auto lasting = [&](const std::string& trigger, float seconds) {
    auto& animation = top.Add<TriggeredBlockingAnimation>();
    animation.triggerName = trigger;
    runtime::Animate(top).OnTrigger(
        trigger,
        {runtime::clips::Call(animation, &TriggeredBlockingAnimation::UnblockAnimation).At(seconds)});
    return Ref(animation);
  };
  auto& anims = top.Add<PromptAnims>();
  anims.openAnimation = lasting("Open", 1);
  anims.closeAnimation = lasting("Close", 2);
  return top.Object();
}

class Prompts : public ScreenTest {
 protected:
  Prompts() {
    shell::PromptTable table("test");
    table.Add<Step>(PageSaying("Plain step"))
        .Add<Step>(PageSaying("Night step"), {"Night", "!Phone"})
        .Add<Step>(StepWithBack(true), {"Back"})
        .Add<Step>(StepWithBack(false), {"GreyedBack"})
        .Add<Step>(BuildStepWithRows, {"Rows"})
        .Add<Step>(BuildTriggeredStep, {"Triggered"})
        .Add<Step>([](SceneObject& parent) -> SceneObject& { return theme::Box(parent).Stack().Object(); },
                   {"Still"})
        .Add<Menu>(PageSaying("Menu"));
    Assemble([&] { scopes = shell::BuildPrompters(*scene, table); });
    menus = scopes.prompters.front().As<GenericPrompter>();
    RunFrames();
  }

  // Starts the display without waiting for it. The command is returned, usually still running, so
  // that a test can watch when it completes.
  static std::shared_ptr<Command> Show(PromptPtr prompt, ScopePtr scope = ModalScope::None,
                                       ScopedPromptDisplayData displayData = {}) {
    const auto command = Display(std::move(scope), std::move(prompt), displayData);
    CommandUtil::Execute(command);
    return command;
  }

  // Measures on the test's clock. If the condition is never met, the expectation fails but the
  // elapsed time is still returned.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::Now();
    EXPECT_TRUE(RunUntil(condition));
    return Time::Now() - start;
  }

  // Counts every child of the prompter, so anything a test hangs there itself, such as a backdrop,
  // is included.
  int InstanceCount() const { return menus->sceneObject().ChildCount(); }

  Ref<SceneObject> scene = SceneObject::Create("Scene");
  shell::PromptScopes scopes;
  Ref<GenericPrompter> menus;
};

TEST_F(Prompts, AQuestionWaitsForTheSpinnerAndItsCommandForItsOwnClose) {
  const auto spinner = make_shared<Spinner>("Dealing");
  const auto question = make_shared<ConfirmOrDenyPrompt>("Ready?");
  Show(spinner);
  const auto asking = Show(question);
  RunTransition();
  EXPECT_TRUE(Shown("Dealing"));
  EXPECT_FALSE(Shown("One moment…"));
  // The question is already asked but has no instance yet; the one counted is the spinner's.
  EXPECT_EQ(InstanceCount(), 1);

  spinner->Stop();
  // Three frames are too few for the spinner to close, so it is still the current prompt although
  // it has been stopped.
  RunFrames(3);
  EXPECT_EQ(menus->CurrentPrompt(), spinner);
  RunTransition();
  EXPECT_FALSE(Shown("Dealing"));
  EXPECT_TRUE(Shown("Ready?"));

  Click(Shown("Yes"));
  // The click answers the question, but the command completes only after the closing animation.
  EXPECT_FALSE(asking->Completed());
  ASSERT_TRUE(RunUntil([&] { return asking->Completed(); }));
  EXPECT_TRUE(question->Result());
  EXPECT_EQ(InstanceCount(), 0);
  EXPECT_FALSE(InputIsBlocked());
}

TEST_F(Prompts, SpinnersStackAndTheOneBelowGetsItsBackgroundBack) {
  std::vector<bool> backgrounds;
  const Subscription listening = menus->onShowModalBG.Subscribe([&](bool on) { backgrounds.push_back(on); });
  // The backdrop stands just behind the newest prompt.
  menus->modalBackground = menus->sceneObject().CreateChild("Backdrop");
  const auto upper = make_shared<Spinner>();
  const auto lower = make_shared<Spinner>();
  // This spinner asks for no background and the upper one uses the default. Once the upper one
  // closes, the lower one's setting is announced again, which gives false, true, false.
  Show(lower, nullptr, {.ShowModalBG = false});
  Show(upper);
  // Two spinners and the backdrop make three children: the lower spinner at 0, the backdrop at 1,
  // the upper spinner at 2. When the upper one goes, the backdrop moves behind the lower one, to
  // 0.
  EXPECT_EQ(InstanceCount(), 3);
  EXPECT_EQ(menus->modalBackground->SiblingIndex(), 1);

  RunTransition();
  upper->Stop();
  RunTransition();
  EXPECT_EQ(InstanceCount(), 2);
  EXPECT_EQ(menus->modalBackground->SiblingIndex(), 0);
  EXPECT_THAT(backgrounds, ElementsAre(false, true, false));
}

TEST_F(Prompts, APromptClosingUnderAnotherFadesOutAndLeavesTheUpperUntouched) {
  const auto lower = make_shared<Spinner>("Dealing");
  const auto upper = make_shared<Spinner>("Shuffling");
  const auto lowerShowing = Show(lower);
  Show(upper);
  RunTransition();

  lower->Stop();
  // Closing underneath another prompt takes the kit's hiding time and then the prompter's fallback
  // fade, one after the other.
  EXPECT_NEAR(SecondsUntil([&] { return lowerShowing->Completed(); }),
              theme::kHideSeconds + menus->fallbackFadeTimeSecs, 0.05);
  EXPECT_EQ(InstanceCount(), 1);
  EXPECT_FALSE(Shown("Dealing"));
  EXPECT_TRUE(Shown("Shuffling"));
  EXPECT_EQ(menus->CurrentPrompt(), upper);
}

TEST_F(Prompts, AnyNewcomerDismissesAMenuButOnlyAMenuOpensOverIt) {
  const auto first = make_shared<Menu>();
  const auto second = make_shared<Menu>();
  Show(first);
  RunTransition();
  // A menu over a menu does not wait: the first is resolved and the second is current before any
  // frame has run.
  Show(second);
  EXPECT_TRUE(first->Resolved());
  EXPECT_EQ(menus->CurrentPrompt(), second);

  RunTransition();
  // Any other prompt also resolves the menu at once, but waits for it to close, so the menu stays
  // current until the transition has run.
  Show(make_shared<Step>());
  EXPECT_TRUE(second->Resolved());
  EXPECT_EQ(menus->CurrentPrompt(), second);
  RunTransition();
  EXPECT_TRUE(Shown("Plain step"));
}

TEST(PromptModel, TemplatesFindTheDefaultsAndOrdersThatTheyExpect) {
  using hfi::core::data::composition::BasicDescription, hfi::core::data::composition::BasicName;
  using hfi::core::ui::match::prompt::prompts::FlavoredDismissablePrompt;
  // Leaving the flavours out gives the default tag, while passing an empty list gives no tags at
  // all.
  EXPECT_THAT(FlavoredDismissablePrompt("Gone", "Left").PrefabLookupTags(), ElementsAre("GenericPrompt"));
  EXPECT_THAT(FlavoredDismissablePrompt("Gone", "Left", Flavors{}).PrefabLookupTags(), testing::IsEmpty());
  const auto data = FlavoredDismissablePrompt("Gone", "Left").PromptData();
  // The order matters here: the description comes before the name. Texts that are not given leave
  // no entry, so two missing ones make an empty list.
  ASSERT_EQ(data->Count(), 2);
  EXPECT_TRUE(std::dynamic_pointer_cast<BasicDescription>((*data)[0]));
  EXPECT_TRUE(std::dynamic_pointer_cast<BasicName>((*data)[1]));
  EXPECT_EQ(FlavoredDismissablePrompt(std::nullopt, std::nullopt).PromptData()->Count(), 0);

  EXPECT_THAT(ConfirmOrDenyPrompt().ValidChoices(), ElementsAre(false, true));

  DismissableTextPrompt entry("Name?", "Cancel", "Save");
  // Without a check of its own the prompt refuses only empty text; a single space passes.
  EXPECT_FALSE(entry.IsTextValid(""));
  EXPECT_TRUE(entry.IsTextValid(" "));
  entry.Dismiss();
  EXPECT_TRUE(entry.WasDismissed());
  EXPECT_EQ(entry.Result(), std::nullopt);

  const ModalScope low("Menus", 2);
  const ModalScope high("Popups", 5);
  // Scopes compare by their number, 2 below 5, and any scope ranks above null.
  EXPECT_EQ(low.CompareTo(&high), -1);
  EXPECT_EQ(high.CompareTo(&low), 1);
  EXPECT_EQ(low.CompareTo(&low), 0);
  EXPECT_EQ(low.CompareTo(nullptr), 1);
}

TEST_F(Prompts, TheTemplateWithMostFittingFlavoursIsShown) {
  // Each string is split at commas, its parts are trimmed and empty parts dropped, so the first
  // gives a, b and c and the next two give nothing. The repeated a is kept.
  EXPECT_THAT(Step({" a, b,, \t ,c ", "", " ", "a"}).PrefabLookupTags(), ElementsAre("a", "b", "c", "a"));

  const std::pair<Flavors, std::string> cases[] = {
      {{"Rain, Night"}, "Night step"}, {{"Night", "Phone"}, "Plain step"}, {{"night"}, "Plain step"}};
  // Rain matches no entry but does not spoil the fit of Night. Phone rules the night page out, and
  // flavours are compared with regard to case, so night finds only the plain page.
  for (const auto& [flavors, expected] : cases) {
    const auto step = make_shared<Step>(flavors);
    Show(step);
    EXPECT_TRUE(Shown(expected)) << flavors.front();
    step->Dismiss();
    RunTransition();
  }
}

TEST_F(Prompts, TheScreenIsTheTopThatTheBuilderReturnsNotTheTemplateItMadeLast) {
  const auto step = make_shared<Step>(Flavors{"Rows"});
  const auto showing = Show(step);
  RunTransition();
  EXPECT_TRUE(Shown("Listing step"));
  EXPECT_FALSE(Shown("A row"));

  Press(KeyCode::Escape);
  EXPECT_TRUE(RunUntil([&] { return showing->Completed(); }));
  EXPECT_TRUE(step->Resolved());
}

TEST_F(Prompts, TriggeredAndMissingAnimationsSetHowLongInputIsBlocked) {
  // The kit's frame takes input as it appears, and gives it back once it has faded out.
  const std::tuple<std::string, double, double> cases[] = {
      {"Triggered", 1, 2}, {"Still", 0.2, 0}, {"Kit", 0, theme::kHideSeconds}};
  // No entry is listed for Kit, so that step gets the plain page in the kit's frame. The opening
  // is timed until input is free again, the closing from Dismiss until the command completes.
  for (const auto& [flavor, opening, closing] : cases) {
    const auto step = make_shared<Step>(Flavors{flavor});
    const auto showing = Show(step);
    EXPECT_NEAR(SecondsUntil([] { return !InputIsBlocked(); }), opening, 0.1) << flavor;
    step->Dismiss();
    EXPECT_NEAR(SecondsUntil([&] { return showing->Completed(); }), closing, 0.1) << flavor;
  }
}

TEST_F(Prompts, NothingStartsUntilThePromptersAnimatorIsReady) {
  auto& animator = menus->sceneObject().GetOrAddComponent<runtime::Animator>();
  // A disabled animator counts as not ready. The display waits without creating an instance, and
  // goes ahead once the animator is enabled again.
  animator.SetEnabled(false);
  Show(make_shared<Step>());
  RunFrames(3);
  EXPECT_FALSE(menus->IsPrompting());
  EXPECT_EQ(InstanceCount(), 0);

  animator.SetEnabled(true);
  RunTransition();
  EXPECT_TRUE(Shown("Plain step"));
}

TEST_F(Prompts, AKeyPressedAsThePromptAppearsIsTaken) {
  const auto step = make_shared<Step>();
  const auto showing = Show(step);
  // Two frames instead of a whole transition, so that the key arrives while the page is still
  // appearing.
  RunFrames(2);
  ASSERT_TRUE(Shown("Plain step"));
  Press(KeyCode::Escape);
  EXPECT_TRUE(step->Resolved());
  EXPECT_TRUE(RunUntil([&] { return showing->Completed(); }));
}

TEST_F(Prompts, APromptWithoutATemplateHoldsNothingBack) {
  // Starts as true, so that the false expected below can only have come from the event.
  bool hasBackground = true;
  const Subscription listening = menus->onShowModalBG.Subscribe([&](bool on) { hasBackground = on; });
  const auto unlisted = make_shared<Unlisted>();
  // The command completes within Show, without a frame, and logs an error. The prompt stays
  // unresolved because nobody answered it.
  EXPECT_TRUE(Show(unlisted)->Completed());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Prefab lookup failed for prompt")));
  EXPECT_FALSE(unlisted->Resolved());
  EXPECT_FALSE(hasBackground);

  Show(make_shared<Step>());
  EXPECT_TRUE(Shown("Plain step"));
}

TEST_F(Prompts, ADestroyedPrompterEndsEveryDisplayAndReleasesTheInput) {
  const auto closing = make_shared<Step>();
  const auto opening = make_shared<Step>();
  // Elements in braces are evaluated from left to right, so the one to be closed is shown first.
  std::vector displays{Show(closing), Show(make_shared<Step>(Flavors{"Triggered"})),
                       Show(make_shared<Step>())};
  RunTransition();
  closing->Dismiss();
  ASSERT_TRUE(RunUntil([&] { return InstanceCount() == 2; }));
  // Goes to a different prompter of the same scene and gets no frames of its own, so it is still
  // opening, with input blocked, when the scene is destroyed.
  displays.push_back(Show(opening, scopes.popup));
  ASSERT_TRUE(InputIsBlocked());

  DestroyImmediate(scene);
  RunFrames(2);
  // The commands must complete although their prompters are gone, or whoever waits for them would
  // hang.
  EXPECT_TRUE(std::ranges::all_of(displays, &Command::Completed));
  EXPECT_TRUE(opening->Resolved());
  EXPECT_FALSE(InputIsBlocked());
}

TEST_F(Prompts, AStoppedDisplayTakesItsPromptDown) {
  // Stopped with no frame in between, so the display has to clean up after itself: no prompt, no
  // instance, no input block.
  Start(Display(nullptr, make_shared<Step>())).Stop();
  RunFrames();
  EXPECT_FALSE(menus->IsPrompting());
  EXPECT_EQ(InstanceCount(), 0);
  EXPECT_FALSE(InputIsBlocked());
}

TEST_F(Prompts, ScopesFindTheirOnePrompter) {
  const auto foreign = make_shared<ModalScope>("Foreign", 2);
  EXPECT_EQ(GenericPrompterFinder::FindPrompterForScope(scopes.popup), scopes.prompters[2]);
  // A scope that no prompter lists falls back to menus by default. Passing false turns the
  // fallback off.
  EXPECT_EQ(GenericPrompterFinder::FindPrompterForScope(foreign), menus);
  EXPECT_FALSE(GenericPrompterFinder::FindPrompterForScope(foreign, false));

  // Two prompters now list the same scope, and the search throws rather than pick one of them.
  menus->scopes.push_back(scopes.popup);
  EXPECT_THROW(GenericPrompterFinder::FindPrompterForScope(scopes.popup), InvalidOperationException);

  // With the scene inactive not even the fallback is found. The command still completes, and the
  // error names the scope and the active scene.
  scene->SetActive(false);
  EXPECT_TRUE(Show(make_shared<Step>(), foreign)->Completed());
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("No such prompter exists with scope Foreign for displaying prompts "
                          "in scene " +
                          runtime::Scenes::ActiveName()));
}

/// Answers whatever it is asked, for one scope.
class EagerPrompter : public Component,
                      public prompters::IModalPrompter<IPrompt>,
                      public prompters::IScopedModalPrompter<IPromptScope> {
 public:
  bool IsPrompting() const override { return false; }
  PromptPtr CurrentPrompt() const override { return nullptr; }
  // Compares pointers, so another scope object with the same name and number would not match.
  bool HandlesScope(const std::shared_ptr<const IPromptScope>& asked) const override {
    return asked == scope;
  }
  // Takes the prompt by value, which keeps it alive in the coroutine across the frame. The cast to
  // a reference throws if the prompt is not dismissable, so it must be given only such prompts.
  Routine Prompt(PromptPtr prompt) override {
    co_yield NextFrame();
    dynamic_cast<IDismissablePrompt&>(*prompt).Dismiss();
  }

  ScopePtr scope;
};

TEST_F(Prompts, PromptersOfOtherKindsAreReachedThroughTheirInterfaces) {
  SpawnService<EagerPrompter>().scope = scopes.popup;
  const auto scoped = make_shared<Step>();
  // The eager prompter was given the popup scope, so asking for menus finds none of this kind and
  // logs an error.
  RunToEnd(Make<prompting::DisplayScopedPrompt>(scopes.menus, scoped));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("prompt type hfi.core.ui.prompt.prompts.IPrompt")));
  RunToEnd(Make<prompting::DisplayScopedPrompt>(scopes.popup, scoped));
  EXPECT_TRUE(scoped->Resolved());

  const auto modal = make_shared<Step>();
  // Names no scope, so the prompter is found by its prompt type alone.
  RunToEnd(Make<prompting::DisplayModalPrompt<IPrompt>>(modal));
  EXPECT_TRUE(modal->Resolved());
}

TEST_F(Prompts, TheBackKeyGoesToTheHighestScopeWhicheverOpenedLast) {
  const auto popup = make_shared<ConfirmOrDenyPrompt>("Leave?");
  const auto page = make_shared<Step>();
  Show(popup, scopes.popup);
  RunTransition();
  // Opened after the popup, but in a lower scope, so the first Escape passes it by.
  Show(page);
  RunTransition();

  Press(KeyCode::Escape);
  RunTransition();
  EXPECT_TRUE(popup->Resolved());
  // Backing out of the question counts as answering no.
  EXPECT_FALSE(popup->Result());
  EXPECT_FALSE(page->Resolved());
  Press(KeyCode::Escape);
  EXPECT_TRUE(page->Resolved());
}

TEST_F(Prompts, OnlyTheFrontmostHardwareBackListenerFiresEvenAfterOneThatDestroyedItself) {
  std::string heard;
  for (const int index : {0, 2}) {
    SceneObject& object = scopes.prompters[index]->sceneObject().CreateChild(std::to_string(index));
    // The captured object is itself a reference to the scene object, so the listener does not
    // depend on the loop variable once its turn has ended.
    object.AddComponent<PromptHardwareBackEvents>().onHardwareBack.AddListener(&object, [&heard, &object] {
      heard += object.Name();
      Destroy(object);
    });
  }
  Press(KeyCode::Escape);
  EXPECT_EQ(heard, "2");
  // The listener on prompter 2 removed itself with the first key, so the second key reaches the
  // one on prompter 0.
  Press(KeyCode::Escape);
  EXPECT_EQ(heard, "20");
}

TEST_F(Prompts, TextIsTakenOnlyOnceItIsValid) {
  // Valid from four characters on: the initial Al has two, and typing der after it makes Alder
  // with five.
  const auto isLong = [](const std::string& text) { return text.size() > 3; };
  const auto entry = make_shared<DismissableTextPrompt>("Name?", std::nullopt, "Save", std::nullopt,
                                                        std::nullopt, isLong, "Al");
  // The check also applies to a direct call, not only to the Save button and the Return key.
  EXPECT_THROW(entry->Resolve("Al"), InvalidOperationException);
  Show(entry);
  RunTransition();
  const auto save = Shown("Save")->GetComponentInParent<runtime::Button>();
  EXPECT_FALSE(save->Interactable());
  Press(KeyCode::Return);
  EXPECT_FALSE(entry->Resolved());

  Click(menus->GetComponentInChildren<runtime::InputField>());
  Type("der");
  EXPECT_TRUE(save->Interactable());
  Press(KeyCode::Return);
  EXPECT_EQ(entry->Result(), "Alder");
  EXPECT_FALSE(entry->WasDismissed());
}

TEST_F(Prompts, TheBackButtonFollowsThePromptHiddenOrSwitchedOff) {
  // False both when the button is hidden, since no caption is found, and when it is visible but
  // takes no input.
  const auto offered = [] {
    const auto caption = Shown("Previous");
    return caption && caption->GetComponentInParent<runtime::Button>()->Interactable();
  };
  for (const bool hidden : {true, false}) {
    const auto step = make_shared<Step>(Flavors{hidden ? "Back" : "GreyedBack"});
    // Set before the prompt is shown, so the first look is at a button that starts without a way
    // back.
    step->canBack = false;
    Show(step);
    RunTransition();
    EXPECT_EQ(bool(Shown("Previous")), !hidden) << hidden;
    EXPECT_FALSE(offered()) << hidden;
    step->canBack = true;
    RunFrames();
    EXPECT_TRUE(offered()) << hidden;
    step->canBack = false;
    RunFrames();
    EXPECT_FALSE(offered()) << hidden;
    step->Dismiss();
    RunTransition();
  }
}

TEST_F(Prompts, ASpinnerWithoutTextsOfItsOwnShowsTheUsualOne) {
  // The usual text appears only if message and title are both missing or empty; either of them
  // with text is enough to replace it.
  const std::tuple<PromptText, PromptText, bool> cases[] = {{std::nullopt, std::nullopt, true},
                                                            {PromptText(""), PromptText(""), true},
                                                            {PromptText("Dealing"), PromptText(""), false},
                                                            {std::nullopt, PromptText("Shuffling"), false}};
  for (const auto& [message, title, usual] : cases) {
    const auto spinner = make_shared<Spinner>(message, title);
    Show(spinner);
    RunTransition();
    EXPECT_EQ(bool(Shown("One moment…")), usual) << (message ? message->DisplayText() : "-");
    spinner->Stop();
    RunTransition();
  }
}

// Notes, at the moment the work runs, whether the spinner has been seen. The result is written
// through the pointer, so the optional must outlive the routine.
Routine NoteWhetherSeen(std::shared_ptr<Spinner> spinner, std::optional<bool>* seen) {
  *seen = spinner->TheySeenMe();
  co_return;
}

TEST_F(Prompts, WorkUnderASpinnerStartsOnceThatIsSeenOrCannotBeShown) {
  std::optional<bool> seen;
  // The same spinner goes to the work and to the command that shows it, otherwise the note would
  // be about a different one.
  const auto work = [&](bool waitForDisplayed = true) {
    const auto spinner = make_shared<Spinner>();
    return Make<ShowSpinnerWhile>(NoteWhetherSeen(spinner, &seen), scopes.menus, spinner, waitForDisplayed);
  };
  RunToEnd(work());
  EXPECT_EQ(seen, true);
  EXPECT_EQ(InstanceCount(), 0);
  // Without waiting for the display the work runs before the spinner has been seen.
  RunToEnd(work(false));
  EXPECT_EQ(seen, false);

  // Stopping the command before its first frame must not leave a spinner behind.
  Start(work()).Stop();
  RunTransition();
  EXPECT_EQ(InstanceCount(), 0);

  DestroyImmediate(scene);
  // No prompter is left to show the spinner. The work runs all the same, unseen, and one error is
  // logged.
  RunToEnd(work());
  EXPECT_EQ(seen, false);
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

}  // namespace
