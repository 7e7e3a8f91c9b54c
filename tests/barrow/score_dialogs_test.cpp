/*
 * Drives the score sheet's dialogs, the number wheel, the question that ends a game, a campaign's
 * final grade and the ranking at the game's end, as a player would. The dialog tests open a popup
 * by the name that Screen() holds, call its Init, let frames run and then act by clicks, keys or
 * the pad. They check the view's own fields and labels, and where the event system's selection
 * stands. A dialog opened in a loop is closed with closeModal(1) and given time to go before the
 * next one opens. The later tests first put a game or campaign into Data(), from which the
 * gameplay screens are then shown.
 */
#include "companions/barrow/views/score_dialogs.h"

#include <gmock/gmock.h>

#include "barrow_test.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/campaign.h"
#include "companions/barrow/views/campaign_steps.h"
#include "companions/barrow/views/end_game_view.h"
#include "companions/barrow/views/numeric_stepper.h"
#include "companions/barrow/views/score_sheet.h"
#include "runtime/ui/events/event_data.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "theme/kit/frames.h"

namespace barrow {
namespace {

using ScoreDialogs = BarrowTest;

TEST_F(ScoreDialogs, TheKeypadTakesThreeDigitsAndDeleteClearsTheWholeNumber) {
  const Ref<NumericStepperInputView> keypad =
      Screen().ShowPopup<NumericStepperInputView>(Screen().keypadDialogName);
  keypad->Init(0, "Red: gold", runtime::Color::White(), "calculate");
  RunFrames(2);
  EXPECT_TRUE(keypad->sideContentContainer->sceneObject().ActiveSelf());
  // Init was given 0, so there is nothing to clear yet and Clear starts hidden.
  EXPECT_FALSE(keypad->clearButton->ActiveSelf());
  // Four keys are pressed and three digits taken: 1, 12, 123, and the 4 leaves 123 as it is.
  for (const char* key : {"/Key1", "/Key2", "/Key3", "/Key4"}) {
    ClickOn(key);
  }
  EXPECT_EQ(keypad->selectedValue, 123);
  EXPECT_EQ(keypad->textReadout->Text(), "123");
  // Clear takes the number back to 0, not to 12, and then hides again.
  ClickOn("/Clear");
  EXPECT_EQ(keypad->selectedValue, 0);
  EXPECT_EQ(keypad->textReadout->Text(), "0");
  EXPECT_FALSE(keypad->clearButton->ActiveSelf());
  ClickOn("/Key5");
  EXPECT_EQ(keypad->textReadout->Text(), "5");

  // The keyboard does what the keys on the screen do.
  Type("4x27");
  // The 5 clicked above is still there: 4 makes it 54, the x is passed over, 2 makes 542, and 7
  // would be a fourth digit.
  EXPECT_EQ(keypad->selectedValue, 542);
  // Backspace does as Clear does: 542 becomes 0 rather than 54.
  Press(KeyCode::Backspace);
  EXPECT_EQ(keypad->selectedValue, 0);
  Type("8");
  Press(KeyCode::Delete);
  EXPECT_EQ(keypad->textReadout->Text(), "0");
}

TEST_F(ScoreDialogs, DownFromTheKeypadsLastRowLeadsToDone) {
  const Ref<NumericStepperInputView> keypad =
      Screen().ShowPopup<NumericStepperInputView>(Screen().keypadDialogName);
  keypad->Init(0, "Red: gold", runtime::Color::White(), "calculate");
  RunSeconds(0.5);
  // Its first press wakes the pad, on 1; the buttons lie below the last row, to the right of 9 and 0.
  for (const KeyCode key : {KeyCode::PadNorth, KeyCode::PadDown, KeyCode::PadDown}) {
    Press(key);
    RunSeconds(0.3);
  }
  // The rows hold four keys, so two presses down from 1 pass the second row and stop on 9.
  // Anywhere else, the press below would say nothing about the last row.
  ASSERT_EQ(Selected(), "Key9");
  Press(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "KeypadDone");
}

// Clear stands beside the number, above the middle of the top row: from most of the row, Up finds it
// only once led there.
TEST_F(ScoreDialogs, UpFromAnyKeyOfTheKeypadsTopRowLeadsToClear) {
  const Ref<NumericStepperInputView> keypad =
      Screen().ShowPopup<NumericStepperInputView>(Screen().keypadDialogName);
  // Any number but 0 would do; with 0, Clear is hidden and Up could not reach it.
  keypad->Init(12, "Red: gold", runtime::Color::White(), "calculate");
  RunSeconds(0.5);
  Press(KeyCode::PadNorth);  // The pad's first press only shows where it stands.
  for (const char* key : {"/Key1", "/Key2", "/Key3", "/Key4"}) {
    SCOPED_TRACE(key);
    // Each pass places the selection itself, since the one before has left it on Clear.
    runtime::EventSystem::Current()->SetSelectedObject(drive::FindTargets(key).front());
    Press(KeyCode::PadUp);
    EXPECT_EQ(Selected(), "Clear");
  }
}

TEST_F(ScoreDialogs, TheKeypadsKeysStartOnTheDigitsAndKeepTheNumberShown) {
  // With a number to keep, Clear shows first in the dialog; without one, it hides.
  for (const int value : {0, 12}) {
    const Ref<NumericStepperInputView> keypad =
        Screen().ShowPopup<NumericStepperInputView>(Screen().keypadDialogName);
    keypad->Init(value, "Red: gold", runtime::Color::White(), "calculate");
    RunSeconds(0.5);
    Press(KeyCode::PadNorth);  // The pad's first press only shows where it stands.
    EXPECT_EQ(Selected(), "Key1") << value;
    // The press that wakes the pad selects 1 without typing it.
    EXPECT_EQ(keypad->selectedValue, value);
    Press(KeyCode::PadSouth);
    // The second press does type it, behind the number that was there: 0 becomes 1, and 12 becomes
    // 121.
    EXPECT_EQ(keypad->selectedValue, value * 10 + 1);
    keypad->closeModal(1);  // as its Cancel does
    RunSeconds(0.5);
  }
}

TEST_F(ScoreDialogs, TheKeysOpenHowItEndedOnWhatTheSheetSaysAndOtherwiseOnTheFirst) {
  Pad({KeyCode::PadNorth});  // The pad's first press only shows where it stands.
  // Surfaced has a button of its own to start on, while Unknown has none and falls back to the
  // first. The two cases together show that the start follows the status given to Init.
  for (const auto& [status, start] :
       {std::pair{PlayerStatus::Unknown, "StatusEscaped"}, {PlayerStatus::Surfaced, "StatusSurfaced"}}) {
    const Ref<SelectPlayerStatusView> dialog =
        Screen().ShowPopup<SelectPlayerStatusView>(Screen().statusDialogName);
    dialog->Init(status, Data().Content().pieces.front());
    RunSeconds(0.5);
    EXPECT_EQ(Selected(), start);
    dialog->closeModal(1);  // as its Cancel does
    RunSeconds(0.5);
  }
}

// The dialog makes its artifacts as it opens, after the keys have taken their place in it.
TEST_F(ScoreDialogs, TheKeysOpenTheArtifactsOnTheFirstThatCanBeChosenRatherThanOnCancel) {
  PlayTogetherToTheScoreSheet();
  // Its first press wakes the pad, on the first player's name; the artifacts lie five rows below.
  Pad({KeyCode::PadNorth});
  // The count of presses is bounded, so that a selection that goes astray fails the check below
  // instead of looping for ever.
  for (int press = 0; press < 6 && Selected() != "Artifacts"; ++press)
    Pad({KeyCode::PadDown}, 0.3);
  ASSERT_EQ(Selected(), "Artifacts");
  // The second pass presses whatever is selected, so it also needs the keys to be back on the
  // artifacts' cell once the first dialog has closed.
  for (const KeyCode confirm : {KeyCode::Return, KeyCode::PadSouth}) {
    Pad({confirm});
    RunSeconds(0.5);
    SelectArtifactsView& dialog = Shown<SelectArtifactsView>();
    // The first control is not always the one to expect: the button of an artifact that is out of
    // reach is not interactable, and the keys must pass it by.
    const auto first = std::ranges::find_if(
        dialog.controls, [](const Ref<DataInputControl>& each) { return each->button->IsInteractable(); });
    ASSERT_NE(first, dialog.controls.end());
    EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject().Get(), &(*first)->button->sceneObject());
    dialog.closeModal(1);  // as its Cancel does
    RunSeconds(0.5);
  }
}

TEST_F(ScoreDialogs, TheChoiceDialogsSelectAsTheirModeSaysAndATappedStatusCloses) {
  const std::vector<const ArtifactData*> artifacts = TargetsOf(Data().selectedExpansion->artifacts);
  // One artifact to come already chosen, one to be barred and one to tap.
  ASSERT_GE(artifacts.size(), 3);
  const auto name = [&](int index) { return L::LT(artifacts.at(index)->artifactName); };
  for (const ArtifactCell::SelectionMode mode :
       {ArtifactCell::SelectionMode::Single, ArtifactCell::SelectionMode::Multiple}) {
    const Ref<SelectArtifactsView> dialog =
        Screen().ShowPopup<SelectArtifactsView>(Screen().artifactDialogName);
    // The first comes already recovered.
    dialog->Init({artifacts[0]->key}, "Red", {artifacts[1]->key}, "select.artifacts.title", mode);
    RunFrames(2);
    // The second list of keys given to Init bars its artifacts; the first list marks what is
    // already chosen.
    EXPECT_FALSE(dialog->controls.at(1)->button->IsInteractable());
    EXPECT_TRUE(dialog->controls.at(0)->selected);
    ClickOn(name(2));
    // In Single mode the tapped artifact takes the place of the first; in Multiple mode it joins
    // it.
    EXPECT_EQ(dialog->controls.at(0)->selected, mode == ArtifactCell::SelectionMode::Multiple);
    if (mode == ArtifactCell::SelectionMode::Single) {
      EXPECT_THAT(dialog->selectedArtifacts, testing::ElementsAre(artifacts[2]->key));
    } else {
      EXPECT_THAT(dialog->selectedArtifacts, testing::ElementsAre(artifacts[0]->key, artifacts[2]->key));
    }
    // A second tap puts the artifact back. Single is then left with none, Multiple with the first
    // alone.
    ClickOn(name(2));
    EXPECT_EQ(dialog->selectedArtifacts.size(), mode == ArtifactCell::SelectionMode::Single ? 0 : 1);
    dialog->closeModal(1);
    RunFrames(2);
  }

  // Neither starting value is one that the tap should give, so what is checked below must have
  // come through the handler.
  int answer = -1;
  PlayerStatus chosen = PlayerStatus::Unknown;
  const Ref<SelectPlayerStatusView> status =
      Screen().ShowPopup<SelectPlayerStatusView>(Screen().statusDialogName);
  status->Init(PlayerStatus::Escaped, Data().Content().pieces.front());
  // The choice is read here, while the dialog still exists. The handler writes to this test's
  // locals, so the dialog must close before they go.
  status->onConfirmClose = [&](companions::UIView& dialog, int returnValue) {
    answer = returnValue;
    chosen = dynamic_cast<SelectPlayerStatusView&>(dialog).selectedStatus;
    return true;
  };
  RunFrames(2);
  // Init already chose this status. Tapping it again still closes the dialog with 0, with no other
  // button to press.
  ClickOn("/StatusEscaped");
  RunFrames(2);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(chosen, PlayerStatus::Escaped);
  EXPECT_FALSE(Screen().currentPopup);
}

TEST_F(ScoreDialogs, TheWheelRoundsHalfwayToTheEvenNumberAndSettlesOnIt) {
  SceneObject& canvas = theme::ScreenCanvas(SceneObject::Create("Wheel"), "Canvas");
  NumericStepper* built = nullptr;
  // The wheel is built inside the callback, so its address is carried out through the pointer for
  // use afterwards.
  Assemble([&] { built = &BuildNumberWheel(theme::Box(canvas).Column().Centered()); });
  NumericStepper& wheel = *built;
  std::vector<int> heard;
  wheel.onValueChanged = [&heard](NumericStepper& stepper) { heard.push_back(stepper.currentValue); };
  RunFrames(2);
  // The wheel runs from 0 at the top, position 1, to 9 at the bottom, position 0, so a number n
  // rests at 1 - n / 9.
  EXPECT_NEAR(wheel.scrollRect->VerticalNormalizedPosition(), 1, 1e-4);

  runtime::PointerEventData release;
  // Halfway is 9 * 0.5 = 4.5, as near to 4 as to 5; the even one is wanted. The release is called
  // directly, so that no pointer movement shifts the wheel off the exact half.
  wheel.scrollRect->SetVerticalNormalizedPosition(0.5F);
  wheel.OnEndDrag(release);
  EXPECT_EQ(wheel.currentValue, 4);
  // The number is settled at the release, but the wheel needs time to come to rest on it, here at
  // about 0.556.
  RunSeconds(1);
  EXPECT_NEAR(wheel.scrollRect->VerticalNormalizedPosition(), 1 - 4.0F / 9, 1e-4);

  // By hand: a drag of the wheel, and the arrows, which stop at the ends.
  const Vector2 middle = Spot(*wheel.scrollRect).point;
  Drag(middle, middle + Vector2(0, 200));
  RunSeconds(1);
  EXPECT_GT(wheel.currentValue, 4);
  EXPECT_NEAR(wheel.scrollRect->VerticalNormalizedPosition(), 1 - wheel.currentValue / 9.0F, 1e-4);
  // One short of the end, so that the first click still moves the wheel and the second finds it at
  // 9.
  wheel.setValue(8);
  ClickOn("/WheelDown");
  EXPECT_EQ(wheel.currentValue, 9);
  const std::size_t told = heard.size();
  ClickOn("/WheelDown");
  // A click that changes nothing is not reported either.
  EXPECT_EQ(heard.size(), told);
  EXPECT_EQ(heard.front(), 4);
  EXPECT_EQ(heard.back(), 9);
}

TEST_F(ScoreDialogs, EndingTheGameAsksFirstAndThenCountsTheScore) {
  Data().startNewGame({{true, &Data().Content().pieces.at(0), Data().unnamedPlayer},
                       {true, &Data().Content().pieces.at(1), Data().unnamedPlayer}});
  Data().InitializeEncounter(Data().selectedExpansion->encounters.front());
  const Ref<MultiplayerGameplay> gameplay =
      Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName);
  // The step is shown on its own, with a handler that leads to the score. Only completing the step
  // calls it, so the sheet awaited at the end shows that the answer got through.
  gameplay->displaySubView(companions::ViewTemplate<EndGameView>(BuildEndGame),
                           [gameplay](GameView& step) { gameplay->displayScoreView(&step); });
  RunFrames(2);
  ClickOn("/EndGame");
  // Cancelling must leave the step in place and usable, as the same button is pressed again below.
  ClickOn(L::LT("confirm.game.over.cancel"));
  RunFrames(2);
  EXPECT_TRUE(IsShown<EndGameView>());
  ClickOn("/EndGame");
  ClickOn(L::LT("confirm.game.over.confirm"));
  WaitFor("/ScoreSheet");
}

TEST_F(ScoreDialogs, TheFinalGradeIsTheRoundedAverageOfTheChapters) {
  Reenter(/*adrift=*/true);
  const PlayerPtr player = PlayerData::Named("Ysolde");
  Data().addPlayer(player);
  const struct {
    // Ratings of 5, 6 and 7 earn Bronze here, 8 and 14 Silver; Bronze counts as 2 and Silver as 3.
    // The first case falls on a half, which goes to the even number rather than up.
    std::array<int, 4> ratings;
    std::array<const char*, 4> grades;
    const char* overall;
  } cases[] = {
      // 3, 2, 2 and 3 make 2.5, which is 2.
      {{8, 7, 6, 14}, {"Silver", "Bronze", "Bronze", "Silver"}, "Bronze"},
      // 2, 3, 3 and 3 make 2.75, which is 3.
      {{5, 8, 8, 14}, {"Bronze", "Silver", "Silver", "Silver"}, "Silver"},
  };
  for (const auto& [ratings, expected, overall] : cases) {
    SCOPED_TRACE(overall);
    const CampaignPtr campaign = ToCampaign(Data().selectedExpansion->soloCampaigns.front(), player);
    Data().InitializeSoloCampaign(campaign);
    const auto& chapters = campaign->data->encounters;
    // The ratings are indexed by chapter, so a campaign of another length would not fit them.
    ASSERT_EQ(chapters.size(), 4);
    for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
      // InitializeSoloCampaign has already set up the first chapter. Each later one must be set up
      // before its rating is written, because campaign->encounter is the current chapter and the
      // rating would otherwise land on the one before.
      if (chapter > 0) Data().InitializeSoloCampaignEncounter(*campaign, chapters[chapter]);
      campaign->encounter->SetStatus(PlayerStatus::Escaped);
      campaign->encounter->SetValueFor(PlayerValues::Rating, ratings[chapter]);
    }
    const Ref<CampaignGameplay> gameplay = Screen().Show<CampaignGameplay>(Screen().gameplaySoloCampaignName);
    FinalScoreCardView& card = gameplay->displaySubView(gameplay->finalScoreCardTemplate, {});
    card.Init(*campaign);
    RunFrames(2);
    std::vector<std::string> grades;
    for (const Ref<runtime::Label>& grade : card.episodeGrades)
      grades.push_back(grade->Text());
    EXPECT_THAT(grades, testing::ElementsAreArray(expected));
    EXPECT_THAT(card.finalGradeLabel->Text(), testing::HasSubstr(overall));
  }
}

// And each score stands near enough to its name to be read with it, rather than across the whole screen.
TEST_F(ScoreDialogs, AGameThatNobodyWonEndsInDefeatWithTheBestTotalsFirstInRowsInTheMiddle) {
  const auto& pieces = Data().Content().pieces;
  Data().startNewGame({{true, &pieces.at(0), Data().unnamedPlayer},
                       {true, &pieces.at(1), Data().unnamedPlayer},
                       {true, &pieces.at(2), Data().unnamedPlayer}});
  // Seat 1 leads with 9; seats 0 and 2 tie on 5 and must keep the order of their seats.
  const int totals[] = {5, 9, 5};
  for (std::size_t seat = 0; seat < 3; ++seat) {
    // Only the totals are set. No status is given to anyone, so nobody counts as having won,
    // whatever their points.
    Data().gameInProgress->playerData[seat]->totalScore = totals[seat];
  }
  const Ref<MultiplayerGameplay> gameplay =
      Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName);
  GameOverView& over = gameplay->displaySubView(gameplay->victoryTemplate, {});
  RunFrames(2);
  EXPECT_EQ(over.headingLabel->Text(), L::LT("game.over.defeat.title"));
  std::vector<std::string> rows;
  for (const Ref<SceneObject>& row : over.playerViewsContainer->Children()) {
    // Rows that are switched off are not part of the ranking.
    if (!row->ActiveSelf()) continue;
    rows.push_back(row->GetComponentInChildren<runtime::Label>()->Text());
    const Rect shown = runtime::RectTransform::Of(*row)->ScreenRect();
    // The screen is 1280 wide: a row takes less than half of it, and its middle lies within 2 of
    // 640.
    EXPECT_LT(shown.width, 1280 / 2);
    EXPECT_NEAR(shown.Center().x, 640, 2);
  }
  // A player without a name is listed by the colour of their piece.
  const auto named = [&](int seat) { return pieces.at(seat).ColorName() + " " + L::LT("player"); };
  EXPECT_THAT(rows, testing::ElementsAre(named(1), named(0), named(2)));
}

}  // namespace
}  // namespace barrow
