/*
 * Registers the companion's prompts as separate screens that can be opened on their own, each
 * under a name and with a maker that fills the prompt with sample data. Register calls one
 * function for each group, and these store makers rather than prompts. Campaign() and Scores() are
 * shared by the makers, so a maker whose prompt reads them sets them up first, inside the maker
 * itself, and the last one run decides what they hold.
 */
#include "companions/framework/screens/scene.h"
#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "companions/tamarind/prompts/prompts.h"
#include "companions/tamarind/tamarind.h"

namespace tamarind {
namespace {

using Maker = std::function<PromptPtr()>;

// Puts the companion's name in front, so that Landing is registered as tamarind/Landing.
void Screen(const std::string& name, Maker make) {
  companions::RegisterPromptScreen("tamarind/" + name, BuildScene, std::move(make));
}

/// A campaign in play, for the screens that read it.
TMDCampaignDataController& Sample(int chapter, int round = 3) {
  // A reference to the shared campaign, not a copy: what is set here is what the prompts see, and
  // each call replaces the sample of the one before.
  TMDCampaignDataController& campaign = Campaign();
  // The new campaign is started first and its fields are set afterwards, so that starting it
  // cannot overwrite them.
  campaign.StartNewCampaign("Sample");
  campaign.chapterNumber = chapter;
  campaign.currentRound = round;
  campaign.bandits = 4;
  campaign.bullets = 2;
  campaign.cows = 3;
  return campaign;
}

// A composition that carries a name and nothing else, enough for a player.
std::shared_ptr<DataComposition> Named(const std::string& name) {
  return DataComposition::Create(std::make_shared<BasicName>(name));
}

// The totals are written out, not computed. Ann's figures add up to hers: 14 - 2 + 22 + 6 + 36 +
// 10 + 9 = 95, where 9 is her partners' 5 + 4, so a change to one figure needs a change to the
// total. Bo has 95 as well, which gives the tiebreaker its tie; these two must stay the first two
// rows.
std::vector<PlayerScore> SampleRows() {
  return {{.playerName = "Ann",
           .endOfYear4Score = 14,
           .horseshoes = -2,
           .buildings = 22,
           .tombstones = 6,
           .acesTotal = 36,
           .mining = 10,
           .firstPartner = 5,
           .secondPartner = 4,
           .partnerTotal = 9,
           .totalScore = 95,
           .winner = true},
          {.playerName = "Bo", .totalScore = 95},
          {.playerName = "Cass", .totalScore = 71}};
}

// Each call draws a new id, so two sample games in one list have equal scores but are different
// games.
TMDGameModel SampleGame() { return {.gameID = runtime::Guid::NewGuid(), .playerScores = SampleRows()}; }

// Starts a sample campaign in the chapter and looks the event up there. The id must belong to that
// chapter, since the result is dereferenced at once. The caller gets a reference to the found
// event, not a copy.
const EventDefinition& SampleEvent(int chapter, std::string_view id) {
  return *Sample(chapter).GetChapterData(chapter)->FindEvent(id);
}

void RegisterNavigablePages() {
  for (const char* tag : {"TMDPrologue", "TMDEpilogue", "TMDCampaignComplete", "TMDSetupInstructions",
                          "TMDAppInstructions", "TMDMillbrookInstructions", "TMDBanditInstructions"}) {
    // Drops the three letters TMD, so that TMDPrologue becomes the screen Prologue.
    const std::string name = std::string(tag).substr(3);
    // The maker copies only the pointer to the tag. That is enough, because a string literal lasts
    // as long as the program.
    Screen(name, [tag] { return std::make_shared<TMDNavigablePrompt>(nullptr, Flavors{tag}); });
    // The four instruction pages are registered twice: TMDSetupInstructions gives
    // SetupInstructions as a navigable page and MenuSetupInstructions as a dismissable one, with
    // the same tag but another prompt type.
    if (name.ends_with("Instructions")) {
      Screen("Menu" + name, [tag] {
        return std::make_shared<FlavoredDismissablePrompt>(std::shared_ptr<DataComposition>(), tag);
      });
    }
  }
  // The first pair is spelled out because the list takes its element type from it; the bare braces
  // after it could not supply one.
  for (const auto& [tag, text] :
       {std::pair{"TMDFlavorText", "TMD.chapter3.flavor"}, {"TMDGameText", "TMD.chapter3.rules"}}) {
    Screen(std::string(tag).substr(3), [tag, text] {
      // Puts the shared campaign in chapter 3 too, to agree with the chapter named in the
      // composition.
      Sample(3);
      return std::make_shared<TMDNavigablePrompt>(
          DataComposition::Create(std::make_shared<BasicName>(L::LT("TMD.campaignready.chapter", 3)),
                                  std::make_shared<TMDSubheaderData>(L::LT("TMD.chapter3.name")),
                                  std::make_shared<BasicDescription>(L::LT(text)),
                                  std::make_shared<BasicImage>("chapter3_flavor")),
          Flavors{tag});
    });
  }
}

void RegisterCampaignScreens() {
  for (const bool complete : {false, true}) {
    Screen(complete ? "CampaignReadyComplete" : "CampaignReady", [complete] {
      // The number 6 is passed along with either text, so the two screens differ in the text key
      // and the completion flag alone.
      return std::make_shared<TMDCampaignReadyPrompt>(DataComposition::Create(
          std::make_shared<BasicName>("Dusty Trail"),
          std::make_shared<BasicDescription>(
              L::LT(complete ? "TMD.campaignready.complete" : "TMD.campaignready.chapter", 6)),
          std::make_shared<TMDCampaignCompleteData>(complete)));
    });
  }
  // Both screens get the same composition. What sets them apart is the chapter that Sample puts
  // into the shared campaign, besides the name.
  for (const int chapter : {2, 6}) {
    Screen("ChapterComplete" + std::to_string(chapter), [chapter] {
      Sample(chapter);
      return std::make_shared<TMDChapterCompletePrompt>(
          DataComposition::Create(std::make_shared<BasicName>(L::LT("TMD.chaptercomplete.earnedtitle")),
                                  std::make_shared<TMDSubheaderData>(L::LT("TMD.title.Marshal")),
                                  std::make_shared<BasicDescription>(L::LT("TMD.scoring.ch2_water")),
                                  std::make_shared<BasicImage>("scoring_creek")));
    });
  }
  for (const bool eventTitle : {true, false}) {
    Screen(eventTitle ? "Certificate" : "CertificateWithoutEventTitle", [eventTitle] {
      return std::make_shared<FlavoredDismissablePrompt>(
          DataComposition::Create(std::make_shared<BasicName>("Dusty Trail"),
                                  std::make_shared<TMDCertificateData>(
                                      "B", "TMD.gradetitle.b0", eventTitle ? "TMD.eventtitle.ev_4_11" : "")),
          "TMDCertificate");
    });
  }
  // The chart is read from chapter 4's own scoring method, and only when the maker runs, so
  // registering the screen leaves the campaign alone.
  Screen("ChapterScoring", [] {
    return std::make_shared<FlavoredDismissablePrompt>(
        DataComposition::Create(
            std::make_shared<TMDChapterScoringData>(Sample(4).GetChapterData(4)->scoringMethod.TitleChart())),
        "TMDChapterScoring");
  });
  Screen("Resign", [] {
    return std::make_shared<ConfirmOrCancelPrompt>("TMD.resign.title", "TMD.resign.body", "generic.yes",
                                                   "generic.no", Flavors{"Tamarind"});
  });
  Screen("Menu", [] { return std::make_shared<TMDMenuPrompt>(); });
  Screen("Instructions", [] { return std::make_shared<TMDInstructionsPrompt>(); });
  RegisterNavigablePages();
}

void RegisterBoardScreens() {
  Screen("Gameplay", [] {
    // The prompt is given no data, so the campaign has to be in place before it is made. The round
    // is left at its default of 3.
    Sample(1);
    return std::make_shared<TMDGameplayPrompt>();
  });
  Screen("GameplayWranglingCompetition", [] {
    // Sample comes first because it starts a new campaign; the completed events and the totals set
    // below belong to that one. The sample stands in chapter 4, round 5, with the player at 6
    // against 4.
    TMDCampaignDataController& campaign = Sample(4, 5);
    campaign.CompleteEvent("EV_4_01c");
    campaign.CompleteEvent("EV_4_02");
    campaign.wranglingCompetitionYear = 2;
    campaign.playerWrangleTotal = 6;
    campaign.millbrookWrangleTotal = 4;
    return std::make_shared<TMDGameplayPrompt>(Flavors{"TMDWranglingCompetition"});
  });
  Screen("GameplayTileReminder", [] {
    Sample(6, 2);
    return std::make_shared<TMDGameplayPrompt>(Flavors{"TMDTileReminder"});
  });
  // In this and the next two screens the chapter passed agrees with the first number in the id, as
  // in 5 and EV_5_04.
  Screen("Event", [] { return std::make_shared<TMDEventPrompt>(SampleEvent(1, "EV_1_01")); });
  Screen("EventChoice", [] { return std::make_shared<TMDEventPrompt>(SampleEvent(5, "EV_5_04")); });
  Screen("EventWrangle", [] { return std::make_shared<TMDEventPrompt>(SampleEvent(4, "EV_4_05c")); });
  Screen("Cactus", [] { return std::make_shared<TMDCactusPrompt>(3, 2, 1, 2, 5); });
  Screen("CactusNothing", [] { return std::make_shared<TMDCactusPrompt>(2, 0, 0, 0, 1); });
  Screen("CactusCrowded", [] { return std::make_shared<TMDCactusPrompt>(2, -1, 0, 0, 2); });
  Screen("Tussle", [] { return std::make_shared<TMDTusslePrompt>(2); });
  Screen("TussleResults",
         [] { return std::make_shared<TMDTussleResultsPrompt>(3, 1, TussleResult::Tied, false); });
  Screen("TussleResultsFinal",
         [] { return std::make_shared<TMDTussleResultsPrompt>(4, 6, TussleResult::Won, false); });
}

void RegisterScoringScreens() {
  for (const bool campaign : {false, true}) {
    Screen(campaign ? "ScoreEntryCampaign" : "ScoreEntry", [campaign] {
      // The game is started before its first row is written, as the row belongs to the new game.
      // Only that row gets sample figures; the rest of a standalone sheet stays as the start
      // leaves it.
      Scores().StartNewGame(campaign ? 1 : 6);
      Scores().PlayerScores()[0] = SampleRows()[0];
      return std::make_shared<TMDScoreEntryPrompt>(campaign);
    });
  }
  for (int index = 0; index < kCategoryCount; ++index) {
    const auto category = TMDScoringCategories(index);
    // The category's name serves twice: in the screen's name and as the flavor, which is the tag
    // AddScoringPrompts enters the category's builder under.
    Screen("Category" + CategoryName(category), [category] {
      // Static, so that the row outlives the maker's call. All the category screens come from this
      // one lambda and so share one row, filled from Ann's figures on first use only. A change
      // made to it in one screen is still there in the next, except for the ace counts, which are
      // set anew each time.
      static PlayerScore row = SampleRows()[0];
      row.aceCounts = {4, 3, 2, 7};
      return std::make_shared<TMDScoringCategoryPrompt>(row, true, false, false, Named("Ann"),
                                                        Flavors{CategoryName(category)});
    });
  }
  Screen("AcesCalculator", [] {
    // A row of its own, apart from the one the category screens share, and with no player: the
    // calculator gets no composition. Being static, it is not cleared between openings.
    static PlayerScore row;
    return std::make_shared<TMDScoringCategoryPrompt>(row, false, false, true, nullptr, Flavors{"Aces"});
  });
  // Passes the two rows that are level at 95.
  Screen("Tiebreaker",
         [] { return std::make_shared<TMDTiebreakerPrompt>(std::vector{SampleRows()[0], SampleRows()[1]}); });
  Screen("ScoringComplete", [] { return std::make_shared<TMDScoringCompletePrompt>(SampleRows()); });
  Screen("PlayerLogs", [] {
    Compositions entries;
    for (const auto& [name, top, wins] : {std::tuple{"Ann", 95, 3}, {"Bo", 88, 1}, {"Cass", 71, 0}}) {
      entries.push_back(DataComposition::Create(std::make_shared<BasicName>(name),
                                                std::make_shared<TMDPlayerLogData>(top, wins)));
    }
    return std::make_shared<TMDPlayerLogsPrompt>(entries);
  });
  Screen("PlayerDetails", [] {
    return std::make_shared<TMDPlayerDetailsPrompt>(TMDPlayerModel{"Ann", {SampleGame(), SampleGame()}});
  });
  Screen("CompletedGames",
         [] { return std::make_shared<TMDCompletedGamesPrompt>(std::vector{SampleGame(), SampleGame()}); });
}

void RegisterLandingScreens() {
  Screen("Landing", [] { return std::make_shared<TMDLandingPrompt>(); });
  Screen("ContinueScoring", [] { return std::make_shared<TMDContinueScoringPrompt>(); });
  Screen("NumPlayers", [] { return std::make_shared<TMDNumPlayersPrompt>(); });
  Screen("SaveSelect", [] {
    Compositions saves;
    // Two unfinished campaigns and a complete one, so that the list has rows of both kinds.
    for (const auto& [name, complete] :
         {std::pair{"Dusty Trail", false}, {"Second Try", false}, {"Legend", true}}) {
      saves.push_back(DataComposition::Create(std::make_shared<BasicName>(name),
                                              std::make_shared<TMDCampaignCompleteData>(complete)));
    }
    return std::make_shared<TMDSaveSelectPrompt>(saves);
  });
  Screen("NewSave", [] { return std::make_shared<TMDNewSavePrompt>(); });
  Screen("PlayerSelect",
         [] { return std::make_shared<TMDPlayerSelectPrompt>(1, Compositions{Named("Ann"), Named("Bo")}); });
  // The empty list is the case that the popup's NoPlayers notice is for.
  Screen("PlayerSelectNobody", [] { return std::make_shared<TMDPlayerSelectPrompt>(0, Compositions{}); });
  Screen("InvalidName", [] {
    return MakeErrorPrompt("TMD.error.prompt.invalidname.header", "TMD.error.prompt.invalidname.body");
  });
  Screen("InvalidPlayerName", [] {
    return MakeErrorPrompt("TMD.error.prompt.playername.header", "TMD.error.prompt.invalidname.body");
  });
}

}  // namespace

// Only registers: the shared campaign and scores are changed inside the makers, not by these
// calls.
void Register() {
  RegisterLandingScreens();
  RegisterCampaignScreens();
  RegisterBoardScreens();
  RegisterScoringScreens();
}

}  // namespace tamarind
