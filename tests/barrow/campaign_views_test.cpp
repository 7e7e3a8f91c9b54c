#include "barrow_test.h"
#include "companions/barrow/views/campaign.h"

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

  /// From the campaign screen, through the crawl and the set-up, to the table.
  void PlayThroughSetup() {
    ClickOn("/ContinueCampaign");
    ClickOn("/Continue");
    for (int step = 0; step < 20 && IsShown<GenericSetupStep>(); ++step) {
      ClickOn("/SetupOk");
      RunSeconds(0.4);
    }
    ASSERT_TRUE(IsShown<CampaignSoloEncounterView>());
  }

  SoloCampaignEncounter& Encounter() { return *Data().campaignInProgress->encounter; }
};

TEST_F(CampaignJourney, AStartedCampaignKeepsItsMovesEventsAndAlliesAcrossSaveAndQuit) {
  OpenCampaignSelect();
  ClickOn("/NewCampaign");
  ClickOn("Ysolde");
  ClickOn("/Choose");
  TapSeat("Seats/Seat");
  ClickOn("/Start");
  WaitFor("/ContinueCampaign");
  ASSERT_NE(Data().campaignInProgress->playerPiece, nullptr);
  PlayThroughSetup();

  // The first chapter of a campaign opens on its help.
  EXPECT_TRUE(Shown<CampaignSoloEncounterView>().helpView->ActiveSelf());
  EXPECT_EQ(Encounter().currentTurn, 0);
  ClickOn("/CampaignHelpClose");

  const BoardPieceData* place = Encounter().locations.at(1)->data;
  const std::string placeKey = place->key;
  Shown<CampaignSoloEncounterView>().OnMove(place);
  RunFrames(2);
  while (Screen().currentPopup) {
    ClickOn("/MessageOk");
    RunFrames(2);
  }
  ClickOn("/DoEvent");
  RunFrames(2);
  while (Screen().currentPopup) {
    ClickOn("/MessageOk");
    RunFrames(2);
  }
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
  EXPECT_EQ(Shown<CampaignSoloEncounterView>().allyViews.size(), 1);

  ClickOn("/EndTurn");
  RunFrames(2);
  while (Screen().currentPopup) {
    ClickOn("/MessageOk");
    RunFrames(2);
  }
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
  EXPECT_FALSE(Shown<CampaignSoloEncounterView>().helpView->ActiveSelf());
  EXPECT_EQ(Encounter().currentTurn, 1);
  EXPECT_EQ(Encounter().currentLocation->data->key, placeKey);
  for (const int id : completed) {
    EXPECT_TRUE(Encounter().HasCompleted(Data().Content().campaignEvents.Get(id)));
  }
  ASSERT_EQ(Encounter().allies.size(), 1);
  EXPECT_EQ(Encounter().allies.front()->id, allyID);
  RunFrames(2);
  EXPECT_EQ(Shown<CampaignSoloEncounterView>().allyViews.size(), 1);
}

TEST_F(CampaignJourney, WinningTheLastChapterFilesTheCampaignAndShowsTheFinalCard) {
  OpenCampaignSelect();
  ClickOn("/NewCampaign");
  ClickOn("Ysolde");
  ClickOn("/Choose");
  TapSeat("Seats/Seat");
  ClickOn("/Start");
  const std::size_t chapters = Data().campaignInProgress->data->encounters.size();
  for (std::size_t chapter = 0; chapter < chapters; ++chapter) {
    SCOPED_TRACE(chapter);
    WaitFor("/ContinueCampaign");
    PlayThroughSetup();
    Encounter().CompleteEncounter(PlayerStatus::Escaped);
    RunSeconds(3);
    ClickOn("/ChapterNext");
    RunFrames(3);
  }
  ASSERT_TRUE(IsShown<FinalScoreCardView>());
  EXPECT_EQ(Read(Data().modelPath)["completedSoloCampaigns"].size(), 1);
  EXPECT_EQ(Read(Data().modelPath)["soloCampaigns"].size(), 0);
  ClickOn("/Finish");
  OpenCampaignSelect();
  EXPECT_FALSE(Shows("Ysolde"));
}

}  // namespace
}  // namespace barrow
