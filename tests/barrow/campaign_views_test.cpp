#include <gmock/gmock.h>

#include "barrow_test.h"
#include "companions/barrow/rules/scoring_criteria.h"
#include "companions/barrow/rules/trigger_data.h"
#include "companions/barrow/views/board.h"
#include "companions/barrow/views/campaign.h"
#include "companions/barrow/views/campaign_encounter_view.h"
#include "companions/barrow/views/campaign_score_sheet.h"
#include "companions/barrow/views/landing.h"
#include "companions/barrow/views/score_dialogs.h"
#include "engine/screen/platform_util.h"
#include "runtime/animation/animator.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/core/scope_exit.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/events/event_system.h"

namespace barrow {
namespace {

class CampaignJourney : public BarrowTest {
 protected:
  CampaignJourney() {
    Reenter(/*adrift=*/true);
    Data().addPlayer(PlayerData::Named("Ysolde"));
  }

  void OpenCampaignSelect() {
    ClickOn("Play");
    ClickOn("/Campaign");
    WaitFor("/NewCampaign");
  }

  /// From the campaign screen, through the crawl and the set-up, to the table. The step that lays out the
  /// board shows the chapter's own modules, in order.
  void PlayThroughSetup() {
    ClickOn("/ContinueCampaign");
    ClickOn("/Continue");
    bool laidOut = false;
    bool artifactsPutOut = false;
    for (int step = 0; step < 20 && IsShown<GenericSetupStep>(); ++step) {
      if (IsShown<BoardPlacementView>()) {
        const auto& names = Shown<BoardPlacementView>().boardPieceNames;
        const auto& pieces = Encounter().data->boardPieces;
        ASSERT_EQ(names.size(), pieces.size());
        for (std::size_t index = 0; index < pieces.size(); ++index) {
          EXPECT_EQ(names[index]->Text(), L::LT(pieces[index]->boardPieceName));
        }
        laidOut = true;
      }
      if (IsShown<PlaceArtifactsView>()) {
        for (const ArtifactData* artifact : Encounter().artifacts) {
          EXPECT_TRUE(Shows(L::LT(artifact->artifactName))) << artifact->key;
        }
        artifactsPutOut = true;
      }
      ClickOn("/SetupOk");
      RunSeconds(0.4);
    }
    EXPECT_TRUE(laidOut);
    EXPECT_TRUE(artifactsPutOut);
    ASSERT_TRUE(IsShown<CampaignSoloEncounterView>());
  }

  /// Takes a new campaign, chooses Ysolde for it, seats her and starts.
  void BeginANewCampaignForYsolde() {
    OpenCampaignSelect();
    ClickOn("/NewCampaign");
    ClickOn("Ysolde");
    ClickOn("/Choose");
    TapSeat("Seats/Seat");
    ClickOn("/Start");
  }

  /// A new campaign for Ysolde, at the table of its first chapter.
  void StartAtTheTable() {
    BeginANewCampaignForYsolde();
    WaitFor("/ContinueCampaign");
    PlayThroughSetup();
  }

  /// Past the opening crawl, the titles of the set-up steps as each is confirmed.
  std::vector<std::string> SetUpStepsShown() {
    ClickOn("/Continue");
    std::vector<std::string> shown;
    for (int step = 0; step < 20 && IsShown<GenericSetupStep>(); ++step) {
      shown.push_back(Shown<GenericSetupStep>().titleLabel->Text());
      ClickOn("/SetupOk");
      RunSeconds(0.4);
    }
    return shown;
  }

  void DismissPopups() {
    RunFrames(2);
    while (Screen().currentPopup) {
      ClickOn("/MessageOk");
      RunFrames(2);
    }
  }

  static BoardView& Board() { return *Shown<CampaignSoloEncounterView>().boardView; }
  static BoardPieceView& PlaceOf(const BoardPieceData* piece) {
    for (const auto& view : Board().allViews) {
      if (view->data == piece) return *view;
    }
    throw std::runtime_error("No place on the board for " + piece->key);
  }
  static bool IsSelected(const BoardPieceView& view) { return view.anim->GetBool("Selected"); }

  SoloCampaignEncounter& Encounter() { return *Data().campaignInProgress->encounter; }

  /// A campaign of the roster's player, in progress and on the table of its chapter at `index`.
  void PlayChapter(std::size_t index) {
    const CampaignPtr campaign =
        ToCampaign(Data().selectedExpansion->soloCampaigns.front(), Data().model.players.front());
    campaign->AddPlayerPiece(&Data().Content().pieces.front());
    Data().InitializeSoloCampaign(campaign);
    for (std::size_t chapter = 1; chapter <= index; ++chapter) {
      Data().InitializeSoloCampaignEncounter(*campaign, campaign->data->encounters.at(chapter));
    }
    Data().ContinueCampaign(campaign);
    Screen().Show<CampaignGameplay>(Screen().gameplaySoloCampaignName)->Init(false);
    RunFrames(2);
    if (Shown<CampaignSoloEncounterView>().helpView->IsOpen()) ClickOn("/CampaignHelpClose");
  }

  /// Walks the sheet's wizard: the status stays, the first artifact that can be had, and `points`.
  void ScoreTheChapter(int points) {
    for (int step = 0; step < 10 && Screen().currentPopup; ++step) {
      if (IsShown<SelectPlayerStatusView>()) {
        ClickOn("/StatusEscaped");
      } else if (IsShown<SelectArtifactsView>()) {
        ClickOn(L::LT(Encounter().artifacts.front()->artifactName));
        ClickOn("/ArtifactsDone");
      } else if (Shown<NumericStepperInputView>().selectedValue == 0 && points > 0) {
        for (const char digit : std::to_string(points)) {
          ClickOn(std::string("/Key") + digit);
        }
        points = 0;
        ClickOn("/KeypadDone");
      } else {
        ClickOn("/KeypadDone");
      }
      RunFrames(2);
    }
    ClickOn("/ConfirmScores");
    ClickOn("/Confirm");
    RunFrames(2);
  }

  /// Lets the completion dialog show its goals.
  void WaitForTheGrade() {
    RunSeconds(3);
    ASSERT_TRUE(IsShown<EncounterCompleteView>());
  }
};

TEST_F(CampaignJourney, ACampaignStartsThePadOnContinueRatherThanOnDelete) {
  BeginANewCampaignForYsolde();
  WaitFor("/ContinueCampaign");
  Pad({runtime::KeyCode::PadDown});  // The pad's first press only shows where it stands.
  EXPECT_EQ(Selected(), "ContinueCampaign");
}

TEST_F(CampaignJourney, TheKeysStartOnACampaignUnderWayAndDownFromItLeadsToNewCampaign) {
  BeginANewCampaignForYsolde();
  WaitFor("/ContinueCampaign");
  // Its first press wakes the pad, on the campaign's page; its back key returns to the list.
  Pad({KeyCode::PadNorth, KeyCode::PadEast});
  WaitFor("/NewCampaign");
  RunSeconds(0.5);
  EXPECT_EQ(Selected(), "Campaign");
  // The button lies far to the right below the list.
  Pad({KeyCode::PadDown});
  EXPECT_EQ(Selected(), "NewCampaign");
}

// Before its chapter is set up, a campaign says nothing of where it stands; once the chapter is under way,
// its page says that the chapter's button goes on with it rather than setting it up again.
TEST_F(CampaignJourney, ACampaignsPageSaysWhenItsChapterIsUnderWay) {
  const std::string underWay = L::LT("solo.campaign.underway");
  BeginANewCampaignForYsolde();
  WaitFor("/ContinueCampaign");
  EXPECT_FALSE(Shows(underWay));
  PlayThroughSetup();
  ClickOn("/CampaignHelpClose");
  ClickOn("/CampaignOptions");
  ClickOn("/SaveAndQuit");
  ClickOn("OK");
  WaitFor("Play");
  Reenter(/*adrift=*/true);
  OpenCampaignSelect();
  ClickOn("Ysolde");
  WaitFor(underWay);
}

// On a screen taller than the design, such as a tablet's, the art beside the campaigns stays level with them
// rather than floating down to the middle of its column.
TEST_F(CampaignJourney, TheArtBesideACampaignStandsLevelWithItsTextAndTheChaptersFillsTheRoomOnATablet) {
  device->display.width = 2048;
  device->display.height = 1536;
  const auto top = [](const SceneObject& object) {
    return runtime::RectTransform::Of(object)->ScreenRect().Max().y;
  };
  BeginANewCampaignForYsolde();
  WaitFor("/ContinueCampaign");
  RunFrames(3);
  const auto& campaign = Shown<SoloCampaignView>();
  EXPECT_NEAR(top(campaign.campaignImage->sceneObject()), top(campaign.nameLabel->sceneObject()), 2);
  // The chapter's picture grows into the room below the texts, clear of the buttons.
  const Rect chapter = runtime::RectTransform::Of(campaign.encounterImage->sceneObject())->ScreenRect();
  const Rect side = runtime::RectTransform::Of(campaign.campaignImage->sceneObject())->ScreenRect();
  EXPECT_GT(chapter.width, side.width * 2);
  EXPECT_NEAR(chapter.width / chapter.height, side.width / side.height, 0.01);
  EXPECT_GT(
      chapter.y,
      runtime::RectTransform::Of(*drive::FindTargets("/ContinueCampaign").front())->ScreenRect().Max().y);
  EXPECT_LT(chapter.Max().y,
            runtime::RectTransform::Of(campaign.chapterLabel->sceneObject())->ScreenRect().y);

  Screen().Show<BarrowCampaignSelect>(Screen().campaignSelectViewName);
  RunFrames(3);
  const auto& select = Shown<BarrowCampaignSelect>();
  ASSERT_EQ(select.views.size(), 1);
  EXPECT_NEAR(top(select.splash->sceneObject()), top(select.views.front()->sceneObject()), 2);
}

// With no campaign under way, the list's notice stands where the first row would, level with the art, rather
// than at the foot of the empty list.
TEST_F(CampaignJourney, NoCampaignIsSaidAtTheTopOfTheList) {
  const auto top = [](const SceneObject& object) {
    return runtime::RectTransform::Of(object)->ScreenRect().Max().y;
  };
  OpenCampaignSelect();
  RunFrames(3);
  const auto& select = Shown<BarrowCampaignSelect>();
  ASSERT_TRUE(select.emptyNotice->ActiveInHierarchy());
  EXPECT_NEAR(top(*select.emptyNotice), top(select.splash->sceneObject()), 2);
}

// A tablet's screen is taller than the design: the board hangs level with what stands beside it, and the help
// over the table is a card as tall as its text rather than a panel with an empty band below the text.
TEST_F(CampaignJourney, OnATabletTheBoardHangsLevelWithItsSideAndTheHelpIsAsTallAsItsText) {
  device->display.width = 2048;
  device->display.height = 1536;
  StartAtTheTable();
  const auto rect = [](const SceneObject& object) {
    return runtime::RectTransform::Of(object)->ScreenRect();
  };
  ASSERT_TRUE(Shown<CampaignSoloEncounterView>().helpView->IsOpen());
  EXPECT_LT(rect(*runtime::FindObjectByPath("CampaignHelpPanel")).height, 1536 / 2);

  ClickOn("/CampaignHelpClose");
  DismissPopups();
  const SceneObject& side = *Shown<CampaignSoloEncounterView>().eventView->noEventsNotice->Parent();
  EXPECT_NEAR(rect(Board().sceneObject()).Max().y, rect(side).Max().y, 2);
}

// The board is as large as the height allows, with room for what can be done beside it; on a tablet it grows
// into the height, as far as the width lets it, and stands in the middle of what is left. The heading, with
// no home button above it, stands at the top.
TEST_F(CampaignJourney, TheBoardTakesTheHeightThatTheRowBesideItLeaves) {
  for (const auto& [width, height, leastBoardHeight] : {std::tuple{1280, 720, 520}, {2048, 1536, 580}}) {
    SCOPED_TRACE(height);
    device->display.width = width;
    device->display.height = height;
    if (!IsShown<CampaignSoloEncounterView>()) {
      StartAtTheTable();
      ClickOn("/CampaignHelpClose");
    }
    DismissPopups();
    RunFrames(3);
    const float unit = static_cast<float>(width) / 1280;
    const auto rect = [unit](const SceneObject& object) {
      const Rect shown = runtime::RectTransform::Of(object)->ScreenRect();
      return Rect(shown.x / unit, shown.y / unit, shown.width / unit, shown.height / unit);
    };
    const auto& view = Shown<CampaignSoloEncounterView>();
    const Rect board = rect(Board().sceneObject());
    const Rect column = rect(*Board().sceneObject().Parent()->Parent());
    const Rect row = rect(*Board().sceneObject().Parent()->Parent()->Parent());
    EXPECT_GE(rect(*view.eventView->noEventsNotice->Parent()).width, 299);
    EXPECT_NEAR(board.width, column.width, 1);
    EXPECT_LE(board.height, column.height + 1);
    EXPECT_GE(board.height, leastBoardHeight);
    EXPECT_NEAR(board.Center().y, row.Center().y, 1);
    EXPECT_NEAR(static_cast<float>(height) / unit - rect(*view.chapterLabel->sceneObject().Parent()).Max().y,
                theme::kWideGap, 1);
  }
}

TEST_F(CampaignJourney, AStartedCampaignKeepsItsMovesEventsAndAlliesAcrossSaveAndQuit) {
  StartAtTheTable();
  ASSERT_NE(Data().campaignInProgress->playerPiece, nullptr);

  // The first chapter of a campaign opens on its help, and the table comes in when that closes.
  RunFrames(2);
  EXPECT_TRUE(Shown<CampaignSoloEncounterView>().helpView->IsOpen());
  EXPECT_FALSE(Shown<CampaignSoloEncounterView>().IsIn());
  EXPECT_EQ(Encounter().currentTurn, 0);
  ClickOn("/CampaignHelpClose");
  RunSeconds(0.3);
  EXPECT_TRUE(Shown<CampaignSoloEncounterView>().IsIn());
  // The help and the objective come back as often as they are asked for.
  for (int time = 0; time < 2; ++time) {
    ClickOn("/CampaignHelp");
    ClickOn("/CampaignHelpClose");
    ClickOn("/Objective");
    WaitFor(L::LT(Encounter().data->helpText));
    ClickOn("/Objective");
    WaitUntilGone(L::LT(Encounter().data->helpText));
  }

  const BoardPieceData* place = Encounter().locations.at(1)->data;
  const std::string placeKey = place->key;
  ClickOn("Module1/Place");
  RunSeconds(BoardView::kMoveSeconds + 0.1);
  DismissPopups();
  ClickOn("/DoEvent");
  DismissPopups();
  const std::vector<std::string> marks = Encounter().currentLocation->iconKeys;
  std::vector<int> completed;
  for (const auto& event : Encounter().events) {
    if (event->isCompleted) completed.push_back(event->data->id);
  }
  ASSERT_FALSE(completed.empty());

  const AllyData* ally = &Data().Content().allies.front();
  const int allyID = ally->id;
  Encounter().AddAlly(ally);
  Encounter().AddAlly(ally);
  RunFrames(2);
  EXPECT_EQ(Shown<CampaignSoloEncounterView>().allyView->views.size(), 1);

  // An ally's card rests the table; keeping the ally puts it back, and using one spends it.
  const AllyData* spent = &Data().Content().allies.at(1);
  Encounter().AddAlly(spent);
  RunFrames(2);
  for (const int answer : {1, 0}) {
    Shown<CampaignSoloEncounterView>().allyView->onIconClicked(
        *Shown<CampaignSoloEncounterView>().allyView->views.back());
    RunSeconds(0.3);
    EXPECT_FALSE(Shown<CampaignSoloEncounterView>().IsIn());
    ClickOn(answer == 0 ? "/AllyUse" : "/AllyKeep");
    if (answer == 0) {
      // The message of its use shows the ally's card.
      RunFrames(2);
      const Ref<AllyIconView> card =
          Shown<CampaignMessageDialog>().iconContainer->GetComponentInChildren<AllyIconView>();
      ASSERT_TRUE(card);
      EXPECT_EQ(card->data, spent);
      EXPECT_EQ(card->picture->MissingPath(), "");
      EXPECT_TRUE(Shows("Continue"));
    }
    DismissPopups();
    RunSeconds(0.3);
    EXPECT_TRUE(Shown<CampaignSoloEncounterView>().IsIn());
  }
  EXPECT_FALSE(Contains(Encounter().allies, spent));
  EXPECT_EQ(Shown<CampaignSoloEncounterView>().allyView->views.size(), 1);

  ClickOn("/EndTurn");
  DismissPopups();
  ClickOn("/EventDone");
  EXPECT_EQ(Encounter().currentTurn, 1);

  ClickOn("/CampaignOptions");
  ClickOn("/SaveAndQuit");
  ClickOn("OK");
  WaitFor("Play");
  EXPECT_EQ(Data().campaignInProgress, nullptr);

  Reenter(/*adrift=*/true);
  OpenCampaignSelect();
  ClickOn("Ysolde");
  ClickOn("/ContinueCampaign");
  ASSERT_TRUE(IsShown<CampaignSoloEncounterView>());
  RunSeconds(0.3);
  EXPECT_FALSE(Shown<CampaignSoloEncounterView>().helpView->IsOpen());
  EXPECT_TRUE(Shown<CampaignSoloEncounterView>().IsIn());
  EXPECT_EQ(Encounter().currentTurn, 1);
  EXPECT_EQ(Encounter().currentLocation->data->key, placeKey);
  // The piece stands where it was left, and the place shows the marks that the story left there.
  BoardPieceView& here = PlaceOf(Encounter().currentLocation->data);
  EXPECT_EQ(Board().currentLocation, &here);
  EXPECT_TRUE(IsSelected(here));
  EXPECT_EQ(Board().meeple->AnchoredPosition(), here.meeplePos->AnchoredPosition());
  EXPECT_EQ(Encounter().currentLocation->iconKeys, marks);
  for (std::size_t index = 0; index < marks.size(); ++index) {
    EXPECT_EQ(here.icons[index].icon ? here.icons[index].icon->key : "", marks[index]);
  }
  for (const int id : completed) {
    EXPECT_TRUE(Encounter().HasCompleted(Data().Content().campaignEvents.Get(id)));
  }
  ASSERT_EQ(Encounter().allies.size(), 1);
  EXPECT_EQ(Encounter().allies.front()->id, allyID);
  RunFrames(2);
  EXPECT_EQ(Shown<CampaignSoloEncounterView>().allyView->views.size(), 1);
}

// An app stopped while an event's ally choice is open has the event completed and no ally chosen. Taking the
// chapter up again asks again, and the ally chosen then is kept for the chapters that bring it back.
TEST_F(CampaignJourney, AnAllyChoiceLeftOpenByAStopIsAskedAgain) {
  // The content is read again with each start.
  const auto companion = [this]() -> CampaignEvent& {
    const auto& events = Encounter().data->events;
    return *Encounter().GetEventForData(&*std::ranges::find(events, "companion", &CampaignEventData::key));
  };
  PlayChapter(1);
  Encounter().CompleteEvent(companion());
  Data().MarkDirty();
  RunFrames(2);
  ASSERT_TRUE(IsShown<SelectAllyDialog>());

  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked ? "taken up with the choice open" : "taken up once it was made");
    // The campaign in play comes back on its table.
    Reenter(/*adrift=*/true);
    RunFrames(2);
    ASSERT_TRUE(IsShown<CampaignSoloEncounterView>());
    ASSERT_EQ(IsShown<SelectAllyDialog>(), asked);
    if (asked) {
      ClickOn("/AllyChosen");
      RunFrames(2);
    }
    const CampaignEvent& completed = companion();
    EXPECT_TRUE(completed.isCompleted);
    const auto choice = std::ranges::find(
        completed.triggers, 2003, [](const CampaignEventTrigger& trigger) { return trigger.data->id; });
    ASSERT_NE(choice, completed.triggers.end());
    const AllyData* chosen = choice->selectedAlly;
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->key, "ysolt");
    EXPECT_TRUE(Contains(Encounter().allies, chosen));
  }
}

// A set-up step may ask the campaign whether it shows: the second chapter's step of the castaway shows only
// once the castaway was taken in during the first; the plain steps show either way.
TEST_F(CampaignJourney, AConditionalSetUpStepShowsOnlyOnceItsEventWasCompleted) {
  const std::string castawayStep = L::LT("adrift.chapter2.setup.runa_signs_on.title");
  for (const bool rescued : {false, true}) {
    SCOPED_TRACE(rescued);
    const CampaignPtr campaign =
        ToCampaign(Data().selectedExpansion->soloCampaigns.front(), Data().model.players.front());
    campaign->AddPlayerPiece(&Data().Content().pieces.front());
    Data().InitializeSoloCampaign(campaign);
    const auto& firstChapter = campaign->data->encounters.front().events;
    const auto castaway = std::ranges::find(firstChapter, "castaway", &CampaignEventData::key);
    ASSERT_NE(castaway, firstChapter.end());
    campaign->encounter->GetEventForData(&*castaway)->isCompleted = rescued;
    Data().InitializeSoloCampaignEncounter(*campaign, campaign->data->encounters.at(1));
    Data().ContinueCampaign(campaign);
    Screen().Show<CampaignGameplay>(Screen().gameplaySoloCampaignName)->Init(true);
    const std::vector<std::string> shown = SetUpStepsShown();
    ASSERT_TRUE(IsShown<CampaignSoloEncounterView>());
    EXPECT_EQ(Contains(shown, castawayStep), rescued);
    EXPECT_EQ(shown.size(), campaign->encounter->data->setupSteps.size() - (rescued ? 0 : 1));
    Data().DeleteCampaign(*campaign);
  }
}

// A set-up step that is marked as once only is shown the first time its chapter is set up, and not when the
// chapter is restarted, while the other steps come back each time.
TEST_F(CampaignJourney, AOnceOnlySetUpStepIsShownOncePerCampaign) {
  const auto stepsShown = [this] {
    ClickOn("/ContinueCampaign");
    return SetUpStepsShown();
  };
  BeginANewCampaignForYsolde();
  WaitFor("/ContinueCampaign");
  const auto& steps = Encounter().data->setupSteps;
  const auto once = std::ranges::find_if(steps, [](const auto& step) { return !step.uniqueID.empty(); });
  ASSERT_NE(once, steps.end());
  const std::string onceTitle = L::LT(once->title);
  const std::vector<std::string> first = stepsShown();
  EXPECT_EQ(first.size(), steps.size());
  EXPECT_TRUE(Contains(first, onceTitle));

  ClickOn("/CampaignHelpClose");
  DismissPopups();
  ClickOn("/CampaignOptions");
  ClickOn("/OptionsRestart");
  ClickOn("/Confirm");
  WaitFor("/ContinueCampaign");
  std::vector<std::string> again = stepsShown();
  EXPECT_FALSE(Contains(again, onceTitle));
  again.insert(again.begin() + (once - steps.begin()), onceTitle);
  EXPECT_EQ(again, first);
}

// The list of what can be done follows the encounter by itself: a disabled event stays with its disabled
// button, one that is no longer added leaves, and the notice stands once nothing is left.
TEST_F(CampaignJourney, TheEventListFollowsTheStoryAndSaysWhenNothingIsLeft) {
  PlayChapter(0);
  DismissPopups();
  const CampaignEventViewController& list = *Shown<CampaignSoloEncounterView>().eventView;
  const auto listed = [&] {
    return std::ranges::count_if(Encounter().events, [](const auto& event) { return event->IsListed(); });
  };
  ASSERT_GT(listed(), 0);
  EXPECT_EQ(std::ssize(list.viewMap), listed());
  EXPECT_FALSE(list.noEventsNotice->ActiveSelf());

  const auto button = std::ranges::find_if(Encounter().events, [](const auto& event) {
    return event->IsListed() && event->data->style == CampaignEventStyle::Normal;
  });
  ASSERT_NE(button, Encounter().events.end());
  CampaignEvent& event = **button;
  event.SetEnabled(false);
  Encounter().emitChanged();
  RunFrames(2);
  const CampaignEventView& entry = *list.viewMap.at(&event);
  EXPECT_FALSE(entry.enabledButton->ActiveSelf());
  EXPECT_TRUE(entry.disabledButton->ActiveSelf());

  event.SetAdded(false);
  Encounter().emitChanged();
  RunFrames(2);
  EXPECT_FALSE(list.viewMap.contains(&event));
  EXPECT_EQ(std::ssize(list.viewMap), listed());

  for (const auto& each : Encounter().events) {
    each->SetAdded(false);
  }
  Encounter().emitChanged();
  RunFrames(2);
  EXPECT_TRUE(list.viewMap.empty());
  EXPECT_TRUE(list.noEventsNotice->ActiveSelf());
}

TEST_F(CampaignJourney, OnADesktopAnEventSaysWhatItsDesktopTextSaysAndElseItsOwn) {
  namespace platform = hfi::core::platformdependent;
  const runtime::ScopeExit restore{[running = platform::PlatformUtil::CurrentPlatform()] {
    platform::PlatformUtil::SetCurrentPlatform(running);
  }};
  platform::PlatformUtil::SetCurrentPlatform(platform::QivPlatformUtil::DESKTOP);
  PlayChapter(0);
  DismissPopups();
  const CampaignEventViewController& list = *Shown<CampaignSoloEncounterView>().eventView;
  const auto textOf = [&](const CampaignEvent& event) {
    const CampaignEventView& entry = *list.viewMap.at(&event);
    return (event.data->style == CampaignEventStyle::Notification ? entry.notificationLabel
                                                                  : entry.buttonLabel)
        ->Text();
  };
  const auto listed = [&](bool withVariant) -> const CampaignEvent& {
    const auto found = std::ranges::find_if(Encounter().events, [&](const auto& event) {
      const std::string variant = event->data->eventName + ".desktop";
      return event->IsListed() && (L::LT(variant) != variant) == withVariant;
    });
    if (found == Encounter().events.end()) throw std::runtime_error("No such event is listed.");
    return **found;
  };
  const CampaignEvent& told = listed(true);
  const CampaignEvent& plain = listed(false);
  EXPECT_EQ(textOf(told), L::LT(told.data->eventName + ".desktop"));
  EXPECT_EQ(textOf(plain), L::LT(plain.data->eventName));

  platform::PlatformUtil::SetCurrentPlatform(platform::QivPlatformUtil::PHONE);
  Encounter().emitChanged();
  RunFrames(2);
  EXPECT_EQ(textOf(told), L::LT(told.data->eventName));
  EXPECT_NE(textOf(told), L::LT(told.data->eventName + ".desktop"));
}

// The first ally of the main bar in a campaign starts the bar's tutorial, once for the whole campaign; an
// ally of the second bar starts none.
TEST_F(CampaignJourney, TheAllyTutorialShowsOncePerCampaign) {
  PlayChapter(0);
  DismissPopups();
  const auto& allies = Data().Content().allies;
  const auto second = std::ranges::find_if(allies, &AllyData::altLayout);
  const auto main = std::ranges::find_if(allies, [](const AllyData& ally) { return !ally.altLayout; });
  ASSERT_NE(second, allies.end());
  ASSERT_NE(main, allies.end());
  const auto tutorial = [] { return Shown<CampaignSoloEncounterView>().allyView->anim->GetBool("Tutorial"); };

  Encounter().AddAlly(&*second);
  RunFrames(2);
  EXPECT_FALSE(tutorial());
  Encounter().AddAlly(&*main);
  RunFrames(2);
  EXPECT_TRUE(tutorial());
  EXPECT_TRUE(Contains(Data().campaignInProgress->dialogsShown, AllyView::allyTutorialKey));
  AllyView& bar = *Shown<CampaignSoloEncounterView>().allyView;
  bar.onIconClicked(*bar.views.back());
  EXPECT_FALSE(tutorial());
  bar.onInfoViewClicked(1);

  const CampaignPtr campaign = Data().campaignInProgress;
  Data().InitializeSoloCampaignEncounter(*campaign, campaign->data->encounters.at(1));
  Data().ContinueCampaign(campaign);
  Screen().Show<CampaignGameplay>(Screen().gameplaySoloCampaignName)->Init(false);
  RunFrames(2);
  DismissPopups();
  Encounter().AddAlly(&*main);
  RunFrames(2);
  EXPECT_EQ(Shown<CampaignSoloEncounterView>().allyView->views.size(), Encounter().allies.size());
  EXPECT_FALSE(tutorial());
}

// An ally's card is a panel in the middle, as tall as what it holds, with its picture whole, and the table
// goes while it is read, rather than staying faint enough for the board's ground to show through its pieces.
TEST_F(CampaignJourney, AnAllysCardIsAPanelInTheMiddleWithItsWholePictureAndTheTableGoesWhileItIsRead) {
  PlayChapter(0);
  DismissPopups();
  Encounter().AddAlly(&Data().Content().allies.front());
  RunFrames(2);
  AllyView& bar = *Shown<CampaignSoloEncounterView>().allyView;
  SceneObject& table = *runtime::FindObjectByPath("TableContent");
  bar.onIconClicked(*bar.views.front());
  RunSeconds(1);
  const Rect picture = runtime::RectTransform::Of(bar.allyImage->sceneObject())->ScreenRect();
  EXPECT_NEAR(picture.width, picture.height, 1);
  const Rect card = runtime::RectTransform::Of(*runtime::FindObjectByPath("AllyCard"))->ScreenRect();
  EXPECT_LE(card.width, theme::kNarrowPopup + 1);
  EXPECT_LT(card.height, 720 * 3 / 4);
  EXPECT_NEAR(card.Center().y, 360, 2);
  EXPECT_FALSE(table.ActiveInHierarchy());

  bar.onInfoViewClicked(1);
  RunSeconds(1);
  EXPECT_TRUE(table.ActiveInHierarchy());
  EXPECT_EQ(table.GetComponent<runtime::CanvasGroup>()->Alpha(), 1);
}

TEST_F(CampaignJourney, TheOpeningRisesByItselfMovesWithTheHandAndHoldsTheSceneMusicUntilItLeaves) {
  runtime::AudioController& audio = *runtime::AudioController::Current();
  const runtime::AudioObject sceneMusic = audio.PlayMusic(runtime::Sounds::kAmbience);
  BeginANewCampaignForYsolde();
  ClickOn("/ContinueCampaign");
  WaitFor("/OpeningCrawl");
  OpeningCrawlView& crawl = Shown<OpeningCrawlView>();
  EXPECT_EQ(crawl.crawlLabel->Text(), L::LT(Encounter().data->openingText));
  RunSeconds(1);
  const runtime::AudioObject crawlMusic = crawl.CrawlAudio();
  EXPECT_TRUE(sceneMusic.IsPaused());
  EXPECT_TRUE(crawlMusic.IsPlaying());
  EXPECT_EQ(crawlMusic.ItemName(), OpeningCrawlView::kMusic);

  const float risen = crawl.CrawlY();
  EXPECT_GT(risen, crawl.startCrawlY);
  RunSeconds(2);
  EXPECT_NEAR(crawl.CrawlY() - risen, 2 * crawl.crawlSpeed, 1);

  // A drag moves the text with the pointer, though never below where it began, and the wheel moves it too.
  const Spot middle(crawl.crawlWindow);
  Drag(middle, Spot(middle.point + Vector2(0, -400)));
  EXPECT_NEAR(crawl.CrawlY(), crawl.startCrawlY, 1);
  const float before = crawl.CrawlY();
  Drag(middle, Spot(middle.point + Vector2(0, 160)));
  EXPECT_NEAR(crawl.CrawlY() - before, 160, 24);
  const float dragged = crawl.CrawlY();
  Wheel(middle, -2);
  EXPECT_NEAR(crawl.CrawlY() - dragged, 2 * OpeningCrawlView::kUnitsPerWheelNotch, 2);

  // Left alone, it rises on, and stops with the end of the text in the window.
  RunSeconds(120);
  EXPECT_EQ(crawl.CrawlY(), crawl.EndCrawlY());
  const float bottom = crawl.CrawlY() - crawl.crawlContent->Size().y;
  EXPECT_GT(bottom, 0);
  EXPECT_LT(bottom, crawl.crawlWindow->Size().y);

  ClickOn("/Continue");
  RunSeconds(1);
  EXPECT_FALSE(crawlMusic);
  EXPECT_TRUE(sceneMusic.IsPlaying());
}

TEST_F(CampaignJourney, ThePieceGlidesToAPlaceByMouseOrTouchAndIgnoresClicksUntilItArrives) {
  StartAtTheTable();
  ClickOn("/CampaignHelpClose");
  RunSeconds(0.3);
  BoardView& board = Board();
  BoardPieceView& start = *board.currentLocation;
  EXPECT_EQ(start.location, Encounter().currentLocation);
  EXPECT_TRUE(IsSelected(start));
  BoardPieceView& first = *board.replaceableViews[1];
  BoardPieceView& second = *board.replaceableViews[2];

  Click(first);
  RunFrames(2);
  EXPECT_TRUE(board.clickGuard);
  EXPECT_EQ(Encounter().currentLocation, start.location) << "The piece has not arrived yet.";
  Click(second);
  RunSeconds(BoardView::kMoveSeconds);
  EXPECT_FALSE(board.clickGuard);
  EXPECT_EQ(Encounter().currentLocation, first.location);
  EXPECT_EQ(board.meeple->AnchoredPosition(), first.meeplePos->AnchoredPosition());
  EXPECT_TRUE(IsSelected(first));
  EXPECT_FALSE(IsSelected(start));
  DismissPopups();

  // The place where the piece stands leads nowhere.
  Click(first);
  RunFrames(2);
  EXPECT_FALSE(board.clickGuard);

  Tap(second);
  RunSeconds(BoardView::kMoveSeconds + 0.1);
  EXPECT_EQ(Encounter().currentLocation, second.location);
  EXPECT_EQ(Read(Data().modelPath)["soloCampaigns"][0]["encounters"][0]["locationIndex"], 2);
  DismissPopups();

  // The keys reach the places too.
  const BoardPieceView* reached = nullptr;
  for (int press = 0; press < 30 && !reached; ++press) {
    Press(KeyCode::Tab);
    const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
    for (const Ref<BoardPieceView>& view : board.allViews) {
      if (selected && selected->Parent() == &view->sceneObject() && view != board.currentLocation) {
        reached = view.operator->();
      }
    }
  }
  ASSERT_NE(reached, nullptr);
  Press(KeyCode::Return);
  RunSeconds(BoardView::kMoveSeconds + 0.1);
  EXPECT_EQ(Encounter().currentLocation, reached->location);
}

// A place shows a mark for each key of its location, in the holder of the key's place: one that stays is the
// same mark, one that changes is made anew, and a holder without a key is emptied, also where the keys run
// out.
TEST_F(CampaignJourney, APlaceKeepsAMarkWhoseKeyStaysAndEmptiesTheHoldersBeyondItsKeys) {
  StartAtTheTable();
  ClickOn("/CampaignHelpClose");
  BoardPieceView& place = *Board().replaceableViews[0];
  ASSERT_EQ(place.icons.size(), 2);
  const auto marks = [&] {
    std::vector<std::string> keys;
    for (const auto& holder : place.icons) {
      keys.push_back(holder.icon ? holder.icon->key : "");
      EXPECT_EQ(holder.iconContainer->ChildCount(), holder.icon ? 1 : 0);
    }
    return keys;
  };
  place.location->iconKeys = {"beacon", "peace"};
  Board().OnEventCompleted();
  RunFrames(2);
  EXPECT_THAT(marks(), testing::ElementsAre("beacon", "peace"));
  const Ref<BoardIcon> beacon = place.icons[0].icon;

  place.location->iconKeys = {"beacon"};
  Board().OnEventCompleted();
  RunFrames(2);
  EXPECT_THAT(marks(), testing::ElementsAre("beacon", ""));
  EXPECT_EQ(place.icons[0].icon, beacon);

  place.location->iconKeys = {"", "done"};
  Board().OnEventCompleted();
  RunFrames(2);
  EXPECT_THAT(marks(), testing::ElementsAre("", "done"));
}

TEST_F(CampaignJourney, WinningTheLastChapterFilesTheCampaignAndShowsTheFinalCard) {
  BeginANewCampaignForYsolde();
  const std::size_t chapters = Data().campaignInProgress->data->encounters.size();
  for (std::size_t chapter = 0; chapter < chapters; ++chapter) {
    SCOPED_TRACE(chapter);
    WaitFor("/ContinueCampaign");
    PlayThroughSetup();
    Encounter().CompleteEncounter(PlayerStatus::Escaped);
    RunFrames(3);
    const bool scored = !Encounter().data->scoringCriteria.empty();
    ASSERT_EQ(IsShown<CampaignScoreEntryView>(), scored);
    if (scored) {
      // Its one artifact counts as claimed; 42 points less 10, in tens, make 3 more.
      ScoreTheChapter(42);
      const runtime::JsonValue saved = Read(Data().modelPath)["soloCampaigns"][0]["encounters"][chapter];
      EXPECT_THAT(saved["serializedValues"],
                  testing::Contains(runtime::JsonValue{{"key", "TotalScore"}, {"value", 42}}));
    }
    WaitForTheGrade();
    if (chapter == 0) {
      EXPECT_EQ(Shown<EncounterCompleteView>().dialogData.finalGrade->grade, "barrow.grade.bronze");
    }
    ClickOn("/ChapterNext");
    RunFrames(3);
  }
  ASSERT_TRUE(IsShown<FinalScoreCardView>());
  EXPECT_TRUE(Shown<FinalScoreCardView>().meepleContainer->GetComponentInChildren<PlayerPieceView>());
  EXPECT_EQ(Read(Data().modelPath)["completedSoloCampaigns"].size(), 1);
  EXPECT_EQ(Read(Data().modelPath)["soloCampaigns"].size(), 0);
  ClickOn("/Finish");
  OpenCampaignSelect();
  EXPECT_FALSE(Shows("Ysolde"));
}

TEST_F(CampaignJourney, AChapterWithoutScoringAsksHowItEndedWhenTheStoryDidNotSay) {
  struct Case {
    const char* choice;
    PlayerStatus status;
    bool lost;
  };
  for (const Case& ending :
       {Case{"Cancel", PlayerStatus::Unknown, false}, Case{"/StatusEscaped", PlayerStatus::Escaped, false},
        Case{"/StatusSurfaced", PlayerStatus::Surfaced, true}}) {
    SCOPED_TRACE(ending.choice);
    PlayChapter(2);
    ASSERT_TRUE(Encounter().data->scoringCriteria.empty());
    Encounter().SetValueFor(PlayerValues::Tokens, 3);
    Encounter().artifactsRecovered = {Encounter().artifacts.front()->key};
    Encounter().CompleteEncounter(PlayerStatus::Unknown);
    RunFrames(3);
    ASSERT_TRUE(IsShown<SelectPlayerStatusView>());
    ClickOn(ending.choice);
    WaitForTheGrade();
    EXPECT_EQ(Encounter().status, ending.status);
    EXPECT_EQ(Encounter().GetValueFor(PlayerValues::Tokens), ending.lost ? 0 : 3);
    EXPECT_EQ(Encounter().artifactsRecovered.empty(), ending.lost);
    EXPECT_EQ(Shown<EncounterCompleteView>().restartButton->ActiveSelf(), !ending.lost);
    EXPECT_EQ(
        Shown<EncounterCompleteView>().dialogData.dialogSetup == &Encounter().data->completionSetups.front(),
        ending.lost);
  }
}

TEST_F(CampaignJourney, TheCompletionDialogCountsTheGoalsBeforeItOffersAWayOn) {
  PlayChapter(2);
  ASSERT_FALSE(Encounter().data->goals.empty());
  const GoalData& goal = Encounter().data->goals.front();
  Encounter().SetValueFor(goal.quantityField, 2);
  Encounter().CompleteEncounter(PlayerStatus::Escaped);
  RunFrames(3);
  ASSERT_TRUE(IsShown<EncounterCompleteView>());
  EncounterCompleteView& dialog = Shown<EncounterCompleteView>();
  EXPECT_FALSE(dialog.buttonRow->ActiveInHierarchy());
  EXPECT_TRUE(dialog.anim->IsInState("Goals"));
  RunSeconds(3);
  EXPECT_TRUE(dialog.anim->IsInState("Continue"));
  EXPECT_TRUE(dialog.buttonRow->ActiveInHierarchy());
  EXPECT_TRUE(Shows("x2"));
  // The goal's name and its count stand close enough to be read together, in the middle.
  const auto counted = dialog.goalContainer->GetComponentsInChildren<EncounterCompleteGoalView>();
  ASSERT_EQ(counted.size(), 1);
  const Rect row = runtime::RectTransform::Of(counted.front()->sceneObject())->ScreenRect();
  EXPECT_LT(row.width, 1280 / 2);
  EXPECT_NEAR(row.Center().x, 640, 2);
  EXPECT_EQ(dialog.titleLabel->Text(),
            L::LT(dialog.dialogData.dialogSetup->title) + " " +
                L::LT("campaign.grade", L::LT(dialog.dialogData.finalGrade->grade)));
}

TEST_F(CampaignJourney, TheSheetAsksForAStatusAndAnArtifactAndGivesTheOnlyOneBackAfterALoss) {
  PlayChapter(1);
  Encounter().CompleteEncounter(PlayerStatus::Unknown);
  RunFrames(3);
  ClickOn("Cancel");  // The wizard's first question.
  ClickOn("/ConfirmScores");
  WaitFor(L::LT("no.status.selected"));
  ClickOn("OK");
  ClickOn("/Status");
  ClickOn("/StatusEscaped");
  RunFrames(2);
  ClickOn("/ConfirmScores");
  WaitFor(L::LT("no.artifact.selected"));
  ClickOn("OK");
  RunFrames(2);

  // The first chapter has one artifact to claim, and no choice of it.
  PlayChapter(0);
  const std::string only =
      dynamic_cast<const ArtifactRecoveredBonus&>(*Encounter().data->scoringCriteria.at(0))
          .artifactScores.at(0)
          .artifact->key;
  Encounter().CompleteEncounter(PlayerStatus::Escaped);
  RunFrames(3);
  EXPECT_EQ(Encounter().artifactsRecovered, std::vector<std::string>{only});
  ClickOn("/StatusSurfaced");
  RunFrames(2);
  EXPECT_TRUE(Encounter().artifactsRecovered.empty());
  // Under the note that a lost chapter scores nothing, no caption names the player's score.
  EXPECT_TRUE(Shows(L::LT("score.lost")));
  EXPECT_FALSE(Shows(L::LT("score.player", "Ysolde")));
  EXPECT_FALSE(Shown<CampaignScoreEntryView>().row->scoreCellViews.at(2)->sceneObject().ActiveSelf());
  ClickOn("/Status");
  ClickOn("/StatusEscaped");
  RunFrames(2);
  EXPECT_EQ(Encounter().artifactsRecovered, std::vector<std::string>{only});
  ClickOn("/ConfirmScores");
  ClickOn("/Confirm");
  WaitForTheGrade();
}

TEST_F(CampaignJourney, BackingOutOfTheColourKeepsTheNewCampaignWhichAsksForItWhenTakenUpAgain) {
  OpenCampaignSelect();
  ClickOn("/NewCampaign");
  ClickOn("Ysolde");
  ClickOn("/Choose");
  WaitFor("Seats/Seat");
  const CampaignPtr campaign = Data().campaignInProgress;
  ASSERT_TRUE(campaign);
  RunSeconds(0.5);
  Click(Spot(*companions::Managers::Get()->ui->backButton));
  RunSeconds(0.5);
  EXPECT_TRUE(IsShown<BarrowCampaignSelect>());
  EXPECT_EQ(Data().campaignInProgress, campaign);

  Reenter(/*adrift=*/true);
  OpenCampaignSelect();
  ClickOn("Ysolde");
  TapSeat("Seats/Seat");
  ClickOn("/Start");
  WaitFor("/ContinueCampaign");
  ASSERT_EQ(Data().model.soloCampaigns.size(), 1);
  EXPECT_EQ(Data().campaignInProgress, *Data().model.soloCampaigns.begin());
  EXPECT_EQ(Data().campaignInProgress->playerPiece, &Data().Content().pieces.front());
}

TEST_F(CampaignJourney, ANewCampaignLeavesOutWhoeverHasOneAndSaysSoRatherThanThatTheRosterIsEmpty) {
  const std::string none = L::LT("select.player.none");
  const std::string taken = L::LT("select.player.all.taken");
  OpenCampaignSelect();
  ClickOn("/NewCampaign");
  EXPECT_TRUE(Shows("Ysolde"));
  ClickOn("Ysolde");
  ClickOn("/Choose");
  TapSeat("Seats/Seat");
  ClickOn("/Start");
  WaitFor("/ContinueCampaign");
  RunSeconds(0.5);
  Click(Spot(*companions::Managers::Get()->ui->backButton));
  WaitFor("/NewCampaign");

  ClickOn("/NewCampaign");
  ASSERT_TRUE(IsShown<SelectPlayerView>());
  EXPECT_EQ(Shown<SelectPlayerView>().numPlayersAvailable, 0);
  EXPECT_TRUE(Shows(taken));
  EXPECT_FALSE(Shows(none));
}

TEST_F(CampaignJourney, AnEndOfTurnThatAngersTheMonsterSaysSoBeforeTheEnemysEvent) {
  PlayChapter(0);
  const std::vector<int>& rageTurns = Encounter().data->turnsToIncrementRage;
  ASSERT_FALSE(rageTurns.empty());
  for (int turn = 1; turn <= rageTurns.front(); ++turn) {
    SCOPED_TRACE(turn);
    const bool angers = turn == rageTurns.front();
    ClickOn("/EndTurn");
    RunFrames(2);
    EXPECT_EQ(IsShown<CampaignMessageDialog>(), angers);
    EXPECT_EQ(static_cast<bool>(Shown<CampaignSoloEncounterView>().enemyEventView), !angers);
    if (angers) {
      ClickOn("/MessageOk");
      RunFrames(2);
      EXPECT_TRUE(Shown<CampaignSoloEncounterView>().enemyEventView);
    }
    ClickOn("/EventDone");
    RunFrames(2);
  }
  EXPECT_EQ(Encounter().currentTurn, rageTurns.front());
}

TEST_F(CampaignJourney, TheTableStartsThePadOnEndTurnRatherThanOnTheObjectivesFlag) {
  // Its first press wakes the pad; the flag lies above the board, and the turn's end below it.
  PlayChapter(1);
  RunSeconds(1);
  Press(KeyCode::PadNorth);
  EXPECT_EQ(Selected(), "EndTurn");
}

// The modules stand above and below the joins of the middle row, whose pieces a search straight up or down
// from a module misses: it ran on to the module across the board, and the row could not be reached at all.
TEST_F(CampaignJourney, UpAndDownFromAModuleStepOntoTheMiddleRowOfTheBoard) {
  PlayChapter(1);
  RunSeconds(1);
  const auto place = [] {
    const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
    return selected && selected->Parent() ? selected->Parent()->Name() : "";
  };
  Pad({KeyCode::PadNorth, KeyCode::PadUp});  // Its first press wakes the pad, on End turn below the board.
  ASSERT_THAT(place(), testing::AnyOf("Module2", "Module3"));
  for (const auto& [key, reached] : {std::pair{KeyCode::PadUp, "Stock1"},
                                     {KeyCode::PadUp, "Module"},
                                     {KeyCode::PadDown, "Stock1"},
                                     {KeyCode::PadLeft, "Stock0"}}) {
    Pad({key});
    EXPECT_THAT(place(), testing::StartsWith(reached));
  }
}

TEST_F(CampaignJourney, ThePadOpensTheOptionsOnCancelWhichLeavesTheChapterInPlay) {
  PlayChapter(1);
  const CampaignPtr campaign = Data().campaignInProgress;
  ClickOn("/CampaignOptions");
  // Every other option ends or leaves the chapter.
  Pad({KeyCode::PadNorth});
  ASSERT_EQ(Selected(), "OptionsCancel");
  Pad({KeyCode::PadSouth});
  RunSeconds(1);
  EXPECT_FALSE(Screen().currentPopup);
  EXPECT_EQ(Data().campaignInProgress, campaign);
  EXPECT_FALSE(campaign->encounter->completed);
}

TEST_F(CampaignJourney, TheBackKeyOnTheTableClosesWhatIsOpenOverItAndElseOpensTheOptions) {
  PlayChapter(1);
  DismissPopups();
  CampaignSoloEncounterView& table = Shown<CampaignSoloEncounterView>();
  Encounter().AddAlly(&Data().Content().allies.front());
  RunSeconds(1);
  const auto back = [this] {
    Press(KeyCode::Escape);
    RunSeconds(1);
  };

  ClickOn("/CampaignHelp");
  RunSeconds(1);
  back();
  EXPECT_FALSE(table.helpView->IsOpen());
  ClickOn("/Objective");
  RunSeconds(1);
  back();
  EXPECT_FALSE(table.objectiveView->IsOpen());
  table.allyView->onIconClicked(*table.allyView->views.front());
  RunSeconds(1);
  back();
  EXPECT_FALSE(table.allyView->selectedView);
  EXPECT_EQ(Encounter().allies.size(), 1) << "closing the card keeps the ally";
  EXPECT_TRUE(table.IsIn());
  EXPECT_FALSE(Screen().currentPopup);

  back();
  EXPECT_TRUE(Shows("/OptionsCancel"));
  back();
  EXPECT_FALSE(Screen().currentPopup);
  EXPECT_FALSE(Encounter().completed);
}

TEST_F(CampaignJourney, TheOptionsAndTheEndOfAChapterLeadWhereTheySay) {
  struct Case {
    const char* ending;  // How the chapter ends: from the options menu, or scored.
    const char* button;
    bool toLanding;
    bool reset;
  };
  const Case cases[] = {{"I fell", "/ChapterMenu", true, true},
                        {"I turned back", "/ChapterNext", false, true},
                        {"scored", "/ChapterMenu", true, false},
                        {"scored", "/ChapterRestart", false, true},
                        {"restart", nullptr, false, true}};
  for (const Case& way : cases) {
    SCOPED_TRACE(testing::Message() << way.ending << " " << (way.button ? way.button : ""));
    PlayChapter(0);
    const CampaignPtr campaign = Data().campaignInProgress;
    if (std::string_view(way.ending) == "scored") {
      Encounter().CompleteEncounter(PlayerStatus::Escaped);
      RunFrames(3);
      ScoreTheChapter(42);
    } else {
      ClickOn("/CampaignOptions");
      ClickOn(std::string_view(way.ending) == "restart" ? "/OptionsRestart" : "/ChapterLost");
      ClickOn(std::string_view(way.ending) == "restart" ? "/Confirm" : way.ending);
      RunFrames(3);
    }
    if (way.button) {
      WaitForTheGrade();
      EXPECT_EQ(Shown<EncounterCompleteView>().restartButton->ActiveSelf(),
                std::string_view(way.ending) == "scored");
      ClickOn(way.button);
      if (std::string_view(way.button) == "/ChapterRestart") ClickOn("/Confirm");
      RunFrames(3);
    }
    EXPECT_EQ(IsShown<BarrowLandingScreen>(), way.toLanding);
    EXPECT_EQ(IsShown<SoloCampaignView>(), !way.toLanding);
    EXPECT_EQ(campaign->encounter->completed, !way.reset);
    EXPECT_EQ(campaign->encounter->currentTurn, way.reset ? -1 : 0);
    EXPECT_EQ(Data().campaignInProgress == campaign, !way.toLanding || !way.reset);
    if (!way.reset) {
      // A scored chapter left for the menu opens on its sheet again, and asks no more questions.
      Screen().Show<SoloCampaignView>(Screen().campaignViewName);
      ClickOn("/ContinueCampaign");
      RunFrames(3);
      EXPECT_TRUE(IsShown<CampaignScoreEntryView>());
      EXPECT_FALSE(Screen().currentPopup);
    }
  }
}

TEST_F(CampaignJourney, TheEndOfAChapterStartsThePadOnTheWayOnWonOrLost) {
  // Won, it also offers to play the chapter again; lost, the menu leaves the chapter behind.
  for (const bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "lost" : "won");
    PlayChapter(0);
    if (lost) {
      ClickOn("/CampaignOptions");
      ClickOn("/ChapterLost");
      ClickOn("I fell");
      RunFrames(3);
    } else {
      Encounter().CompleteEncounter(PlayerStatus::Escaped);
      RunFrames(3);
      ScoreTheChapter(42);
    }
    WaitForTheGrade();
    EXPECT_THAT(MainButtons(), testing::ElementsAre(lost ? "Try again" : "Continue"));
    // Its first press wakes the pad.
    Pad({KeyCode::PadNorth});
    EXPECT_EQ(Selected(), "ChapterNext");
  }
}

TEST_F(CampaignJourney, APadPressWhileTheGoalsAreCountedMovesOnToTheWayOnOnceItShows) {
  PlayChapter(2);
  Encounter().SetValueFor(Encounter().data->goals.front().quantityField, 2);
  Encounter().CompleteEncounter(PlayerStatus::Unknown);
  RunFrames(3);
  // The pad is awake in the status pop-up, which the mouse closes; while the goals come in, only the back
  // arrow is there for the next press.
  Pad({KeyCode::PadNorth});
  ClickOn("/StatusEscaped");
  RunFrames(3);
  ASSERT_FALSE(Shown<EncounterCompleteView>().buttonRow->ActiveInHierarchy());
  Press(KeyCode::PadDown);
  ASSERT_EQ(Selected(), "Back");
  RunSeconds(3);
  ASSERT_TRUE(Shown<EncounterCompleteView>().buttonRow->ActiveInHierarchy());
  EXPECT_EQ(Selected(), "ChapterNext");
}

}  // namespace
}  // namespace barrow
