#include "barrow_test.h"
#include "companions/barrow/views/campaign.h"
#include "companions/barrow/views/campaign_encounter_view.h"
#include "companions/barrow/views/campaign_steps.h"
#include "companions/barrow/views/gameplay.h"
#include "companions/barrow/views/landing.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/roster.h"
#include "companions/barrow/views/score_dialogs.h"
#include "companions/barrow/views/score_sheet.h"
#include "companions/barrow/views/solo.h"
#include "content/analytics/analytics_manager.h"
#include "engine/screen/platform_util.h"
#include "foundation/lookup/game_managers.h"
#include "runtime/assets/material.h"
#include "runtime/core/scope_exit.h"
#include "runtime/device/application.h"
#include "runtime/text/markup.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "theme/tokens.h"

namespace barrow {
namespace {

namespace fs = std::filesystem;
namespace Preferences = runtime::Preferences;

using Views = BarrowTest;

/// Keeps the bodies of the events that it is given.
class AnalyticsRecorder : public qiv::analytics::AnalyticsManager {
 public:
  void logAnalyticsMessage(std::shared_ptr<qiv::analytics::IAnalyticsMessage> message) override {
    bodies.push_back(message->body(*this));
  }

  std::vector<std::string> bodies;
};

/// Holds back every change of scene, a frame after it was asked, as a question to the player would.
class SlowVeto : public Component, public hfi::core::endorsement::IRequestHandler<SceneChangeRequest> {
 public:
  Routine Handle(std::shared_ptr<SceneChangeRequest> request) override {
    co_yield NextFrame();
    request->Deny();
  }
};

TEST_F(Views, TwoNewPlayersSetArtifactsAsideAndTheEncounterSurvivesARestart) {
  SeatTwoAndStart();
  EXPECT_EQ(Shown<DiscardArtifactsView>().artifactContainer->ChildCount(), 3);  // With the hidden one.
  ClickOn("/Done");
  ClickOn("/Begin");
  WaitFor("/Encounter");
  EXPECT_TRUE(fs::exists(Data().gameInProgressPath));
  EXPECT_EQ(Preferences::GetString("gameInProgress"), "barrow");

  Data().gameInProgress->encounter->monster.currentThreat = 30;
  Data().gameInProgress->encounter->monster.currentAttack =
      Data().gameInProgress->encounter->monster.attacks.front();
  Data().persistGameInProgress();
  const std::string attack =
      L::LT(Data().gameInProgress->encounter->monster.attacks.front()->data->attackName);

  Reenter();
  EXPECT_TRUE(IsShown<EncounterView>());
  EXPECT_TRUE(Shows(attack));
  EXPECT_THAT(Shown<EncounterView>().attackInfoLabel->Text(),
              testing::StartsWith("<size=72>" + attack + "</size>"));
  ClickOn("/AttackDone");
  Reenter();
  EXPECT_FALSE(Shows(attack));
}

// The game's file keeps what went back in the box, so that the count still offers it to nobody once the game
// is resumed. A file from before it was kept resumes as it did, with every artifact offered.
TEST_F(Views, WhatWentBackInTheBoxIsOutOfReachAtTheCountOfAResumedGame) {
  SeatTwoAndStart();
  const std::vector<std::string> boxed = Data().gameInProgress->artifactsSetAside;
  ASSERT_EQ(boxed.size(), 2);
  ClickOn("/Done");
  ClickOn("/Begin");
  WaitFor("/Encounter");
  const runtime::JsonValue saved = Read(Data().gameInProgressPath);

  for (const bool earlierFile : {false, true}) {
    SCOPED_TRACE(earlierFile);
    runtime::JsonValue file = saved;
    if (earlierFile) file.erase("artifactsSetAside");
    runtime::ReplaceFile(Data().gameInProgressPath, file.dump());
    Reenter();
    ASSERT_TRUE(IsShown<EncounterView>());
    Shown<EncounterView>().confirmGameOver();
    ClickOn("Count the score");
    WaitFor("/ConfirmScores");
    RunSeconds(1);
    const PlayerScoreEntryView& red = *Shown<ScoreEntryView>().playerScoreViews.front();
    Click(*red.sceneObject().GetComponentInChildren<ArtifactCell>());
    WaitFor("/ArtifactsDone");
    const auto& dialog = dynamic_cast<SelectArtifactsView&>(*Screen().currentPopup);
    for (const Ref<DataInputControl>& control : dialog.controls) {
      const std::string& key = dynamic_cast<SelectArtifactControl&>(*control).artifactKey;
      EXPECT_EQ(control->button->IsInteractable(), earlierFile || !Contains(boxed, key)) << key;
    }
  }
}

// A quick second press lands where the first did, which is over a card of the dialog that the first opened;
// it must not tick that card, while a press once the dialog has settled does.
TEST_F(Views, AQuickSecondPressOnTheArtifactsTicksNothingInTheDialogThatTheFirstOpened) {
  PlayTogetherToTheScoreSheet();
  RunSeconds(1);
  const PlayerScoreEntryView& red = *Shown<ScoreEntryView>().playerScoreViews.front();
  const Spot cell(*red.sceneObject().GetComponentInChildren<ArtifactCell>());
  Click(cell);
  Click(cell);
  RunSeconds(0.5);
  const auto& dialog = dynamic_cast<SelectArtifactsView&>(*Screen().currentPopup);
  EXPECT_THAT(dialog.selectedArtifacts, testing::IsEmpty());
  Click(cell);
  EXPECT_THAT(dialog.selectedArtifacts, testing::SizeIs(1));
}

// A dialog takes the keys only a frame after it shows. A back press that comes sooner, even with the click
// that opens it, closes the dialog as a later one does, and does not ask to leave the game behind it.
TEST_F(Views, TheBackKeyAtOnceAfterTheArtifactsOpenClosesTheirDialogAndLeavesTheGameAlone) {
  PlayTogetherToTheScoreSheet();
  RunSeconds(1);
  const PlayerScoreEntryView& red = *Shown<ScoreEntryView>().playerScoreViews.front();
  const Spot cell(*red.sceneObject().GetComponentInChildren<ArtifactCell>());
  for (const int framesBetween : {0, 1}) {
    SCOPED_TRACE(framesBetween);
    ClickThenBack(cell, framesBetween);
    EXPECT_FALSE(Shows("Leave this game?"));
    EXPECT_FALSE(Screen().currentPopup);
    EXPECT_TRUE(IsShown<ScoreEntryView>());
    Click(cell);
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown<SelectArtifactsView>());
    ClickOn("Cancel");
    RunSeconds(0.5);
  }
}

// The notice that too much is chosen covers the artifacts, which would still take the keys until it takes
// them, a frame later. A back press that comes sooner closes the notice only, and leaves what was ticked.
TEST_F(Views, TheBackKeyAtOnceAfterTooManyArtifactsClosesTheNoticeAndKeepsTheTicks) {
  PlayTogetherToTheScoreSheet();
  RunSeconds(1);
  const PlayerScoreEntryView& red = *Shown<ScoreEntryView>().playerScoreViews.front();
  Click(*red.sceneObject().GetComponentInChildren<ArtifactCell>());
  WaitFor("/ArtifactsDone");
  RunSeconds(0.5);
  const Ref<companions::UIView> picker = Screen().currentPopup;
  const auto& dialog = dynamic_cast<SelectArtifactsView&>(*picker);
  for (const Ref<DataInputControl>& control : dialog.controls) {
    if (std::ssize(dialog.selectedArtifacts) > ArtifactCell::kMostArtifacts) break;
    if (control->button->IsInteractable()) Click(*control);
  }
  const std::vector<std::string> ticked = dialog.selectedArtifacts;
  ASSERT_GT(std::ssize(ticked), ArtifactCell::kMostArtifacts);
  const Spot done(*dialog.doneButton);
  for (const int framesBetween : {0, 1}) {
    SCOPED_TRACE(framesBetween);
    ClickThenBack(done, framesBetween);
    EXPECT_FALSE(Shows("Too much to carry"));
    ASSERT_EQ(Screen().currentPopup, picker);
    EXPECT_EQ(dialog.selectedArtifacts, ticked);
  }
  // Shown again, the artifacts take the keys again, from where they left them.
  Pad({KeyCode::Tab});  // The first press only wakes the keys.
  runtime::EventSystem::Current()->SetSelectedObject(dialog.doneButton->sceneObject());
  Pad({KeyCode::Return, KeyCode::Return});
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("Too much to carry"));
  EXPECT_EQ(Selected(), "ArtifactsDone");
  Press(KeyCode::Escape);
  RunSeconds(0.5);
  EXPECT_FALSE(Screen().currentPopup);
  EXPECT_TRUE(IsShown<ScoreEntryView>());
}

TEST_F(Views, AnAttackIsPaidForAsItIsChosenSoThatAGameKilledWhileTheEventsLeaveDoesNotGetItFree) {
  BeginTogetherWithTheHelpClosed();
  EncounterView& encounter = Shown<EncounterView>();
  Monster& monster = encounter.encounter->monster;
  monster.currentThreat = 40;  // Sure to attack, and to afford any attack.
  Click(encounter.eventViews.at(0));
  for (int frame = 0; frame < 1000 && !monster.currentAttack; ++frame) {
    RunFrames();
  }
  ASSERT_TRUE(monster.currentAttack);
  ASSERT_FALSE(encounter.eventViewOut);  // The events are still leaving.
  const int threatLeft = monster.currentThreat;
  const int attackID = monster.currentAttack->data->id;
  EXPECT_EQ(threatLeft,
            40 + encounter.eventViews.at(0)->event->data->threat - monster.currentAttack->data->threatCost);

  Reenter();
  const Monster& resumed = Data().gameInProgress->encounter->monster;
  ASSERT_TRUE(resumed.currentAttack);
  EXPECT_EQ(resumed.currentAttack->data->id, attackID);
  EXPECT_EQ(resumed.currentAttack->numOccurences, 1);
  EXPECT_EQ(resumed.currentThreat, threatLeft);
  RunSeconds(1);
  EXPECT_EQ(resumed.currentThreat, threatLeft);  // Shown again, not paid for again.
  EXPECT_TRUE(Shows(L::LT(resumed.currentAttack->data->attackName)));
}

TEST_F(Views, TheKeysAndThePadBeginOnTheLandingsPlay) {
  for (const bool adrift : {false, true}) {
    for (const KeyCode key : {KeyCode::Tab, KeyCode::DownArrow}) {
      SCOPED_TRACE(testing::Message() << adrift << " " << static_cast<int>(key));
      Reenter(adrift);
      RunSeconds(0.5);
      Press(key);
      const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
      ASSERT_TRUE(selected);
      EXPECT_EQ(selected->Name(), "Play");
    }
  }
}

TEST_F(Views, UpFromTheFirstWayToPlayReachesTheHomeArrowInEitherEdition) {
  for (const bool adrift : {false, true}) {
    SCOPED_TRACE(adrift ? "Adrift" : "Barrow");
    Reenter(adrift);
    ClickOn("Play");
    WaitFor("/Multiplayer");
    // Its first press wakes the pad, on Together; the arrow lies above it, in the top left corner.
    Pad({KeyCode::PadNorth, KeyCode::PadUp});
    ASSERT_EQ(Selected(), "Back");
    Pad({KeyCode::PadSouth});
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown<BarrowLandingScreen>());
  }
}

TEST_F(Views, LeftFromTheFirstWayToPlayAndUpFromTheOthersReachTheHomeArrow) {
  using enum KeyCode;
  ClickOn("Play");
  WaitFor("/Multiplayer");
  // Its first press wakes the pad, on Together; straight above each way and left of the first, nothing lies.
  Pad({PadNorth});
  for (const auto& keys : {std::vector{PadLeft}, {PadRight, PadUp}, {PadRight, PadRight, PadUp}}) {
    SCOPED_TRACE(keys.size());
    for (const KeyCode key : keys)
      Pad({key});
    ASSERT_EQ(Selected(), "Back");
    Pad({PadDown});
    ASSERT_EQ(Selected(), "Multiplayer");
  }
}

TEST_F(Views, AGameTogetherStartsUnderTheNameOfItsEdition) {
  for (const auto& [adrift, name] : {std::pair{false, "Barrow"}, {true, "Barrow Adrift"}}) {
    SCOPED_TRACE(name);
    Reenter(adrift);
    ClickOn("Play");
    ClickOn("Together");
    const BarrowPlayerSelect& select = Shown<BarrowPlayerSelect>();
    EXPECT_EQ(select.startButtonLabel->Text(), name);
    // The button waits for a second figure, so the lead says how many it takes.
    EXPECT_THAT(select.subHeadingLabel->Text(), testing::StartsWith("Seat two to four figures"));
  }
}

TEST_F(Views, TheKeysFollowEachStepOfAGameIntoTheEncounter) {
  SeatTwoAndStart();
  ClickOn("/Done");
  bool reached = false;
  for (int press = 0; press < 20 && !reached; ++press) {
    Press(KeyCode::Tab);
    const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
    reached = selected && selected->Name() == "Begin";
  }
  ASSERT_TRUE(reached);
  Press(KeyCode::Return);
  WaitFor("/Encounter");
}

TEST_F(Views, TheKeysComeOntoTheScoreSheetAtItsFirstColumnAndNotOnTheWayHome) {
  BeginTogether();
  Shown<EncounterView>().confirmGameOver();
  const auto selected = [] { return runtime::EventSystem::Current()->SelectedObject(); };
  const auto reads = [&](const std::string& text) {
    const Ref<runtime::Label> label =
        selected() ? selected()->GetComponentInChildren<runtime::Label>() : nullptr;
    return label && label->Text() == text;
  };
  for (int press = 0; press < 10 && !reads("Count the score"); ++press)
    Press(KeyCode::Tab);
  ASSERT_TRUE(reads("Count the score"));
  Press(KeyCode::Return);
  WaitFor("/ConfirmScores");
  RunSeconds(1);

  // The way home lies nearest to the closed question's button, and a press there would leave the game.
  const PlayerScoreEntryView& first = *Shown<ScoreEntryView>().playerScoreViews.front();
  EXPECT_EQ(selected().Get(), &first.scoreCellViews.front()->button->sceneObject());
}

TEST_F(Views, AScoredGameIsFiledFirstAndTheRosterCountsTheVictory) {
  Data().addPlayer(PlayerData::Named("Ysolde"));
  PlayTogetherToTheScoreSheet();
  ScoreEntryView& sheet = Shown<ScoreEntryView>();
  sheet.gameData->playerData[0]->player = Data().model.players.front();
  for (const Ref<PlayerScoreEntryView>& column : sheet.playerScoreViews) {
    if (!column->data) continue;
    column->SetStatus(PlayerStatus::Surfaced);
    const bool first = column == sheet.playerScoreViews.front();
    column->SetValueFor(PlayerValues::Gold, first ? 9 : 2);
    column->SetArtifacts({first ? "bone_comb" : "amber_beads"});
  }
  RunFrames();
  ClickOn("/ConfirmScores");
  ClickOn("/Confirm");
  WaitFor("Out into the light");
  RunFrames(2);

  EXPECT_FALSE(fs::exists(Data().gameInProgressPath));
  EXPECT_EQ(Preferences::GetString("gameInProgress"), "");
  EXPECT_EQ(Read(Data().modelPath)["games"].size(), 1);
  ClickOn("Back to the start");
  ClickOn("Roster");
  WaitFor("Ysolde");
  EXPECT_EQ(Data().model.players.front()->victories, 1);
}

TEST_F(Views, WhatTheScoreSheetStillLacksOpensOnceItsMessageIsRead) {
  PlayTogetherToTheScoreSheet();
  ScoreEntryView& sheet = Shown<ScoreEntryView>();
  // First how the game ended, then, for one who was not lost, captured too, what came home: neither need be
  // in view, and the message says who must have an artifact.
  for (const auto& [status, asked] : {std::pair{PlayerStatus::Unknown, "How did it end for"},
                                      {PlayerStatus::Surfaced, "bring home?"},
                                      {PlayerStatus::Captured, "bring home?"}}) {
    SCOPED_TRACE(asked);
    for (const Ref<PlayerScoreEntryView>& column : sheet.playerScoreViews) {
      if (column->data) column->SetStatus(status);
    }
    RunFrames();
    ClickOn("/ConfirmScores");
    WaitFor("Something is missing");
    if (status != PlayerStatus::Unknown) WaitFor("Everyone who was not lost has at least one artifact.");
    ClickOn("OK");
    WaitFor(asked);
    ClickOn("Cancel");
    RunSeconds(0.5);
  }
}

// The names of the rows stand in a column of their own, each level with its row, beside a lost player's
// column too, and four columns fit a desktop's, a tablet's and a phone's screen.
TEST_F(Views, TheScoreSheetNamesItsRowsInAColumnLevelWithThemOnEveryScreen) {
  const auto& pieces = Data().Content().pieces;
  Data().startNewGame({{true, &pieces.at(0), Data().unnamedPlayer},
                       {true, &pieces.at(1), Data().unnamedPlayer},
                       {true, &pieces.at(2), Data().unnamedPlayer},
                       {true, &pieces.at(3), Data().unnamedPlayer}});
  Data().gameInProgress->playerData[2]->status = PlayerStatus::Lost;
  Data().InitializeEncounter(Data().selectedExpansion->encounters.front());
  Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName)->displayScoreView(nullptr);
  const ScoreEntryView& sheet = Shown<ScoreEntryView>();
  const auto middle = [](const SceneObject& object) {
    return runtime::RectTransform::Of(object)->ScreenRect().Center().y;
  };
  for (const auto& [width, height] : {std::pair{1280, 720}, {2048, 1536}, {2340, 1080}}) {
    SCOPED_TRACE(width);
    device->display.width = width;
    device->display.height = height;
    RunFrames(3);
    std::vector<std::string> names;
    std::vector<float> levels;
    for (const Ref<SceneObject>& row : sheet.labelsContainer->Children()) {
      names.push_back(row->GetComponent<ScoringRowLabel>()->label->VisibleText());
      levels.push_back(middle(*row));
    }
    EXPECT_THAT(names, testing::ElementsAre("Player", "How it ended", "Tokens", "Cards", "Gold", "Artifacts",
                                            "Total"));
    const auto& cells = sheet.playerScoreViews.front()->scoreCellViews;
    ASSERT_EQ(cells.size(), levels.size());
    for (std::size_t row = 0; row < cells.size(); ++row)
      EXPECT_NEAR(middle(cells[row]->sceneObject()), levels[row], 1) << names[row];
    EXPECT_NEAR(middle(sheet.playerScoreViews[2]->scoreCellViews.back()->sceneObject()), levels.back(), 1);
    const Rect labels = runtime::RectTransform::Of(*sheet.labelsContainer)->ScreenRect();
    const Rect last = runtime::RectTransform::Of(sheet.playerScoreViews.back()->sceneObject())->ScreenRect();
    EXPECT_GE(labels.x, 0);
    EXPECT_LE(last.Max().x, static_cast<float>(width));
  }
}

// Step by step asks for a player's cells in turn, and four artifacts are too many to carry: their dialog
// stays open until one is put back. A loss ends the walk at once, takes the artifacts away and leaves the
// numbers as they stood.
TEST_F(Views, StepByStepAsksForEachCellInTurnAndALossEndsIt) {
  PlayTogetherToTheScoreSheet();
  ScoreEntryView& sheet = Shown<ScoreEntryView>();
  PlayerScoreEntryView& red = *sheet.playerScoreViews[0];
  PlayerScoreEntryView& blue = *sheet.playerScoreViews[1];
  RunSeconds(1);
  Click(*red.startWizardFlow);
  ClickOn("/StatusSurfaced");
  for (const int digit : {4, 2, 5}) {
    ClickOn(fmt::format("/Key{}", digit));
    ClickOn("/KeypadDone");
  }
  WaitFor("/ArtifactsDone");
  RunSeconds(0.5);  // Until the dialog takes presses.
  auto& dialog = dynamic_cast<SelectArtifactsView&>(*Screen().currentPopup);
  std::vector<SelectArtifactControl*> free;
  for (const auto& control : dialog.controls) {
    if (control->button->IsInteractable()) free.push_back(&dynamic_cast<SelectArtifactControl&>(*control));
  }
  ASSERT_GE(free.size(), 4);
  // The dialog and its controls are gone once it closes.
  const auto firstKey = free[0]->artifactKey;
  for (int pick = 0; pick < 4; ++pick)
    Click(*free[pick]);
  ClickOn("/ArtifactsDone");
  ClickOn("OK");
  RunSeconds(0.5);
  EXPECT_EQ(Screen().currentPopup, &dialog);
  EXPECT_TRUE(red.data->artifactsRecovered.empty());
  Click(*free[3]);
  ClickOn("/ArtifactsDone");
  RunSeconds(0.5);
  EXPECT_FALSE(Screen().currentPopup);
  EXPECT_FALSE(red.inWizardFlow);
  EXPECT_FALSE(red.startWizardFlow->sceneObject().ActiveSelf());
  EXPECT_EQ(red.data->status, PlayerStatus::Surfaced);
  EXPECT_EQ(std::tie(red.data->tokenPoints, red.data->cardPoints, red.data->goldPoints), std::tuple(4, 2, 5));
  EXPECT_EQ(red.data->artifactsRecovered.size(), 3);
  EXPECT_GT(red.data->totalScore, 11);
  const auto& redCells = red.scoreCellViews;
  EXPECT_EQ(dynamic_cast<NumericCell&>(*redCells.back()).label->Text(), std::to_string(red.data->totalScore));

  blue.SetValueFor(PlayerValues::Gold, 7);
  blue.SetArtifacts({firstKey});
  RunFrames(2);
  Click(*blue.startWizardFlow);
  ClickOn("/StatusLost");
  RunSeconds(0.5);
  EXPECT_FALSE(Screen().currentPopup);
  EXPECT_FALSE(blue.inWizardFlow);
  EXPECT_TRUE(blue.data->artifactsRecovered.empty());
  for (const Ref<SceneObject>& hidden : blue.hideWhenLost)
    EXPECT_FALSE(hidden->ActiveSelf()) << hidden->Name();
  for (const Ref<SceneObject>& shown : blue.showWhenLost)
    EXPECT_TRUE(shown->ActiveSelf()) << shown->Name();
  const auto gold = std::ranges::find(blue.scoreCellViews, std::string("Gold"),
                                      [](const auto& cell) { return cell->sceneObject().Name(); });
  ASSERT_NE(gold, blue.scoreCellViews.end());
  EXPECT_EQ(dynamic_cast<NumericCell&>(**gold).label->Text(), "7");
}

// Each column's Step by step goes once its walk is over; the keys go on to the next column's, and from the
// last to the confirmation, rather than back up to the first player's name.
TEST_F(Views, AfterStepByStepTheKeysGoOnToTheNextColumnAndThenToTheConfirmation) {
  PlayTogetherToTheScoreSheet();
  ScoreEntryView& sheet = Shown<ScoreEntryView>();
  RunSeconds(1);
  const auto tabTo = [&](const std::string& name) {
    for (int press = 0; press < 40 && Selected() != name; ++press)
      Pad({KeyCode::Tab}, 0.1);
    ASSERT_EQ(Selected(), name);
  };
  ASSERT_EQ(sheet.gameData->playerData.size(), 2);
  const std::vector<Ref<runtime::Button>> next{sheet.playerScoreViews[1]->startWizardFlow,
                                               sheet.confirmButton};
  for (const Ref<runtime::Button>& expected : next) {
    SCOPED_TRACE(expected->sceneObject().Name());
    tabTo("Wizard");
    Pad({KeyCode::Return});
    WaitFor("/StatusLost");
    tabTo("StatusLost");
    Pad({KeyCode::Return});
    RunSeconds(1);
    ASSERT_FALSE(Screen().currentPopup);
    EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject().Get(), &expected->sceneObject());
  }
}

// A name is the player's own text: tags in it are shown, not followed.
TEST_F(Views, ANameWovenIntoAHeadingShowsAsItWasTyped) {
  const std::string name = "Asa <b>O'Neil</b>";
  Data().addPlayer(PlayerData::Named(name));
  const PlayerPtr player = Data().model.players.front();
  SeatTwoAndStart();
  for (const auto& seat : Data().gameInProgress->playerData) {
    seat->player = player;
  }
  ClickOn("/Done");
  WaitFor("/Begin");
  EXPECT_EQ(Shown<ChooseFirstPlayerView>().heading->VisibleText(), name + " goes first");

  ClickOn("/Begin");
  Shown<EncounterView>().confirmGameOver();
  ClickOn("Count the score");
  WaitFor("/ConfirmScores");
  const ScoreEntryView& sheet = Shown<ScoreEntryView>();
  sheet.gameData->playerData[0]->player = player;
  sheet.playerScoreViews.front()->MarkDirty();
  RunFrames();
  EXPECT_EQ(sheet.playerScoreViews.front()->wizardScoreLabel->VisibleText(), "Score of " + name);
}

// The events' cards share the height of a desktop's screen between the heading and the buttons; a tablet's
// tall screen does not stretch them: they keep their proportions, and the heading and they stand in the
// middle.
TEST_F(Views, TheEventsCardsKeepTheirProportionsOnATallScreen) {
  for (const auto& [width, height, isTall] : {std::tuple{1280, 720, false}, {1024, 1366, true}}) {
    SCOPED_TRACE(height);
    device->display.width = width;
    device->display.height = height;
    if (!IsShown<EncounterView>()) {
      BeginTogetherWithTheHelpClosed();
    }
    RunFrames(3);
    const auto rect = [](const SceneObject& object) {
      return runtime::RectTransform::Of(object)->ScreenRect();
    };
    const EncounterView& encounter = Shown<EncounterView>();
    const SceneObject& slots = *encounter.eventViewContainers.front()->Parent();
    const SceneObject& list = *slots.Parent();
    const Rect first = rect(*encounter.eventViewContainers.front());
    const Rect last = rect(*encounter.eventViewContainers.back());
    const float above = rect(list).Max().y - rect(list.Child(0)).Max().y;
    const float below = last.y - rect(list).y;
    EXPECT_NEAR(first.height, last.height, 1);
    if (isTall) {
      EXPECT_GT(first.width / first.height, 2.5F);
      EXPECT_NEAR(above, below, 2);
      EXPECT_GT(above, first.height / 2);
    } else {
      EXPECT_LT(above, 1);
      EXPECT_LT(below, 1);
    }
  }
}

TEST_F(Views, EventsTappedWithinTheWaitAreReportedTogetherAndOneTappedTwiceNotAtAll) {
  BeginTogetherWithTheHelpClosed();
  EncounterView& encounter = Shown<EncounterView>();
  const Monster& monster = encounter.encounter->monster;
  const std::vector<Ref<PlayerEventView>> events = encounter.eventViews;
  ASSERT_GE(events.size(), 3U);
  for (std::size_t slot = 0; slot < events.size(); ++slot) {
    EXPECT_EQ(events[slot]->event, &encounter.encounter->events[slot]);
    EXPECT_EQ(events[slot]->sceneObject().Parent(), encounter.eventViewContainers.at(slot));
  }

  Click(events[2]);
  Click(events[2]);
  RunSeconds(2.5);
  EXPECT_EQ(monster.severity, 0);

  Click(events[0]);
  RunSeconds(1);
  Click(events[1]);
  RunSeconds(1);  // The wait began again with the second tap.
  EXPECT_EQ(monster.severity, 0);
  RunSeconds(3);
  EXPECT_EQ(monster.severity, events[0]->event->data->threat + events[1]->event->data->threat);
  EXPECT_EQ(encounter.monsterView->currentState->severity, monster.mood);
  EXPECT_EQ(Read(Data().gameInProgressPath)["encounter"]["monster"]["severity"].get<int>(), monster.severity);
  if (monster.currentAttack) {
    EXPECT_TRUE(Shows(L::LT(monster.currentAttack->data->attackName)));
    ClickOn("/AttackDone");
  }
  ClickOn(L::LT(events[2]->event->data->eventName));  // The events take taps again.
}

TEST_F(Views, AReportThatAngersTheMonsterShowsTheNewMoodBeforeItsAttack) {
  BeginTogetherWithTheHelpClosed();
  EncounterView& encounter = Shown<EncounterView>();
  Monster& monster = encounter.encounter->monster;
  const Ref<PlayerEventView> event = encounter.eventViews.at(0);
  const int threat = event->event->data->threat;
  ASSERT_GE(threat, 1);
  // One report short of the first threshold, with threat enough for an attack to be sure to come.
  monster.severity = monster.data->attackThresholds.front().threshold + 1 - threat;
  monster.currentThreat = 40;
  ASSERT_EQ(monster.MoodForSeverity(), MonsterSeverity::Calm);

  Click(event);
  bool moodShown = false;
  for (int frame = 0; frame < 1000 && !monster.currentAttack; ++frame) {
    RunFrames();
    moodShown = moodShown || encounter.monsterView->severity != MonsterSeverity::Calm;
    if (!monster.currentAttack) EXPECT_FALSE(encounter.attackInfoLabel->sceneObject().ActiveInHierarchy());
  }
  ASSERT_TRUE(monster.currentAttack);
  EXPECT_TRUE(moodShown);
  EXPECT_NE(monster.mood, MonsterSeverity::Calm);
  EXPECT_EQ(encounter.monsterView->severity, monster.mood);
  EXPECT_TRUE(encounter.monsterView->animationComplete);
  RunSeconds(2);
  EXPECT_TRUE(Shows(L::LT(monster.currentAttack->data->attackName)));
}

TEST_F(Views, ThreePlayersSetOneArtifactAsideAndFourGoStraightToTheFirstPlayer) {
  const auto& pieces = Data().Content().pieces;
  ASSERT_GE(pieces.size(), 4U);
  for (const auto& [players, artifacts, heading] :
       {std::tuple{2, 2, "remove.two.artifacts"}, {3, 1, "remove.one.artifact"}, {4, 0, ""}}) {
    SCOPED_TRACE(players);
    std::vector<PlayerInitData> seats;
    for (int seat = 0; seat < players; ++seat)
      seats.push_back({true, &pieces.at(seat), Data().unnamedPlayer});
    Data().startNewGame(seats);
    Data().InitializeEncounter(Data().selectedExpansion->encounters.front());
    Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName)->displayInitialView();
    RunFrames(2);
    if (artifacts == 0) {
      EXPECT_TRUE(IsShown<ChooseFirstPlayerView>());
      continue;
    }
    const DiscardArtifactsView& step = Shown<DiscardArtifactsView>();
    const auto shown = std::ranges::count_if(step.artifactContainer->Children(),
                                             [](const Ref<SceneObject>& each) { return each->ActiveSelf(); });
    EXPECT_EQ(shown, artifacts);
    EXPECT_EQ(step.heading->Text(), L::LT(heading));

    // What went back in the box is offered to nobody at the count, beside what another player took.
    const std::vector<std::string> boxed = Data().gameInProgress->artifactsSetAside;
    ASSERT_EQ(std::ssize(boxed), artifacts);
    Data().gameInProgress->playerData[1]->artifactsRecovered = {"bone_comb"};
    Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName)->displayScoreView(nullptr);
    RunFrames(3);
    const std::vector<std::string> disabled =
        Shown<ScoreEntryView>().playerScoreViews.front()->GetDisabledArtifacts();
    for (const std::string& key : boxed)
      EXPECT_THAT(disabled, testing::Contains(key));
    EXPECT_THAT(disabled, testing::Contains("bone_comb"));
  }
}

TEST_F(Views, TheArtifactsPutBackAreHeadedAsAStepIsInEitherEdition) {
  for (const bool adrift : {false, true}) {
    SCOPED_TRACE(adrift);
    Reenter(adrift);
    theme::DefineMarkupStyles();  // As the app does when it starts.
    const auto& pieces = Data().Content().pieces;
    Data().startNewGame(
        {{true, &pieces.at(0), Data().unnamedPlayer}, {true, &pieces.at(1), Data().unnamedPlayer}});
    Data().InitializeEncounter(Data().selectedExpansion->encounters.front());
    Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName)->displayInitialView();
    RunFrames(2);
    const runtime::Label& heading = *Shown<DiscardArtifactsView>().heading;
    const runtime::StyledText text = runtime::StyledText::FromMarkup(heading.Text(), heading.Style());
    ASSERT_FALSE(text.characters.empty());
    const auto sizeAt = [&text](std::size_t character) {
      const auto span = std::ranges::find_if(
          text.spans | std::views::reverse,
          [&](const runtime::TextSpan& each) { return std::cmp_less_equal(each.first, character); });
      return span->style.size;
    };
    const float title = sizeAt(0);
    const float under = sizeAt(text.characters.size() - 1);
    EXPECT_NEAR(title, theme::StyleOf(theme::TextRole::Title).size, 4);
    EXPECT_LT(under, title);
    EXPECT_GE(under, theme::StyleOf(theme::TextRole::Lead).size);
  }
}

TEST_F(Views, TheEncounterSelectStepDrawsTheEncounterAndLeadsIntoIt) {
  const auto& pieces = Data().Content().pieces;
  Data().startNewGame(
      {{true, &pieces.at(0), Data().unnamedPlayer}, {true, &pieces.at(1), Data().unnamedPlayer}});
  Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName)->displayEncounterSelectView(nullptr);
  ClickOn("/StartEncounter");
  WaitFor("/Encounter");
  EXPECT_EQ(Data().gameInProgress->encounter->data, &Data().selectedExpansion->encounters.front());
}

TEST_F(Views, ATapTogglesLaterADoubleTapOrAHoldOpensThePickerAndTheNextTapToggles) {
  ClickOn("Play");
  ClickOn("Together");
  const Ref<PlayerSelectControl> seat = seats().at(0);
  seat->onClick();
  RunSeconds(0.2);
  EXPECT_FALSE(seat->data().isActive);
  RunSeconds(0.2);
  EXPECT_TRUE(seat->data().isActive);

  seat->onClick();
  seat->onClick();
  RunFrames();
  EXPECT_TRUE(IsShown<SelectPlayerView>());
  EXPECT_TRUE(seat->data().isActive);
  Shown<SelectPlayerView>().ClosePopup();
  RunFrames(2);

  // Hold: press, wait past the threshold, release.
  runtime::PointerEventData press;
  static_cast<runtime::IPointerDownHandler&>(*seat).OnPointerDown(press);
  RunSeconds(0.6);
  EXPECT_TRUE(IsShown<SelectPlayerView>());
  static_cast<runtime::IPointerUpHandler&>(*seat).OnPointerUp(press);
  seat->onClick();
  EXPECT_EQ(seat->clickCount, 0);
  Shown<SelectPlayerView>().ClosePopup();
  RunFrames(2);
  seat->onClick();
  RunSeconds(0.5);
  EXPECT_FALSE(seat->data().isActive);
  EXPECT_FALSE(IsShown<SelectPlayerView>());
}

// As the hint under the heading says: from the keys or the pad, one press seats a figure and two name it.
TEST_F(Views, EnterOrThePadsLowerButtonSeatsAFigureOnceAndNamesItTwice) {
  ClickOn("Play");
  ClickOn("Together");
  WaitFor("/Seats/Seat");
  Press(KeyCode::PadNorth);  // The first press only shows where the pad stands.
  for (const auto& [key, seatIndex] : {std::pair{KeyCode::Return, 0}, std::pair{KeyCode::PadSouth, 1}}) {
    const Ref<PlayerSelectControl> seat = seats().at(seatIndex);
    seat->button->Select();
    Press(key);
    Press(key);
    RunFrames();
    EXPECT_TRUE(IsShown<SelectPlayerView>()) << seatIndex;
    EXPECT_FALSE(seat->data().isActive) << seatIndex;
    Shown<SelectPlayerView>().ClosePopup();
    RunFrames(2);

    seat->button->Select();
    Press(key);
    RunSeconds(0.5);
    EXPECT_TRUE(seat->data().isActive) << seatIndex;
    EXPECT_FALSE(IsShown<SelectPlayerView>()) << seatIndex;
  }
}

TEST_F(Views, ASeatShowsItsColourFullyOnlyWhileTakenAndThePickerMarksOnlyTheChosenRow) {
  Data().addPlayer(PlayerData::Named("Ysolde"));
  Data().addPlayer(PlayerData::Named("Bertil"));
  ClickOn("Play");
  ClickOn("Together");
  const Ref<PlayerSelectControl> seat = seats().at(0);
  const runtime::Graphic& band = *seat->button->targetGraphic;
  EXPECT_EQ(band.GetColor(), runtime::Color(seat->data().pieceData->color));
  for (const bool active : {true, false}) {
    seat->togglePlayer();
    RunFrames();
    EXPECT_EQ(seat->data().isActive, active);
    if (active) {
      EXPECT_EQ(band.Tint().a, 1);
    } else {
      EXPECT_LT(band.Tint().a, 0.6F);
    }
  }

  seat->data().playerData = Data().model.players.back();
  seat->showSelectPlayerView();
  RunFrames(2);
  SelectPlayerView& picker = Shown<SelectPlayerView>();
  const auto marks = [&] {
    std::vector<bool> marked;
    for (const Ref<SceneObject>& row : picker.listContainer->Children()) {
      const auto control = row->GetComponent<ChoosePlayerControl>();
      if (control) marked.push_back(control->background->targetGraphic->Tint().a > 0.9F);
    }
    return marked;
  };
  EXPECT_THAT(marks(), testing::ElementsAre(false, true));
  ClickOn("Ysolde");
  EXPECT_THAT(marks(), testing::ElementsAre(true, false));
}

TEST_F(Views, NamesAreCheckedForLengthAndForTheirLikeOnTheRoster) {
  Data().addPlayer(PlayerData::Named("Ysolde"));
  // The field stops at the longest name, so that a longer one is cut there rather than refused.
  const std::pair<std::string, bool> cases[] = {
      {std::string(20, 'a'), true}, {std::string(21, 'b'), true}, {"  ySOLDE ", false}};
  for (const auto& [name, accepted] : cases) {
    const Ref<SelectPlayerView> popup = Screen().ShowPopup<SelectPlayerView>(Screen().selectPlayerViewName);
    popup->Init(Data().unnamedPlayer, "", runtime::Color::White(), {});
    popup->nameField->SetText(name);
    popup->ChoosePlayer();
    RunFrames(2);
    EXPECT_EQ(!popup, accepted) << name;
    if (popup) {
      ClickOn("OK");
      popup->ClosePopup();
      RunFrames(2);
    }
  }
  ASSERT_EQ(Data().model.players.size(), 3);
  EXPECT_EQ(Data().model.players.back()->name, std::string(20, 'b'));
}

TEST_F(Views, TheRosterAddsAPlayerByANameThatIsNeitherEmptyNorTakenAndListsThem) {
  Data().addPlayer(PlayerData::Named("Ysolde"));
  ClickOn("/Roster");
  for (const char* refused : {"   ", " YSOLDE"}) {
    ClickOn("/AddPlayer");
    Shown<CreateNewPlayerView>().nameField->SetText(refused);
    ClickOn("/AddConfirm");
    ClickOn("OK");
    EXPECT_TRUE(IsShown<CreateNewPlayerView>()) << refused;
    ClickOn("Cancel");
  }
  ClickOn("/AddPlayer");
  Shown<CreateNewPlayerView>().nameField->SetText(" Bertil ");
  ClickOn("/AddConfirm");
  WaitFor("Bertil");
  EXPECT_EQ(Data().model.players.size(), 2);
  EXPECT_EQ(Data().model.players.back()->name, "Bertil");

  // Enter in the name adds them as well.
  ClickOn("/AddPlayer");
  ClickOn("/Name");
  Type("Ulla");
  Press(KeyCode::Return);
  WaitFor("Ulla");
  EXPECT_FALSE(IsShown<CreateNewPlayerView>());
  EXPECT_EQ(Data().model.players.size(), 3);
}

TEST_F(Views, DownFromANewPlayersNameLeadsToAddingThemRatherThanCancel) {
  ClickOn("/Roster");
  ClickOn("/AddFirstPlayer");
  ClickOn("/Name");
  Type("Bertil");
  // Its first press wakes the pad, on the name; Cancel lies straight below it, and the confirmation beside
  // it.
  Pad({KeyCode::PadNorth, KeyCode::PadDown, KeyCode::PadSouth});
  WaitFor("Bertil");
  ASSERT_EQ(Data().model.players.size(), 1);
}

// Enter in a new player's name takes the seat, as the dialog's main button does and as Enter in the other
// companions' names does.
TEST_F(Views, EnterInANewPlayersNameTakesTheSeat) {
  const Ref<PlayerSelectControl> seat = OpenTheFirstSeatsPicker();
  // With nothing typed and nobody on the roster, the seat cannot be taken, and Enter does nothing.
  ClickOn("/NewName");
  Press(KeyCode::Return);
  RunSeconds(0.5);
  ASSERT_TRUE(IsShown<SelectPlayerView>());
  ClickOn("/NewName");
  Type("Ysolde");
  Press(KeyCode::Return);
  RunSeconds(0.5);
  EXPECT_FALSE(IsShown<SelectPlayerView>());
  ASSERT_EQ(Data().model.players.size(), 1);
  EXPECT_EQ(seat->data().playerData->name, "Ysolde");
}

TEST_F(Views, RememberedSeatsComeBackAndTheStartButtonWaitsForEnoughOfThem) {
  const auto& pieces = Data().Content().pieces;
  const PlayerPtr ysolde = PlayerData::Named("Ysolde");
  Data().addPlayer(ysolde);
  Preferences::SetString("playerID_for_" + pieces.at(0).key, ItemID::Empty().ToString());
  Preferences::SetString("playerID_for_" + pieces.at(1).key, ItemID().ToString());  // Since left the roster.
  Preferences::SetString("playerID_for_" + pieces.at(2).key, ysolde->playerID.ToString());
  Data().currentMode = GameMode::Multiplayer;
  Screen().Show<BarrowPlayerSelect>(Screen().playerSelectName);
  RunFrames(2);
  const BarrowPlayerSelect& screen = Shown<BarrowPlayerSelect>();
  EXPECT_TRUE(seats().at(0)->data().isActive);
  EXPECT_EQ(seats().at(0)->data().playerData, Data().unnamedPlayer);
  EXPECT_FALSE(seats().at(1)->data().isActive);
  EXPECT_EQ(seats().at(1)->data().playerData, Data().unnamedPlayer);
  EXPECT_TRUE(seats().at(2)->data().isActive);
  EXPECT_EQ(seats().at(2)->data().playerData, ysolde);
  EXPECT_TRUE(screen.startButton->IsInteractable());
  seats().at(2)->togglePlayer();
  EXPECT_FALSE(screen.startButton->IsInteractable());  // One seat is not a game for several.
  EXPECT_EQ(Preferences::GetString("playerID_for_" + pieces.at(2).key), "");

  Preferences::SetString("soloPlayerColor", "");
  Data().currentMode = GameMode::Solo;
  Screen().Show<BarrowPlayerSelect>(Screen().playerSelectName);
  RunFrames(2);
  EXPECT_TRUE(std::ranges::none_of(seats(), [](const auto& seat) { return seat->data().isActive; }));
  EXPECT_FALSE(Shown<BarrowPlayerSelect>().startButton->IsInteractable());
}

TEST_F(Views, SoloPlayersMoveWithTheColour) {
  Data().addPlayer(PlayerData::Named("Ysolde"));
  Data().currentMode = GameMode::Solo;
  Screen().Show<BarrowPlayerSelect>(Screen().playerSelectName);
  RunFrames(2);
  const Ref<PlayerSelectControl> first = seats().at(0);
  const Ref<PlayerSelectControl> second = seats().at(1);
  first->togglePlayer();
  first->data().playerData = Data().model.players.front();
  second->togglePlayer();
  EXPECT_FALSE(first->data().isActive);
  EXPECT_EQ(second->data().playerData, Data().model.players.front());
  EXPECT_TRUE(Shown<BarrowPlayerSelect>().startButton->IsInteractable());
}

TEST_F(Views, ResumingNeedsAnEncounterAndAGameForOneResumesAsSolo) {
  Data().startNewGame({{true, &Data().Content().pieces.at(0), Data().unnamedPlayer}});
  Data().InitializeSoloEncounter(Data().selectedExpansion->soloEncounters.front());
  Data().persistGameInProgress();
  Reenter();
  EXPECT_TRUE(IsShown<SoloEncounterView>());

  Data().gameInProgress->soloEncounter = nullptr;
  Data().persistGameInProgress();
  Reenter();
  EXPECT_TRUE(log.Contains("has no encounter"));
  EXPECT_TRUE(Shows("Play"));
  EXPECT_TRUE(fs::exists(Data().gameInProgressPath));
}

TEST_F(Views, TheAdriftSceneResumesASoloGameAsSoloAndWithoutAnEncounterGoesOnToTheCampaign) {
  Reenter(/*adrift=*/true);
  Data().startNewGame({{true, &Data().Content().pieces.at(0), Data().unnamedPlayer}});
  Data().InitializeSoloEncounter(Data().selectedExpansion->soloEncounters.front());
  Data().persistGameInProgress();
  Reenter(/*adrift=*/true);
  EXPECT_TRUE(IsShown<SoloEncounterView>());
  Data().gameInProgress->soloEncounter = nullptr;
  Data().persistGameInProgress();

  const PlayerPtr player = PlayerData::Named("Ysolde");
  Data().addPlayer(player);
  const auto continueCampaign = [&player](bool atTheTable) {
    const CampaignPtr campaign = ToCampaign(Data().selectedExpansion->soloCampaigns.front(), player);
    Data().InitializeSoloCampaign(campaign);
    if (atTheTable) {
      campaign->AddPlayerPiece(&Data().Content().pieces.front());
      campaign->encounter->currentTurn = 0;
    }
    Data().ContinueCampaign(campaign);
  };

  // A campaign that never reached its table is let go.
  continueCampaign(false);
  RunFrames(2);
  Reenter(/*adrift=*/true);
  EXPECT_TRUE(log.Contains("has no encounter"));
  EXPECT_TRUE(log.Contains("Discontinuing campaign because we are not initialized."));
  EXPECT_TRUE(IsShown<BarrowLandingScreen>());
  RunFrames(2);
  EXPECT_EQ(Read(Data().modelPath)["campaignInProgressID"]["strValue"], ItemID::Empty().ToString());

  continueCampaign(true);
  RunFrames(2);
  Reenter(/*adrift=*/true);
  EXPECT_EQ(Data().currentMode, GameMode::SoloCampaign);
  EXPECT_TRUE(IsShown<CampaignSoloEncounterView>());
}

// A phone stands across the table: its quest takes the middle of the screen, where a desktop's heads it.
TEST_F(Views, OnAPhoneTheSoloQuestStandsInTheMiddleOfTheScreen) {
  namespace platform = hfi::core::platformdependent;
  const runtime::ScopeExit restore{[running = platform::PlatformUtil::CurrentPlatform()] {
    platform::PlatformUtil::SetCurrentPlatform(running);
  }};
  const auto questCentre = [this](platform::Platform kind, int width, int height) {
    Relaunch();
    platform::PlatformUtil::SetCurrentPlatform(kind);
    device->display.width = width;
    device->display.height = height;
    Enter();
    StartAloneOnTheQuest();
    RunSeconds(0.5);
    // Across, where the middle of its first line lies in its box; up, where the box lies on the screen.
    const runtime::Label& label = *Shown<SoloEncounterView>().questLabel;
    const std::vector<runtime::CaretStop>& stops = label.Lines().lines.front().stops;
    const float across = (stops.front().x + stops.back().x) / 2 / label.rectTransform().LocalRect().width;
    return Vector2(across, label.rectTransform().ScreenRect().Center().y / static_cast<float>(height));
  };
  const Vector2 phone = questCentre(platform::QivPlatformUtil::PHONE, 2340, 1080);
  const Vector2 desktop = questCentre(platform::QivPlatformUtil::DESKTOP, 1280, 720);
  EXPECT_NEAR(phone.x, 0.5F, 0.02F);
  EXPECT_GT(phone.y, 0.3F);
  EXPECT_LT(desktop.x, 0.4F);
  EXPECT_GT(desktop.y, 0.7F);
}

TEST_F(Views, AnExpiredQuestFailsThenBringsAnEventAndANewQuestAndTheCountdownRunsOut) {
  StartAloneOnTheQuest();
  SoloEncounter& solo = *Data().gameInProgress->soloEncounter;
  solo.currentQuest->maxTurns = solo.currentQuest->turns + 1;
  const auto firstQuest = solo.currentQuest;
  RunSeconds(0.5);
  ClickOn("/NextTurn");
  WaitFor("Out of time");
  RunSeconds(0.5);
  ClickOn("/OutcomeOk");
  RunFrames(2);
  EXPECT_NE(solo.currentQuest, firstQuest);
  EXPECT_TRUE(solo.currentEnemyEvent);
  ClickOn("/EventDone");
  RunSeconds(0.5);

  Shown<SoloEncounterView>().onThreatButtonClicked();
  ClickOn("/Confirm");
  RunSeconds(0.6);
  std::vector<std::string> left;
  for (int step = 0; step < 4; ++step) {
    ClickOn("/CountdownOk");
    RunFrames(2);
    left.push_back(Shown<SoloEncounterView>().questTextDescription->Text());
    RunSeconds(0.5);
    ClickOn("/NextTurn");
    RunSeconds(0.6);
  }
  EXPECT_THAT(left, testing::ElementsAre("4 turns left", "3 turns left", "2 turns left", "1 turn left"));
  // With no turn left, the end takes the main button's place rather than staying the lesser choice.
  const SoloEncounterView& turns = Shown<SoloEncounterView>();
  EXPECT_FALSE(turns.countdownConfirmButton->ActiveInHierarchy());
  EXPECT_FALSE(turns.startCountdownTrack->gameOverButton->sceneObject().ActiveInHierarchy());
  ClickOn("/CountdownEnd");
  WaitFor("/ScoreSheet");
}

TEST_F(Views, ResumedOutcomesShowTheirPictureAndEveryPanelGivesWayBackToTheQuest) {
  const auto questIsIn = [] { return Shown<SoloEncounterView>().anim->IsInState("In"); };
  StartAloneOnTheQuest();
  RunSeconds(0.5);
  SoloEncounter* solo = Data().gameInProgress->soloEncounter.get();
  solo->currentQuest->maxTurns = solo->currentQuest->turns + 1;
  ClickOn("/NextTurn");
  // The failure hands out the penalty that lays the threat's cubes.
  const auto threat = std::ranges::find_if(solo->penalties, [](const PenaltyPtr& penalty) {
    return penalty->data->icon.cubes > 0 && penalty->data->icon.isThreatIcon;
  });
  ASSERT_NE(threat, solo->penalties.end());
  solo->currentFailure->penalty = *threat;
  const int threatCubes = (*threat)->data->icon.cubes;
  Data().persistGameInProgress();

  // A failure is back at once, with its picture and the threat's cubes.
  Reenter();
  RunFrames(3);
  EXPECT_TRUE(Shows("Out of time"));
  const SoloQuestBonusIcon& icon = *Shown<SoloEncounterView>().questOutcomeIcon;
  EXPECT_EQ(icon.picture->MissingPath(), "");
  const PlayerPieceData& piece = Data().Content().pieces.at(0);
  int cubes = 0;
  for (const Ref<runtime::Image>& cube : icon.renderers) {
    if (!cube->sceneObject().ActiveSelf()) continue;
    ++cubes;
    EXPECT_EQ(cube->GetColor(), runtime::Color(piece.threatCubeColor));
  }
  EXPECT_EQ(cubes, threatCubes);

  // Dismissed, its icon plays out and goes; the event that follows gives way to the new quest.
  ClickOn("/OutcomeOk");
  RunSeconds(0.5);
  EXPECT_EQ(Shown<SoloEncounterView>().bonusIconContainer->ChildCount(), 0);
  ClickOn("/EventDone");
  RunSeconds(0.5);
  EXPECT_TRUE(questIsIn());

  // A completed quest comes back after a moment, and so does the quest once the bonus is dismissed.
  ClickOn("/QuestDone");
  Reenter();
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("Quest done"));
  RunSeconds(0.8);
  EXPECT_TRUE(Shows("Quest done"));
  ClickOn("/OutcomeOk");
  ClickOn("/EventDone");
  RunSeconds(0.5);
  EXPECT_TRUE(questIsIn());

  // The rules lie over the quest and leave it as it was.
  ClickOn("/Rules");
  RunSeconds(0.5);
  ClickOn("/RulesClose");
  RunSeconds(0.5);
  EXPECT_TRUE(questIsIn());
  ClickOn("/QuestDone");

  // The shaders' clocks go round within a second, the slow one at a fortieth of the pace.
  for (const char* clock : {SafeTime::kTime, SafeTime::kSlowTime}) {
    EXPECT_GE(runtime::Material::GlobalFloat(clock), 0) << clock;
    EXPECT_LT(runtime::Material::GlobalFloat(clock), 1) << clock;
  }
}

TEST_F(Views, TheRosterStaysPutWithoutGamesAndShowsNoIconForAnArtifactNoLongerMade) {
  Data().addPlayer(PlayerData::Named("Ysolde"));
  ClickOn("Roster");
  RosterScreen& roster = Shown<RosterScreen>();
  roster.viewGames();
  EXPECT_EQ(roster.currentView, RosterScreen::Page::List);

  Data().startNewGame({{true, &Data().Content().pieces.at(0), Data().unnamedPlayer}});
  Data().gameInProgress->playerData[0]->artifactsRecovered = {"bone_comb", "melted_away"};
  Data().InitializeEncounter(Data().selectedExpansion->encounters.front());
  Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName)->displayScoreView(nullptr);
  RunFrames(3);
  const ArtifactCell& cell =
      *Shown<ScoreEntryView>().playerScoreViews.front()->sceneObject().GetComponentInChildren<ArtifactCell>();
  EXPECT_EQ(cell.artifactCellContainer->ChildCount(), 2);  // The hidden template and one icon.
  EXPECT_TRUE(log.Contains("melted_away"));
}

TEST_F(Views, TheRosterRanksByVictoriesAndPagesRoundItsPlayersAndTheirGames) {
  const PlayerPtr ana = PlayerData::Named("Ana");
  const PlayerPtr bo = PlayerData::Named("Bo");
  const PlayerPtr cy = PlayerData::Named("Cy");
  for (const PlayerPtr& player : {ana, bo, cy})
    Data().addPlayer(player);
  const auto& pieces = Data().Content().pieces;
  for (const PlayerStatus status : {PlayerStatus::Surfaced, PlayerStatus::Lost}) {
    Data().startNewGame({{true, &pieces.at(0), ana}, {true, &pieces.at(1), bo}});
    for (const auto& entry : Data().gameInProgress->playerData)
      entry->status = PlayerStatus::Surfaced;
    Data().gameInProgress->playerData[0]->status = status;
    Data().gameInProgress->playerData[0]->artifactsRecovered = {"bone_comb", "bone_comb"};
    Data().saveGameInProgress();
    // As a file from elsewhere may have it: one who was lost still holding what they found.
    Data().gameInProgress->playerData[0]->artifactsRecovered = {"bone_comb", "bone_comb"};
  }
  ana->victories = 1;
  bo->victories = 3;
  cy->victories = 1;

  ClickOn("Roster");
  RosterScreen& roster = Shown<RosterScreen>();
  std::vector<std::string> names;
  for (const Ref<SceneObject>& row : roster.playerList->rowContainer->Children()) {
    if (row->ActiveSelf()) names.push_back(row->GetComponent<RosterPlayerListView>()->nameLabel->Text());
  }
  EXPECT_THAT(names, testing::ElementsAre("Bo", "Ana", "Cy"));

  ClickOn("Ana");
  RosterPlayerView& page = *roster.playerPage;
  EXPECT_EQ(roster.title->Text(), "Ana");
  for (const Ref<ArtifactLabel>& shown : page.artifactsRecoveredLabels) {
    EXPECT_EQ(shown->label->Text(), shown->artifactKey == "bone_comb" ? "2" : "0") << shown->artifactKey;
  }
  ClickOn("/Next");
  EXPECT_EQ(roster.title->Text(), "Cy");
  ClickOn("/Next");
  EXPECT_EQ(roster.title->Text(), "Bo");

  ClickOn("/ViewGames");
  EXPECT_TRUE(Shows("Game 1 of 2"));
  ClickOn("/PreviousGame");
  EXPECT_TRUE(Shows("Game 2 of 2"));
  const Spot back(*companions::Managers::Get()->ui->backButton);
  for (const RosterScreen::Page expected : {RosterScreen::Page::Player, RosterScreen::Page::List}) {
    Click(back);
    RunSeconds(0.5);
    EXPECT_EQ(roster.currentView, expected);
  }
  EXPECT_EQ(roster.title->Text(), "Roster");

  // Each player's page begins at its top, also one that is longer than the screen.
  Assemble([&page] { theme::Box(page.scrollArea->content->sceneObject()).Space(2000); });
  roster.showPlayer(0);
  RunFrames(2);
  page.scrollArea->SetVerticalNormalizedPosition(0);
  page.nextPlayer(-1);
  EXPECT_EQ(roster.title->Text(), "Cy");
  EXPECT_NEAR(page.scrollArea->VerticalNormalizedPosition(), 1, 0.01F);
  roster.goBack();
  roster.goBack();
  RunFrames(2);
  EXPECT_TRUE(IsShown<BarrowLandingScreen>());
}

TEST_F(Views, TheAdriftLandingHasItsSettingsAndLeadsBackToTheShelfOnceTheChangeIsEndorsed) {
  Reenter(/*adrift=*/true);
  Ref<AnalyticsRecorder> analytics;
  Assemble([&] { analytics = SpawnService<GameManagers>().sceneObject().AddComponent<AnalyticsRecorder>(); });
  auto& endorser = Finder::Find<SceneChangeEndorser>();
  const Ref<SlowVeto> veto = SpawnService<SlowVeto>();
  endorser.Subscribe(veto);
  ClickOn("/Settings");
  ClickOn("Done");
  RunSeconds(0.5);

  // Had the change not waited for the endorsement, it would have gone ahead before the veto came.
  ClickOn("Game Lodge");
  RunSeconds(1);
  EXPECT_FALSE(IsOnShelf());
  EXPECT_THAT(analytics->bodies,
              testing::ElementsAre(testing::HasSubstr(R"("ReturnedFromGame":"BarrowAdrift")")));

  endorser.Unsubscribe(veto);
  ClickOn("Game Lodge");
  RunFrames(5);
  EXPECT_TRUE(IsOnShelf());
}

TEST_F(Views, ADevelopmentBuildTakesShortcutsFromTheLandingAndOtherBuildsIgnoreThem) {
  using runtime::KeyCode;
  const auto product = runtime::Application::ProductInfo();
  Press(KeyCode::LeftControl, KeyCode::Alpha3);
  RunFrames(3);
  EXPECT_TRUE(IsShown<BarrowLandingScreen>());

  const auto restore = runtime::ScopeExit([&] { runtime::Application::SetProductInfo(product); });
  const auto develop = [&product] {
    auto development = product;
    development.developmentBuild = true;
    runtime::Application::SetProductInfo(development);
  };
  develop();
  Press(KeyCode::LeftControl, KeyCode::Alpha3);
  WaitFor("/Encounter");
  EXPECT_EQ(Data().gameInProgress->playerData.size(), 3);
  Data().clearGameInProgress();
  Reenter();
  develop();
  Press(KeyCode::LeftControl, KeyCode::O);
  WaitFor("/SoloTurns");
  EXPECT_TRUE(Data().gameInProgress->soloEncounter);
  Data().clearGameInProgress();
  Reenter();
  develop();
  Press(KeyCode::LeftControl, KeyCode::S);
  WaitFor("/ConfirmScores");
}

TEST_F(Views, AStepTakesOneOfTwoTapsWithinAThirdOfASecondAndTheNextAfterIt) {
  auto& step = Spawn<GenericSetupStep>();
  std::vector<int> closedWith;
  step.onGameViewComplete = [&closedWith](GameView& closed) {
    closedWith.push_back(dynamic_cast<GenericSetupStep&>(closed).returnValue);
  };
  step.confirmButtonClicked(0);
  RunSeconds(0.25);
  step.confirmButtonClicked(1);
  RunSeconds(0.06);
  step.confirmButtonClicked(1);
  EXPECT_THAT(closedWith, testing::ElementsAre(0, 1));
}

// The landing's way back to the shelf lies where the back arrow of the other views does.
TEST_F(Views, AQuickSecondPressOfTheBackArrowIsNotTakenByTheLanding) {
  ClickOn("Play");
  RunSeconds(0.5);
  const Spot arrow(*companions::Managers::Get()->ui->backButton);
  Click(arrow);
  Click(arrow);
  RunSeconds(0.5);
  EXPECT_FALSE(IsOnShelf());
  EXPECT_TRUE(IsShown<BarrowLandingScreen>());
  ClickOn("Game Lodge");
  RunFrames(5);
  EXPECT_TRUE(IsOnShelf());
}

TEST_F(Views, APadGoesDownThroughAPlayersScoresToTheConfirmation) {
  PlayTogetherToTheScoreSheet();
  // Its first press wakes the pad, on the first player's name. Below it are how it ended, the three numbers,
  // the artifacts and Step by step; the confirmation lies below the columns, between them.
  RunSeconds(0.5);
  Press(KeyCode::PadNorth);
  ASSERT_EQ(Selected(), "Name");
  for (int press = 0; press < 7; ++press) {
    RunSeconds(0.3);
    Press(KeyCode::PadDown);
  }
  EXPECT_EQ(Selected(), "ConfirmScores");
}

TEST_F(Views, APadAloneSeatsTwoPlayersAndStartsTheGame) {
  ClickOn("Play");
  ClickOn("Together");
  WaitFor("/Seats/Seat");
  // Its first press wakes the pad, on the first seat. The start lies at the bottom right, below the last of
  // the four seats rather than the second.
  Pad({KeyCode::PadNorth, KeyCode::PadSouth, KeyCode::PadRight, KeyCode::PadSouth, KeyCode::PadDown}, 0.6);
  EXPECT_EQ(Selected(), "Start");
  RunSeconds(0.6);
  Press(KeyCode::PadSouth);
  WaitFor("/DiscardArtifacts");
}

TEST_F(Views, APadOpensAPlayersOnlyGameAndKeepsSomethingToPress) {
  const PlayerPtr ana = PlayerData::Named("Ana");
  Data().addPlayer(ana);
  Data().startNewGame({{true, &Data().Content().pieces.at(0), ana}});
  Data().gameInProgress->playerData[0]->status = PlayerStatus::Surfaced;
  Data().saveGameInProgress();
  ClickOn("Roster");
  ClickOn("Ana");
  // Its first press wakes the pad, on Their games; the one game then shows, with its arrows to page on.
  Pad({KeyCode::PadNorth, KeyCode::PadSouth});
  WaitFor("Game 1 of 1");
  RunSeconds(0.5);
  EXPECT_THAT(Selected(), testing::AnyOf("PreviousGame", "NextGame"));
}

TEST_F(Views, DownFromTheEncountersEventsLeadsToTheGameIsOver) {
  BeginTogetherWithTheHelpClosed();
  RunSeconds(1);
  // Its first press wakes the pad, on an event; the game's end lies below the last of them, to one side.
  Press(KeyCode::PadNorth);
  for (int press = 0; press < 4 && Selected() != "EndGame"; ++press) {
    RunSeconds(0.5);
    Press(KeyCode::PadDown);
  }
  EXPECT_EQ(Selected(), "EndGame");
}

TEST_F(Views, ClosingTheRulesOfAGameAloneLeavesThePadOnEndTurnRatherThanOnEndTheGame) {
  StartAloneWithTheRulesOpen();
  // Its first press wakes the pad, on the panel's button, which the second presses.
  Pad({KeyCode::PadNorth, KeyCode::PadSouth});
  RunSeconds(1);
  // Not on "End the game", which lies nearer to that button.
  EXPECT_EQ(Selected(), "NextTurn");
}

TEST_F(Views, TheBackKeyClosesTheRulesOfAGameAloneAndOnlyThenAsksToLeave) {
  StartAloneWithTheRulesOpen();
  for (const KeyCode back : {KeyCode::Escape, KeyCode::PadEast}) {
    SCOPED_TRACE(static_cast<int>(back));
    Pad({KeyCode::PadNorth, back});  // The pad's first press only shows where it stands.
    RunSeconds(1);
    EXPECT_FALSE(Screen().currentPopup);
    EXPECT_FALSE(Shown<SoloEncounterView>().rulesViewAnim->IsInState("In"));
    Pad({back});
    RunSeconds(0.5);
    ASSERT_TRUE(Screen().currentPopup);
    ClickOn("Cancel");
    ClickOn("/Rules");
    WaitFor("/RulesClose");
  }
}

// The help over a game together closes by the back key, as by its button; the game is left only after.
TEST_F(Views, TheBackKeyClosesTheHelpOfAGameTogetherAndOnlyThenAsksToLeave) {
  BeginTogether();
  WaitFor("/HelpClose");
  for (const KeyCode back : {KeyCode::Escape, KeyCode::PadEast}) {
    SCOPED_TRACE(static_cast<int>(back));
    Pad({KeyCode::PadNorth, back});  // The pad's first press only shows where it stands.
    RunSeconds(1);
    EXPECT_FALSE(Screen().currentPopup);
    EXPECT_FALSE(Shows("/HelpClose"));
    Pad({back});
    RunSeconds(0.5);
    ASSERT_TRUE(Screen().currentPopup);
    ClickOn("Cancel");
    ClickOn("/Help");
    WaitFor("/HelpClose");
  }
}

// Once the scores are in, the end screen has nothing left to lose: the back key leaves it as its one button
// does, rather than warning that a game in progress will be lost.
TEST_F(Views, TheBackKeyOnTheEndScreenGoesBackToTheStartWithoutAskingToLeave) {
  for (const KeyCode back : {KeyCode::Escape, KeyCode::PadEast}) {
    SCOPED_TRACE(static_cast<int>(back));
    Data().startNewGame({{true, &Data().Content().pieces.at(0), Data().unnamedPlayer},
                         {true, &Data().Content().pieces.at(1), Data().unnamedPlayer}});
    Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName)->displayVictoryView(nullptr);
    WaitFor("/Finish");
    Pad({KeyCode::PadNorth, back});  // The pad's first press only shows where it stands.
    RunSeconds(1);
    EXPECT_FALSE(Screen().currentPopup);
    EXPECT_TRUE(IsShown<BarrowLandingScreen>());
    EXPECT_FALSE(Data().gameInProgress);
  }
}

// While a rival's event stands over the quest, the way home is all that can be pressed behind it; once the
// event is done the pad goes back to End turn, where a press on the way home would ask to leave the game.
TEST_F(Views, ARivalsEventThatIsDoneLeavesThePadOnEndTurnRatherThanOnTheWayHome) {
  StartAloneWithTheRulesOpen();
  Data().gameInProgress->soloEncounter->currentQuest->maxTurns = 20;
  Pad({KeyCode::PadNorth, KeyCode::PadSouth});
  RunSeconds(1);
  ASSERT_EQ(Selected(), "NextTurn");
  for (int turn = 0; turn < 10 && !Data().gameInProgress->soloEncounter->currentEnemyEvent; ++turn) {
    Pad({KeyCode::PadSouth});
    RunSeconds(1);
  }
  ASSERT_TRUE(Data().gameInProgress->soloEncounter->currentEnemyEvent);
  WaitFor("/EventDone");
  RunSeconds(1);
  ASSERT_EQ(Selected(), "EventDone");
  Pad({KeyCode::PadSouth});
  RunSeconds(1);
  EXPECT_EQ(Selected(), "NextTurn");
}

// Head for home lies at the left, beside the countdown's Count the score once its question has closed; the
// keys go on to Next turn instead, by the keyboard as by the pad, where a press would have ended the game.
TEST_F(Views, HeadingForHomeLeavesTheKeysOnTheCountdownsNextTurnRatherThanOnCountTheScore) {
  using enum KeyCode;
  for (const KeyCode confirm : {Return, PadSouth}) {
    SCOPED_TRACE(static_cast<int>(confirm));
    Reenter();
    StartAloneOnTheQuest();
    Pad({PadNorth});  // Its first press wakes the pad, on End turn.
    for (int press = 0; press < 5 && Selected() != "Threat"; ++press)
      Pad({LeftArrow});
    ASSERT_EQ(Selected(), "Threat");
    Pad({confirm, RightArrow});
    ASSERT_EQ(Selected(), "Confirm");
    Pad({confirm});
    RunSeconds(1);
    EXPECT_EQ(Selected(), "CountdownOk");
  }
}

// On a tablet's tall screen the quest's outcome and the countdown keep their words and their buttons apart by
// the same room above as below, as a rival's event does, rather than crowding the top of an empty panel.
TEST_F(Views, AQuestsOutcomeAndTheCountdownStandInTheMiddleOfATallScreen) {
  device->display.width = 1024;
  device->display.height = 1366;
  StartAloneWithTheRulesOpen();
  ClickOn("/RulesClose");
  RunSeconds(1);
  const auto rect = [](const SceneObject& object) {
    return runtime::RectTransform::Of(object)->ScreenRect();
  };
  // The room between the panel's top and its heading, and between its last line and its buttons.
  const auto expectInTheMiddle = [&](const runtime::Label& heading, const SceneObject& last) {
    const SceneObject& card = *heading.sceneObject().Parent();
    const SceneObject& buttons = card.Child(card.ChildCount() - 1);
    const float above = rect(card).Max().y - rect(heading.sceneObject()).Max().y;
    const float below = rect(last).y - rect(buttons).Max().y;
    EXPECT_GT(above, rect(card).height / 4);
    EXPECT_NEAR(above, below, 48);
  };
  SoloEncounterView& turns = Shown<SoloEncounterView>();
  ClickOn("/QuestDone");
  WaitFor("/OutcomeOk");
  RunSeconds(1);
  expectInTheMiddle(*turns.questBonusHeadingLabel, turns.questOutcomeBonusLabel->sceneObject());
  ClickOn("/OutcomeOk");
  RunSeconds(1);
  if (turns.enemyEventView) ClickOn("/EventDone");
  RunSeconds(1);
  ClickOn("/Threat");
  ClickOn("/Confirm");
  WaitFor("/CountdownOk");
  RunSeconds(1);
  expectInTheMiddle(*turns.startCountdownHeading, turns.startCountdownTrack->sceneObject());
}

// The events go while the monster strikes, and come back when its attack is done: the pad follows onto Done
// and back onto the first event, rather than resting on the way home in between.
TEST_F(Views, AMonstersAttackTakesThePadOntoDoneAndDoneBackOntoTheFirstEvent) {
  StartTogetherAtTheEncounter();
  EncounterView& encounter = Shown<EncounterView>();
  encounter.threatRollPercentModifier = 100;
  const Ref<SceneObject> firstEvent = encounter.eventViews.front()->button->sceneObject();
  ASSERT_EQ(runtime::EventSystem::Current()->SelectedObject(), firstEvent);
  Pad({KeyCode::PadSouth});
  WaitFor("/AttackDone");
  RunSeconds(1);
  EXPECT_EQ(Selected(), "AttackDone");
  Pad({KeyCode::PadSouth});
  RunSeconds(1.5);
  EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject(), firstEvent);
}

// The events are switched off while the monster listens to what a player did; when it does not strike, the
// pad goes back to the event that it pressed, where it rested on the way home, whose next press asked to
// leave.
TEST_F(Views, AnEventThatTheMonsterLetsPassLeavesThePadOnThatEvent) {
  SeatTwoAndStart();
  ClickOn("/Done");
  ClickOn("/Begin");
  WaitFor("/HelpClose");
  Pad({KeyCode::PadNorth, KeyCode::PadSouth});
  RunSeconds(1);
  EncounterView& encounter = Shown<EncounterView>();
  encounter.threatRollPercentModifier = 0;
  Pad({KeyCode::PadDown});
  const Ref<SceneObject> secondEvent = encounter.eventViews.at(1)->button->sceneObject();
  ASSERT_EQ(runtime::EventSystem::Current()->SelectedObject(), secondEvent);
  Pad({KeyCode::PadSouth});
  RunSeconds(encounter.selectWait + 2);
  EXPECT_GT(encounter.encounter->monster.currentThreat, 0);
  EXPECT_FALSE(encounter.encounter->monster.currentAttack);
  EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject(), secondEvent);
}

TEST_F(Views, ClosingTheEncountersHelpLeavesThePadOnTheFirstEvent) {
  StartTogetherAtTheEncounter();
  // Not on the last event, which lies nearer to that button.
  EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject(),
            Ref(Shown<EncounterView>().eventViews.front()->button->sceneObject()));
}

TEST_F(Views, DownFromTheNewPlayersNameLeadsToTakeTheSeat) {
  Data().addPlayer(PlayerData::Named("Ysolde"));
  OpenTheFirstSeatsPicker();
  // Its first press wakes the pad, on the roster; the field lies below it, and the buttons to its right.
  Pad({KeyCode::PadNorth, KeyCode::PadDown});
  ASSERT_EQ(Selected(), "NewName");
  RunSeconds(0.5);
  Press(KeyCode::PadDown);
  EXPECT_EQ(Selected(), "Choose");
}

}  // namespace
}  // namespace barrow
