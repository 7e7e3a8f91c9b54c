/*
 * Drives the popups, dialogs and views of the sample companion by clicks and the back key, and
 * checks which of them are shown, destroyed or asked to go back. Two small views serve as the
 * cases with and without a back button. The last test turns to items looked up by id.
 */
#include "companions/sample_companion.h"

namespace {

using companions::ViewTemplate;
using Views = SampleCompanionTest;

class Page : public UIView {
 public:
  // Counts the call and leaves the view open, so a test can tell how often it was asked.
  void goBack() override { ++timesLeft; }
  bool needsConfirmationToGoBack() const override { return true; }

  int timesLeft = 0;
};

class Home : public UIView {
  bool showGoBack() const override { return false; }
};

template <class View>
SceneObject& Build(SceneObject& parent) {
  return companions::View<View>(parent, theme::Page(theme::Literal(TypeOf<View>().ShortName()))).body.Root();
}

TEST_F(Views, PopupsFormAStackOverOneBlocker) {
  std::vector<Ref<UIView>> popups;
  for (const char* title : {"First", "Second", "Third"}) {
    Screen().okDialog({}, title, "", "OK");
    popups.push_back(Screen().currentPopup);
  }
  WaitFor("Third");
  EXPECT_FALSE(Shows("Second"));

  ClickOn("OK");
  WaitFor("Second");
  // The first popup lies at the bottom of the stack, so it can go while Second stays in front and
  // still needs the blocker.
  popups[0]->ClosePopup();
  RunFrames();
  EXPECT_FALSE(popups[0]);
  EXPECT_EQ(Screen().modalBlockerContainer->ChildCount(), 1);

  RunSeconds(0.5);
  Press(KeyCode::Escape);
  EXPECT_FALSE(popups[1]);
  EXPECT_EQ(Screen().modalBlockerContainer->ChildCount(), 0);
}

TEST_F(Views, ADialogStaysWhileItsCallbackRefuses) {
  // OK is the first button and answers 0, so the callback returns false and the dialog stays.
  // Cancel gives another number and closes it.
  Screen().confirmDialog([](UIView& /*dialog*/, int answer) { return answer != 0; }, "Sure?", "", "OK",
                         "Cancel");
  ClickOn("OK");
  EXPECT_TRUE(Shows("Sure?"));
  ClickOn("Cancel");
  EXPECT_FALSE(Shows("Sure?"));
}

TEST_F(Views, TheHomeButtonAsksTheViewHowToGoBack) {
  const Ref<Page> page = Screen().showViewTemplate(ViewTemplate<Page>(Build<Page>));
  ClickOn("Pages/Home/Back");
  ClickOn("Cancel");
  EXPECT_EQ(page->timesLeft, 0);

  RunSeconds(0.5);
  Press(KeyCode::Escape);
  ClickOn("OK");
  EXPECT_EQ(page->timesLeft, 1);
  EXPECT_EQ(Screen().backButton->m, companions::Managers::Get());

  Screen().showViewTemplate(ViewTemplate(Build<Home>));
  RunFrames();
  EXPECT_FALSE(page);
  EXPECT_FALSE(Shows("Pages/Home/Back"));
}

TEST_F(Views, ItemsAreFoundByIdAndMistakesAreLogged) {
  using companions::LocalDataBehaviour;
  const Ref<LocalDataBehaviour> older = Spawn<LocalDataBehaviour>();
  const Ref<LocalDataBehaviour> newer = Spawn<LocalDataBehaviour>();
  companions::LocalDataManager<LocalDataBehaviour> items;

  // Both objects have the id 0, yet one clash is logged for three entries: the same object again
  // is none, and a different one is logged and takes the place.
  items.Ingest({older, older, newer});

  EXPECT_EQ(items.Get(0), newer);
  EXPECT_FALSE(items.Get(4));
  EXPECT_THAT(
      log.TakeErrors(),
      testing::ElementsAre("[LocalDataManager] Item of type:LocalDataBehaviour has an already existing ID:0",
                           "[DATA:LocalDataBehaviour] could not find id of:4"));
}

}  // namespace
