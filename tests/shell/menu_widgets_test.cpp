/*
 * Drives menu dialogs and small menu components through simulated keys, clicks, wheel turns and
 * frames. Most tests lay out a scene with the shell's builders or by hand under a shared canvas,
 * push a dialog or spawn a component, let frames or a transition run, and then look at the
 * selection, the open dialogs or the values that the component set. Selection is read from the
 * current event system, so it depends on the kind of input used before it. Three empty dialog
 * classes give the navigation bar something to open.
 */
#include "shell/menus/menu_widgets.h"

#include "runtime/input/input.h"
#include "runtime/ui/events/event_system.h"
#include "screen_test.h"
#include "shell/menus/global_nav.h"
#include "shell/menus/rules_dialogs.h"
#include "shell/menus/table_of_contents.h"
#include "shell/screens/rules.h"
#include "storage/settings/prefs.h"

namespace {

using namespace qiv::src::menus;

class Home : public DefaultDialogRenderer {};
class SignIn : public DialogRenderer {};
class Friends : public DialogRenderer {};

class MenuWidgets : public ScreenTest {
 protected:
  static Ref<SceneObject> Selected() { return runtime::EventSystem::Current()->SelectedObject(); }
  // Looks the row up by its visible heading and climbs to the enclosing row component. The result
  // of Shown is used unchecked, so the heading has to be on screen.
  static SceneObject& RowOf(const std::string& heading) {
    return Shown(heading)->GetComponentInParent<TOCSectionRow>()->sceneObject();
  }

  theme::Box canvas = theme::ScreenCanvas(SceneObject::Create("Scene"), "Pages");
};

TEST_F(MenuWidgets, TheRulesBookTurnsPagesAndReopensAtTheLastOne) {
  Assemble([&] {
    shell::BuildRulesChoiceDialog(canvas, {"sample.rules.game"});
    shell::BuildLodgeGuide(canvas);
  });
  auto& choice = DialogRenderer::Push<RulesChoiceDialog>();
  const auto contents = Finder::FindOrThrow<RulesDialog>().GetComponent<TableOfContentsView>();
  RunTransition();
  // One set of rules was built into the choice, so 0 is the sole valid index and 1 lies just past
  // the end.
  EXPECT_THROW(choice.SelectRules(1), OutOfRangeException);
  Click(Shown("Barrow"));
  RunTransition();
  EXPECT_EQ(contents->CurrentSection(), contents->sections[0]);

  // Turns to another page and then leaves the book, so that the second opening has a page other
  // than the first to come back to.
  Click(RowOf("Companions"));
  Press(KeyCode::Escape);
  RunTransition();
  // From the keys, the book opens with them on the row of its page, whatever row lies nearest to the choice.
  Press(KeyCode::DownArrow);
  // Return acts on the selected button, so the steps below mean something only if that is the
  // Barrow one.
  ASSERT_EQ(Selected().Get(), &Shown("Barrow")->GetComponentInParent<runtime::Button>()->sceneObject());
  Press(KeyCode::Return);
  RunTransition();
  EXPECT_EQ(Selected().Get(), &RowOf("Companions"));
  EXPECT_EQ(contents->scrollRect->content->sceneObject().Name(), "guide.companions");
  EXPECT_FALSE(contents->sections[0]->IsActiveAndEnabled());
  // Counted after the second opening, so rows added again on reopening would show up here.
  EXPECT_EQ(contents->rowContainer->ChildCount(), 5);
  EXPECT_TRUE(RowOf("Companions").GetComponent<TOCSectionRow>()->GetBool("Selected"));
  EXPECT_FALSE(RowOf("Your shelf").GetComponent<TOCSectionRow>()->GetBool("Selected"));
}

TEST_F(MenuWidgets, APadStartsAtTheFirstRowOrElseAtTheMiddleOfThoseInView) {
  // All thirty rows carry the same heading, so they are told apart by sibling index, 0 to 29.
  Assemble([&] { shell::BuildRulesDialog(canvas, std::vector<std::string>(30, "guide.shelf")); });
  const auto contents = DialogRenderer::Push<RulesDialog>().GetComponent<TableOfContentsView>();
  RunTransition();
  Press(KeyCode::DownArrow);
  RunToEnd(contents->SelectCenterSection());
  // With the list at its top, the first row wins over the middle one of those in view.
  EXPECT_EQ(Selected()->SiblingIndex(), 0);

  // Zero is the bottom end of the list. With rows 21 to 29 in view, the middle is (21 + 29) / 2 =
  // 25.
  contents->sectionButtonsScrollRect->SetVerticalNormalizedPosition(0);
  RunFrames();
  RunToEnd(contents->SelectCenterSection());
  // Rows 21 to 29 are in view.
  EXPECT_EQ(Selected()->SiblingIndex(), 25);
  // Row 0 is out of view by now and must still take input once the choice is made.
  EXPECT_TRUE(contents->rowContainer->Child(0).GetComponent<runtime::Button>()->Interactable());
}

TEST_F(MenuWidgets, TakingUpThePadInTheRulesBookStartsAtTheMiddleRowInView) {
  Assemble([&] { shell::BuildRulesDialog(canvas, std::vector<std::string>(30, "guide.shelf")); });
  const auto contents = DialogRenderer::Push<RulesDialog>().GetComponent<TableOfContentsView>();
  RunTransition();
  // Scrolling with the wheel leaves nothing selected, which is the state that the key press below
  // starts from.
  Wheel(RowOf("Your shelf"), -100);
  RunFrames(5);
  EXPECT_FALSE(Selected());

  // SelectCenterSection is not called here: the key alone has to bring the selection to the middle
  // row.
  Press(KeyCode::DownArrow);
  RunFrames(3);
  // Rows 21 to 29 are in view.
  EXPECT_EQ(Selected()->SiblingIndex(), 25);
  EXPECT_TRUE(contents->rowContainer->Child(0).GetComponent<runtime::Button>()->Interactable());
}

TEST_F(MenuWidgets, TheNavigationBarShowsTheNameAndLeadsThroughSignIn) {
  // Filled in while the scene is assembled and used by the steps after it.
  Ref<GlobalNav> nav;
  Assemble([&] {
    shell::Dialog<Home>(canvas, theme::Page());
    const theme::Box bar = canvas.Row();
    nav = bar.Add<GlobalNav>();
    nav->animator = bar.Animated();
    nav->username = bar.Text();
    nav->loginForm = shell::Dialog<SignIn>(canvas, theme::Popup()).behaviour;
    nav->friendList = shell::Dialog<Friends>(canvas, theme::Page()).behaviour;
  });
  nav->OpenFriendsList();
  DialogRenderer::Push<Home>();
  RunTransition();
  EXPECT_FALSE(nav->animator->GetBool("LoggedIn"));

  // No name is remembered yet, so the request for the friends list opens the sign-in dialog first.
  nav->OpenFriendsList();
  RunTransition();
  ASSERT_TRUE(DialogRenderer::IsOpen<SignIn>());
  // The stored name is what lets ContinueOrHide lead on to the friends list. The bar is then
  // searched for the same characters, tag included.
  Prefs().RememberedScreenname.Set("<b>Rook");
  nav->loginForm->ContinueOrHide();
  RunTransition();
  EXPECT_TRUE(DialogRenderer::IsOpen<Friends>());
  EXPECT_TRUE(Shown("<b>Rook"));
  EXPECT_TRUE(nav->animator->GetBool("LoggedIn"));
}

TEST_F(MenuWidgets, AListSnapsToTheNearestRowIfItHasAny) {
  SceneObject& view = MakeRect(canvas, "List");
  SceneObject& content = MakeRect(view, "Content");
  auto& scroll = view.AddComponent<runtime::ScrollView>();
  // Keeps the scroll view from pulling the content back within bounds, so that any movement
  // measured below comes from the snapping.
  scroll.movementType = runtime::ScrollView::MovementType::Unrestricted;
  auto& snap = view.AddComponent<ScrollRectElementSnap>();
  snap.content = scroll.content = runtime::RectTransform::Of(content);
  snap.stepSize = 40;
  // Puts the content at a height, lets the pointer go there and gives the snap 0.15 seconds to
  // finish before reading where it rests.
  const auto restingPlaceFrom = [&](float height) {
    snap.content->SetAnchoredPosition({0, height});
    snap.OnPointerUp();
    RunSeconds(0.15);
    return snap.content->AnchoredPosition().y;
  };

  // Without rows there is nothing to snap to, and the content stays where it was let go.
  EXPECT_EQ(restingPlaceFrom(37), 37);
  for (int row = 0; row < 3; ++row) {
    MakeRect(content, "Row");
  }
  // Three rows of 40 give the resting places 0, 40 and 80. 37 is nearest to 40, 20 lies halfway
  // and goes down to 0, and 500 is held at the last row, 80.
  EXPECT_EQ(restingPlaceFrom(37), 40);
  EXPECT_EQ(restingPlaceFrom(20), 0);
  EXPECT_EQ(restingPlaceFrom(500), 80);
}

TEST_F(MenuWidgets, AControlIsColouredAndSelectedOnceItBecomesInteractable) {
  const Color dimmed = Color::Hex(0x808080);
  const auto button = canvas.Primary().Disabled();
  Press(KeyCode::DownArrow);
  const auto lamp = canvas.Shape(Color::White());
  auto& colour = lamp.Add<InteractableColor>();
  colour.button = button;
  colour.interactableColor = Color::Black();
  colour.uninteractableColor = dimmed;
  button.Add<SetSelectedOnEnable>();
  RunFrames(3);
  // The colours are applied on a change, not at the start: the lamp stays white although its
  // button is already disabled.
  EXPECT_EQ(lamp->GetColor(), Color::White());
  EXPECT_FALSE(Selected());

  button->SetInteractable(true);
  RunFrames();
  EXPECT_EQ(lamp->GetColor(), Color::Black());
  EXPECT_EQ(Selected(), &button.Object());
  button->SetInteractable(false);
  RunFrames();
  EXPECT_EQ(lamp->GetColor(), dimmed);
}

TEST_F(MenuWidgets, MultiTouchFollowsTheConfiguration) {
  // Set before the component exists, to check the value it takes up at its start. The second value
  // has to be noticed while it runs.
  Prefs().EnableMultiTouch.SetWithoutSave(false);
  Spawn<ConfigureMultiTouch>();
  EXPECT_FALSE(runtime::Input::MultiTouchEnabled());
  Prefs().EnableMultiTouch.SetWithoutSave(true);
  RunFrames();
  EXPECT_TRUE(runtime::Input::MultiTouchEnabled());
}

TEST_F(MenuWidgets, InMatchOptionsOfferTakingUpAgainOnlyWhereTheMatchStays) {
  using hfi::core::match::MatchType;
  // No match has been put on screen yet, so the question has no answer and throws.
  EXPECT_THROW(WillowOptionsMenuController::IsPersistentMatch(), InvalidOperationException);
  SceneObject& menu = SceneObject::Create("Options");
  // Inactive while it is set up, so that both button groups are in place before the component is
  // first enabled.
  menu.SetActive(false);
  auto& options = menu.AddComponent<WillowOptionsMenuController>();
  options.persistentMatchButtons = canvas.Row().Object();
  options.nonPersistentMatchButtons = canvas.Row().Object();

  struct Case {
    MatchType type;
    std::optional<bool> onlineIsLive;
    bool persistent;
  };
  for (const auto& [type, onlineIsLive, persistent] :
       {Case{MatchType::PBM, false, true}, Case{MatchType::Solo, std::nullopt, true},
        Case{MatchType::Friend, true, false}, Case{MatchType::Tutorial, std::nullopt, false}}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Assigns the whole structure, which also clears the onlineMatchIsLive left by the case
    // before. An empty optional leaves it unset, as for Solo and Tutorial.
    Static<MatchOnScreen>() = {.matchType = [type] { return type; }};
    if (onlineIsLive) {
      Static<MatchOnScreen>().onlineMatchIsLive = [live = *onlineIsLive] { return live; };
    }
    menu.SetActive(true);
    EXPECT_EQ(options.persistentMatchButtons->ActiveSelf(), persistent);
    EXPECT_EQ(options.nonPersistentMatchButtons->ActiveSelf(), !persistent);
    // Switching the menu off makes the next case's SetActive(true) a fresh enabling, which is when
    // the groups are chosen.
    menu.SetActive(false);
  }
}

}  // namespace
