/*
 * Walks dialogs through opening, going on, going back, stacking and answering, and checks which
 * one is on top, visible or open to clicks at each stage. The fixture builds three plain pages,
 * looks up three ready-made question dialogs and shows Home, so a test begins with Home on top. Go
 * and Back act on whatever is on top at that moment and then let the transition finish. Tests that
 * look inside a transition call Goto themselves and step by frames. The question dialogs are
 * reused within a test, so a new message has to clear what the last one left behind.
 */
#include "runtime/device/application.h"
#include "screen_test.h"
#include "shell/dialogs/app_dialogs.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/dialogs/multi_result_dialog.h"
#include "shell/hints/tooltip.h"

namespace {

using namespace qiv::src::menus;
using theme::Literal;

// Pages are reached by type, as in Goto<Library>, so each needs a class of its own even when it
// adds nothing. The base of Home makes it the place where going back ends when no other target is
// left.
class Home : public DefaultDialogRenderer {};
class Library : public DialogRenderer {};
// Makes returnTo public, so that tests can read and set the link that going back follows.
class Cellar : public DialogRenderer {
 public:
  using DialogRenderer::returnTo;
};
// Stands in the long chain of interstitials, which a test links by hand through returnTo.
class Notice : public DialogRenderer {
 public:
  using DialogRenderer::returnTo;
};
class Study : public DialogRenderer {};
class Attic : public DialogRenderer {};

class Dialogs : public ScreenTest {
 protected:
  Dialogs() {
    CommandUtil::Execute(home->Show());
    RunTransition();
  }

  // Makes a page with one button named after its type, such as "In Library". Each click on it
  // raises `clicks`, which shows whether input got through.
  template <class Page>
  Ref<Page> Build() {
    Ref<Page> page;
    Assemble([&] {
      auto [dialog, body] = shell::Dialog<Page>(*canvas, theme::Page());
      body.Secondary(Literal("In " + TypeOf<Page>().ShortName()))->onClick.AddListener(&dialog, [this] {
        ++clicks;
      });
      page = dialog;
    });
    return page;
  }

  void Go(DialogRenderer& dialog, bool skipOnReturn = false) {
    DialogRenderer::Top()->Goto(dialog, skipOnReturn);
    RunTransition();
  }

  void Back() {
    DialogRenderer::Top()->GoBack();
    RunTransition();
  }

  int clicks = 0;
  // Must stay above the pages: members are initialised in the order they are declared, and Build
  // puts each page on this canvas.
  Ref<SceneObject> canvas = theme::ScreenCanvas(SceneObject::Create("Scene"), "Pages");
  Ref<Home> home = Build<Home>();
  Ref<Library> library = Build<Library>();
  Ref<Cellar> cellar = Build<Cellar>();
  OkDialog& ok = Finder::FindOrThrow<OkDialog>();
  ConfirmOrCancelDialog& question = Finder::FindOrThrow<ConfirmOrCancelDialog>();
  MultiResultDialogInt& choice = Finder::FindOrThrow<MultiResultDialogInt>();
};

TEST_F(Dialogs, TheNextMenuShowsOnlyOnceTheFirstHasHiddenAndClicksAreDeadUntilThen) {
  home->Goto<Library>();
  // Home is still on screen but on its way out, so its button must not react.
  Click(Shown("In Home"));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(InputIsBlocked());
  EXPECT_FALSE(Shown("In Library"));

  ASSERT_TRUE(RunUntil([&] { return !home->Visible(); }));
  EXPECT_TRUE(Shown("In Library"));
  EXPECT_FALSE(Shown("In Home"));
  EXPECT_FALSE(InputIsBlocked());
  // Top changes a frame later than the screen does: Library is already showing while Home still
  // counts as the top.
  EXPECT_EQ(DialogRenderer::Top(), home);

  RunFrames();
  EXPECT_EQ(DialogRenderer::Top(), library);
  RunTransition();
  Click(Shown("In Library"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Dialogs, BackSkipsNoticesAndMenusThatAskedToBeSkipped) {
  Go(*library);
  // The notice lies between Library and Cellar, yet Back from Cellar goes straight to Library and
  // clears the link it followed.
  Go(ok.WithMessage("Mind the step"));
  Go(*cellar);
  Back();
  EXPECT_EQ(DialogRenderer::Top(), library);
  EXPECT_FALSE(cellar->returnTo);

  // The flag marks the page being left, here Library, so Back from Cellar passes over it and ends
  // at Home.
  Go(*cellar, true);
  Back();
  EXPECT_EQ(DialogRenderer::Top(), home);
  // Home has nowhere to go back to and must stay visible.
  Back();
  EXPECT_TRUE(home->Visible());
}

TEST_F(Dialogs, ARingOfInterstitialsOrADeadTargetLeadsHome) {
  // Library and Cellar now lead back to each other and both ask to be skipped. Following the links
  // without a limit would never end, so Back gives up and goes Home.
  library->isInterstitial = cellar->isInterstitial = true;
  Go(*library);
  Go(*cellar);
  Go(*library);
  Back();
  EXPECT_EQ(DialogRenderer::Top(), home);

  library->isInterstitial = false;
  Go(*library);
  Go(*cellar);
  // The page that Cellar would return to is gone, and Home takes its place.
  DestroyImmediate(library->sceneObject());
  Back();
  EXPECT_EQ(DialogRenderer::Top(), home);
}

TEST_F(Dialogs, BackSkipsAHundredNoticesInARowButNoMore) {
  for (const int notices : {100, 101}) {
    Go(*library);
    Go(*cellar);
    Ref<DialogRenderer> behind = library;
    // Links the notices backwards without showing them: the first returns to Library, each later
    // one to the notice before it, and Cellar to the last. Back skips 100 of them and finds
    // Library; with 101 it gives up and goes Home.
    for (int made = 0; made < notices; ++made) {
      auto& notice = SceneObject::Create("Notice").AddComponent<Notice>();
      notice.isInterstitial = true;
      notice.returnTo = behind;
      behind = Ref<DialogRenderer>(&notice);
    }
    cellar->returnTo = behind;
    Back();
    EXPECT_EQ(DialogRenderer::Top(),
              notices == 100 ? Ref<DialogRenderer>(library) : Ref<DialogRenderer>(home))
        << notices;
  }
}

TEST_F(Dialogs, TheBackKeyActsOnTheFrontDialogAloneAndNeverHidesHome) {
  Go(*library);
  // Push shows the notice in front without making it the top, so the first Escape must close the
  // notice and leave Library alone.
  DialogRenderer::Push(ok.WithMessage("Hush"));
  EXPECT_EQ(DialogRenderer::Top(), library);
  RunTransition();
  Press(KeyCode::Escape);
  RunTransition();
  EXPECT_FALSE(ok.Visible());
  EXPECT_TRUE(library->Visible());

  // With canBack off, Escape has no effect on the page although it is on top.
  library->canBack = false;
  Press(KeyCode::Escape);
  RunTransition();
  EXPECT_TRUE(library->Visible());

  library->canBack = true;
  Press(KeyCode::DownArrow);
  // The first key takes Library back to Home. The second finds Home on top and must not hide it.
  for (const KeyCode key : {KeyCode::PadEast, KeyCode::Escape}) {
    Press(key);
    RunTransition();
    EXPECT_TRUE(home->Visible());
    EXPECT_FALSE(library->Visible());
  }
}

TEST_F(Dialogs, HardwareBackEventsFireOnlyInsideTheTopDialog) {
  std::string heard;
  // The list is spelled out with the base type because the two pointers have different types and
  // nothing could be deduced from them.
  for (DialogRenderer* dialog : std::initializer_list<DialogRenderer*>{home.Get(), library.Get()}) {
    dialog->sceneObject().AddComponent<DialogRendererHardwareBackEvents>().onHardwareBack.AddListener(
        dialog, [&heard, dialog] { heard += dialog->sceneObject().Name(); });
  }
  Press(KeyCode::Escape);
  EXPECT_EQ(heard, "Home");

  // Before any dialog has shown, each of them hears it.
  DialogRenderer::SetTop(nullptr);
  // With no top dialog both listeners run, Home's first, so "HomeLibrary" joins the "Home" heard
  // before.
  Press(KeyCode::Escape);
  EXPECT_EQ(heard, "HomeHomeLibrary");
}

TEST_F(Dialogs, AContinuationIsFollowedOnceAndItsActionComesAfterTheHide) {
  Go(*library);
  int actions = 0;
  // Sets where Library leads next and what to run on the way. ContinueOrGoto prefers this target
  // to the one it names, and the action waits until Library has hidden.
  library->ThenContinueTo<Cellar>([&] { ++actions; });
  library->ContinueOrGoto<Home>();
  EXPECT_EQ(actions, 0);
  RunTransition();
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(cellar->Visible());

  Back();
  // The continuation was used up the first time, so the page named here is taken and the action
  // does not run again.
  library->ContinueOrGoto<Home>();
  RunTransition();
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(DialogRenderer::Top(), home);
}

TEST_F(Dialogs, DestructionInMidTransitionLeavesNothingBlocked) {
  home->Goto<Library>();
  // The animation that the change waits for can no longer finish. Home must count as hidden all
  // the same, and Library must appear within two frames.
  DestroyImmediate(home->animator->sceneObject());
  RunFrames(2);
  EXPECT_FALSE(home->Visible());
  EXPECT_TRUE(library->Visible());

  RunTransition();
  library->Goto<Cellar>();
  ASSERT_TRUE(ClicksAreBlocked());
  // The page that is leaving dies while clicks are blocked. The block must go with it, or the
  // screen would stay dead.
  DestroyImmediate(library->sceneObject());
  RunFrames();
  EXPECT_FALSE(ClicksAreBlocked());
  EXPECT_FALSE(InputIsBlocked());
}

TEST_F(Dialogs, TheKeysBeginAtAPagesFirstControlRatherThanAtItsArrow) {
  Ref<Study> study;
  Assemble([&] {
    auto [dialog, body] = shell::Dialog<Study>(*canvas, theme::Page(Literal("Study")));
    // The arrow is added before the other button, so choosing the first control in order of
    // creation would select the wrong one.
    body.BackButton();
    body.Secondary(Literal("Read"));
    study = dialog;
  });
  Go(*study);
  Press(KeyCode::PadNorth);
  const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
  // Asserted because the next line reads through the reference, which is empty if the key selected
  // nothing.
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->GetComponentInChildren<runtime::Label>(), Shown("Read"));
}

TEST_F(Dialogs, APanelsCrossSaysThatItClosesWhileThePointerRestsOnIt) {
  Ref<Study> study;
  Assemble([&] {
    auto [dialog, body] = shell::Dialog<Study>(*canvas, theme::Popup(Literal("Study")));
    body.BackButton();
    study = dialog;
  });
  Go(*study);
  const auto cross = study->GetComponentsInChildren<runtime::Button>();
  // The popup has no other control, so its single button is the cross. The assertion also guards
  // the call to front() below.
  ASSERT_EQ(cross.size(), 1U);
  Hover(*cross.front());
  // The hint comes after the pointer has rested for a while, not at the moment it arrives.
  RunSeconds(0.7);
  EXPECT_TRUE(Shown("Close"));

  // A scene with nowhere to show hints, such as a companion's, shows none, and nothing fails.
  Hover(Vector2(1, 1));
  RunSeconds(0.2);
  Destroy(Finder::FindOrThrow<ldg::moz::OverlayUI>().sceneObject());
  // Destroy takes effect later, unlike DestroyImmediate, so a frame has to pass before the next
  // page is built without the overlay.
  RunFrames();
  Ref<Attic> attic;
  Assemble([&] {
    auto [dialog, body] = shell::Dialog<Attic>(*canvas, theme::Popup(Literal("Attic")));
    body.BackButton();
    attic = dialog;
  });
  Go(*attic);
  Hover(*attic->GetComponentInChildren<runtime::Button>());
  RunSeconds(0.7);
  EXPECT_FALSE(Shown("Close"));
}

TEST_F(Dialogs, TheStackGivesEachDialogItsOwnDepth) {
  const auto& stack = SpawnService<DialogRendererStack>();
  RunToEnd(library->ShowOnStack());
  RunToEnd(cellar->ShowOnStack());
  // Each dialog on the stack stands 500 nearer than the one before it: the first at -500, the
  // second at -1000.
  EXPECT_EQ(library->transform().LocalPosition().z, -500);
  EXPECT_EQ(cellar->transform().LocalPosition().z, -1000);

  // Library dies without being hidden. Hiding Cellar must still bring it back to depth 0 and leave
  // no dead entry on the stack.
  DestroyImmediate(library->sceneObject());
  cellar->Hide();
  EXPECT_EQ(cellar->transform().LocalPosition().z, 0);
  EXPECT_TRUE(stack.Dialogs().empty());
}

TEST_F(Dialogs, AQuestionIsAnsweredByMouseOrKeysAndForgetsItsLastAnswer) {
  RoutineHandle waiting = Start(question.WithMessage("Sure?", "generic.yes").ShowUntilResolved());
  RunTransition();
  Click(Shown("Yes"));
  // The waiter ends with the answer itself and does not wait for the dialog to finish hiding.
  EXPECT_FALSE(waiting.IsRunning());
  EXPECT_EQ(question.Result, true);

  // Asked again while it is still hiding.
  waiting = Start(question.WithMessage("Really?").ShowUntilResolved());
  RunTransition();
  // The first answer was yes. Had it survived, this second wait would have ended at once.
  EXPECT_TRUE(waiting.IsRunning());
  // The label "Yes" belonged to the first question; without a key of its own, the next one shows
  // "Confirm" again.
  EXPECT_TRUE(Shown("Confirm"));
  // Right and then Left leaves the selection on the refusing button, so Return answers false.
  Press(KeyCode::RightArrow);
  Press(KeyCode::LeftArrow);
  Press(KeyCode::Return);
  EXPECT_EQ(question.Result, false);
  RunTransition();
  EXPECT_FALSE(question.Visible());
}

TEST_F(Dialogs, UnderItsTitleAQuestionReadsAsTheTextOfOtherDialogs) {
  const auto ask = [this](ConfirmOrCancelDialogBase& asked) {
    Start(asked.ShowUntilResolved());
    RunTransition();
    // The style is copied while the question is showing, before Hide. It is read from `question`,
    // so `asked` has to be that same dialog.
    const runtime::TextStyle style = question.message->Style();
    question.Hide();
    RunTransition();
    return style;
  };
  const runtime::TextStyle plain = ask(question.WithMessage("Sure?"));
  // The title that CannotBeUndone adds turns the message into body text. The next plain question
  // must get its former style back.
  question.WithMessage("Gone for good?").CannotBeUndone("Leaving");
  EXPECT_EQ(ask(question), theme::StyleOf(theme::TextRole::Body));
  EXPECT_NE(plain, theme::StyleOf(theme::TextRole::Body));
  EXPECT_EQ(ask(question.WithMessage("Sure?")), plain);
}

TEST_F(Dialogs, AWaiterEndsWhenItsDialogIsHiddenUnanswered) {
  DialogRenderer::Push(choice.WithMessage("Which?", {{"One", 1}}));
  // The first two calls show their dialog and wait. WaitUntilResolved only waits, which is why the
  // choice was pushed beforehand.
  const std::vector<RoutineHandle> waiters{Start(ok.WithMessage("Read me").ShowUntilOk()),
                                           Start(question.WithMessage("Sure?").ShowUntilResolved()),
                                           Start(choice.WaitUntilResolved())};
  RunTransition();
  EXPECT_TRUE(std::ranges::all_of(waiters, &RoutineHandle::IsRunning));

  ok.Hide();
  question.Hide();
  choice.Hide();
  RunTransition();
  EXPECT_TRUE(std::ranges::none_of(waiters, &RoutineHandle::IsRunning));
  // An unanswered dialog must not look answered: the question has no value instead of false, and
  // the choice has -1, which is not among the answers offered.
  EXPECT_FALSE(ok.confirmed);
  EXPECT_EQ(question.Result, std::nullopt);
  EXPECT_EQ(choice.Result, -1);
  EXPECT_TRUE(choice.wasCanceled);
}

TEST_F(Dialogs, ReusedAnswerButtonsServeOnlyTheLatestQuestion) {
  choice.WithMessage("First?", {{"Red", 5}, {"Green", 6}, {"Blue", 7}});
  Go(*library);
  // Three answers shrink to two, so the button that carried Blue must disappear.
  Go(choice.WithMessage("Second?", {{"Left", 0}, {"Right", 1}}));
  EXPECT_FALSE(Shown("Blue"));

  const RoutineHandle waiting = Start(choice.WaitUntilResolved());
  Tap(Shown("Left"));
  RunTransition();
  EXPECT_FALSE(waiting.IsRunning());
  // Zero is a real answer, told apart from a cancelled choice by -1 and wasCanceled. A leftover
  // listener of the first question could have put 5 or 6 here.
  EXPECT_EQ(choice.Result, 0);
  EXPECT_FALSE(choice.wasCanceled);
  // Going back a second time would have brought up the home dialog as well.
  EXPECT_TRUE(library->Visible());
  EXPECT_FALSE(home->Visible());

  // This dialog has room for two answers, and a third is refused with an exception instead of
  // being dropped silently.
  EXPECT_THROW(Finder::FindOrThrow<ContinueOrRestartDialog>().WithMessage("", {{"A", 0}, {"B", 1}, {"C", 2}}),
               OutOfRangeException);
}

TEST_F(Dialogs, ANewScreenModeRevertsUnlessItIsConfirmedInTime) {
  using Confirmation = ConfirmScreenChangeDialogRenderer::Confirmation;
  auto& dialog = home->Goto<ConfirmScreenChangeDialogRenderer>();
  // Waits for the countdown to reach its last second, so that the status is checked just before
  // the change is undone.
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("The previous ones come back in 1 s.")); }));
  EXPECT_EQ(dialog.ConfirmationStatus(), Confirmation::Waiting);
  RunSeconds(2);
  EXPECT_EQ(dialog.ConfirmationStatus(), Confirmation::Reverted);
  EXPECT_TRUE(home->Visible());

  Go(dialog);
  Click(Shown("Keep"));
  // Waits well past the answer, because a countdown that kept running after Keep would turn the
  // status to Reverted.
  RunSeconds(11);
  EXPECT_EQ(dialog.ConfirmationStatus(), Confirmation::Confirmed);
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(Dialogs, TheUpgradeNoticeCannotBeLeftButForTheStore) {
  auto& notice = Finder::FindOrThrow<UpgradeDialog>();
  Go(notice);
  // Escape must not close this notice; the button that opens the store is the way on.
  Press(KeyCode::Escape);
  RunTransition();
  ASSERT_TRUE(notice.Visible());
  Click(Shown("Get the update"));
  EXPECT_THAT(device->openedUrls,
              testing::ElementsAre("market://details?id=" + runtime::Application::ProductInfo().identifier));
  // The application quits some time after the store page is opened, so the condition is polled.
  EXPECT_TRUE(RunUntil(runtime::Application::HasQuit));
}

/// A choice's Cancel is the framed button at the foot that the other questions have, as far below the answers
/// as theirs is below the message.
TEST_F(Dialogs, OnAPhoneAChoicesCancelStandsAtItsFootAsAQuestionsDoes) {
  device->PlayPhone();
  device->display.width = 2340;
  device->display.height = 1080;
  // Finds the button around a label and measures that, since the frame of the button is compared
  // and not its text.
  const auto rectOf = [](const Ref<runtime::Label>& label) {
    const auto& button = *label->GetComponentInParent<runtime::Button>();
    return runtime::RectTransform::Of(button.sceneObject())->ScreenRect();
  };
  Go(question.WithMessage("Start a new game? The one in progress will be lost."));
  // Both rectangles are taken while the question is still open, as hiding it may move them.
  const Rect message = runtime::RectTransform::Of(question.message->sceneObject())->ScreenRect();
  const Rect questionCancel = rectOf(Shown("Cancel"));
  question.Hide();
  RunTransition();

  Go(choice.WithMessage("You have a campaign in progress. What would you like to do?",
                        {{"Start over", 0}, {"Continue the campaign", 1}}));
  const Rect lastAnswer = rectOf(Shown("Continue the campaign"));
  const Rect cancel = rectOf(Shown("Cancel"));
  EXPECT_NEAR(cancel.width, questionCancel.width, 1);
  EXPECT_NEAR(cancel.height, questionCancel.height, 1);
  // Here y is the lower edge of a rectangle and Max().y the upper one, so each side is the gap
  // above Cancel. A message ending at 400 over a button reaching up to 360 gives 40, and the
  // choice must match that within one pixel.
  EXPECT_NEAR(lastAnswer.y - cancel.Max().y, message.y - questionCancel.Max().y, 1);
}

}  // namespace
