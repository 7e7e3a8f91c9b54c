/*
 * Drives the screens of the campaign, the score sheets and the logs as a chain of coroutines. A
 * flow builds a prompt, waits in Display until the screen is done, usually reads the result, and
 * starts the follow-up flow, so the navigation lies in the branches after the wait. Progress
 * passes from flow to flow through the shared campaign and score controllers, and must be set
 * there, and saved if it is to last, before the next flow starts. The main path uses the menus
 * scope, while the board's menu and its instruction pages use the curtain scope.
 */
#include "companions/tamarind/flows/flows.h"

#include <algorithm>

#include "companions/tamarind/board/gameplay.h"
#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "companions/tamarind/prompts/prompts.h"
#include "foundation/util/list_util.h"

namespace tamarind {
namespace {

using Utils::ListUtil::Contains;

// The default branches of the result switches end here. An answer that no branch knows throws
// instead of leaving the player with no flow to follow.
[[noreturn]] void Unexpected(int result) {
  throw runtime::OutOfRangeException("The screen answered " + std::to_string(result) + ".");
}

// Makes a page that is left forwards or back. The caller keeps the pointer, because the answer is
// read from the prompt after the wait.
std::shared_ptr<TMDNavigablePrompt> Page(std::string tag, std::shared_ptr<DataComposition> data = nullptr) {
  return std::make_shared<TMDNavigablePrompt>(std::move(data), Flavors{std::move(tag)});
}

/// The heading, chapter name, text and picture of a chapter's story and rules pages.
std::shared_ptr<DataComposition> ChapterPage(const std::string& textKey, const std::string& imageName) {
  const TMDCampaignDataController& campaign = Campaign();
  const TMDCampaignChapterDefinition& chapter = *campaign.GetCurrentChapterData();
  return DataComposition::Create(
      std::make_shared<BasicName>(L::LT("TMD.campaignready.chapter", campaign.chapterNumber)),
      std::make_shared<TMDSubheaderData>(L::LT(chapter.chapterNameKey)),
      std::make_shared<BasicDescription>(L::LT(textKey)), std::make_shared<BasicImage>(imageName));
}

// Reads the stored grade and titles and draws nothing new, so the first showing and a later review
// agree.
std::shared_ptr<FlavoredDismissablePrompt> Certificate() {
  const TMDCampaignDataController& campaign = Campaign();
  return std::make_shared<FlavoredDismissablePrompt>(
      DataComposition::Create(std::make_shared<BasicName>(campaign.CurrentSaveFileName()),
                              std::make_shared<TMDCertificateData>(campaign.campaignGrade,
                                                                   campaign.gradeTitle, campaign.eventTitle)),
      "TMDCertificate");
}

Routine ShowDismissable(const ScopePtr& scope, const std::string& flavor) {
  co_yield Display(scope,
                   std::make_shared<FlavoredDismissablePrompt>(std::shared_ptr<DataComposition>(), flavor));
}

}  // namespace

// The wrapper gets the way back to the landing as its fallback, so a flow need not handle a
// refused save itself. Flows started through StartFlow come this way too.
void RunFlow(std::shared_ptr<Command> flow) {
  CommandUtil::Execute(
      companions::WithRefusedSavesLogged(std::move(flow), [] { Screen().GotoGameLanding(); }));
}

// Winning outranks any total: a winner with 35 comes before losers with 50 and 40.
std::vector<PlayerScore> RankedRows(std::vector<PlayerScore> rows) {
  std::ranges::stable_sort(rows, [](const PlayerScore& left, const PlayerScore& right) {
    if (left.winner != right.winner) return left.winner;
    return left.totalScore > right.totalScore;
  });
  return rows;
}

std::vector<TMDGameModel> OrderedGames(std::vector<TMDGameModel> games) {
  std::ranges::stable_sort(games, [](const TMDGameModel& left, const TMDGameModel& right) {
    if (left.campaignID != right.campaignID) return left.campaignID < right.campaignID;
    return left.chapter < right.chapter;
  });
  return games;
}

std::vector<PlayerLogEntry> PlayerLogEntries(const std::vector<TMDPlayerModel>& players) {
  std::vector<PlayerLogEntry> entries;
  for (const TMDPlayerModel& player : players) {
    PlayerLogEntry entry{.name = player.playerName};
    bool scored = false;
    for (const PlayerScore* row : player.OwnRows()) {
      // The first row sets the top score even when it is negative: totals of -8 and -5 give -5,
      // where starting from 0 would give 0. A player without rows keeps 0.
      entry.topScore = scored ? std::max(entry.topScore, row->totalScore) : row->totalScore;
      scored = true;
      if (row->winner) ++entry.victories;
    }
    entries.push_back(entry);
  }
  std::ranges::stable_sort(entries, std::greater(), &PlayerLogEntry::topScore);
  return entries;
}

Routine TMDSaveSelectFlow::execute() {
  TMDCampaignDataController& campaign = Campaign();
  const std::vector<std::string> names = campaign.GetSaveFileNames();
  Compositions entries;
  for (const std::string& name : names) {
    // Loading goes through the shared campaign, so the loop replaces what it held before. The
    // chosen campaign is therefore loaded again below, whichever file was read last.
    campaign.LoadSavedCampaign(name);
    // An unreadable file is listed as unfinished, and reported when it is chosen.
    const bool complete = campaign.Model() && !campaign.Model()->campaignGrade.empty();
    entries.push_back(DataComposition::Create(std::make_shared<BasicName>(name),
                                              std::make_shared<TMDCampaignCompleteData>(complete)));
  }
  std::ranges::stable_partition(entries, [](const std::shared_ptr<DataComposition>& entry) {
    return !entry->GetOne<TMDCampaignCompleteData>()->Complete;
  });

  const auto prompt = std::make_shared<TMDSaveSelectPrompt>(entries);
  co_yield Display(Screen().MenusScope(), prompt);
  if (!prompt->Resolved() || !prompt->Result()) {
    Screen().GotoGameLanding();
    co_return;
  }
  const std::string& name = *prompt->Result();
  if (Contains(names, name)) {
    campaign.LoadSavedCampaign(name);
    if (!campaign.CanResume()) {
      Log::Warning("The campaign \"" + name + "\" could not be read, and was left as it is.");
      co_yield Display(Screen().CurtainScope(), MakeErrorPrompt("TMD.error.prompt.unreadable.header",
                                                                "TMD.error.prompt.unreadable.body"));
      StartFlow<TMDSaveSelectFlow>();
      co_return;
    }
    campaign.PrepareResumeGameInProgress();
  } else {
    campaign.StartNewCampaign(name);
    // Saved at once, so the new campaign is stored even if the player goes back from the next
    // screen.
    campaign.PersistGameInProgress();
  }
  StartFlow<TMDCampaignReadyFlow>();
}

Routine TMDCampaignReadyFlow::execute() {
  TMDCampaignDataController& campaign = Campaign();
  TMDScreenController& screen = Screen();
  // A finished or restarted chapter arrives here with its background still up, so it comes down
  // before the ready screen shows.
  co_yield StepThrough(screen.DespawnChapterBackground());
  const bool graded = !campaign.campaignGrade.empty();
  const auto data = DataComposition::Create(
      std::make_shared<BasicName>(campaign.CurrentSaveFileName()),
      std::make_shared<BasicDescription>(
          L::LT(graded ? "TMD.campaignready.complete" : "TMD.campaignready.chapter", campaign.chapterNumber)),
      std::make_shared<TMDCampaignCompleteData>(graded));
  const auto prompt = std::make_shared<TMDCampaignReadyPrompt>(data);
  co_yield Display(screen.MenusScope(), prompt);
  switch (prompt->Result()) {
    case CampaignReadyResult::Back:
      StartFlow<TMDSaveSelectFlow>();
      break;
    case CampaignReadyResult::Resign:
      campaign.DeleteGameInProgressFromDisk();
      StartFlow<TMDSaveSelectFlow>();
      break;
    case CampaignReadyResult::Play:
      // Saved data for the chapter means that the player returns to something begun. A grade leads
      // to the certificate, a title without a grade to the end of the chapter, and neither to the
      // board. Without saved data the chapter starts from its opening pages.
      if (campaign.SavedDataExistsForChapter()) {
        if (graded) {
          StartFlow<TMDReviewCertificateFlow>();
        } else {
          // This path skips the opening pages, where the background is otherwise brought up, so it
          // is done here.
          co_yield StepThrough(screen.SpawnChapterBackground());
          if (campaign.earnedTitle.empty()) {
            StartFlow<TMDGameplayFlow>();
          } else {
            StartFlow<TMDChapterCompleteFlow>();
          }
        }
      } else if (campaign.chapterNumber == 1) {
        StartFlow<TMDPrologueFlow>();
      } else {
        StartFlow<TMDFlavorTextSetupFlow>();
      }
      break;
    default:
      Unexpected(prompt->Result());
  }
}

Routine TMDPrologueFlow::execute() {
  const auto prompt = Page("TMDPrologue");
  co_yield Display(Screen().MenusScope(), prompt);
  if (prompt->Result() == NavigableResult::Forward) {
    StartFlow<TMDSetupInstructionsFlow>();
  } else {
    StartFlow<TMDCampaignReadyFlow>();
  }
}

Routine TMDFlavorTextSetupFlow::execute() {
  co_yield StepThrough(Screen().SpawnChapterBackground());
  const TMDCampaignChapterDefinition& chapter = *Campaign().GetCurrentChapterData();
  const auto prompt =
      Page("TMDFlavorText", ChapterPage(chapter.chapterFlavorKey, chapter.chapterFlavorImageName));
  co_yield Display(Screen().MenusScope(), prompt);
  if (prompt->Result() == NavigableResult::Forward) {
    StartFlow<TMDGameTextSetupFlow>();
  } else if (Campaign().chapterNumber == 1) {
    // Back retraces the way in: chapter 1 came through the app instructions, later chapters
    // straight from the ready screen.
    StartFlow<TMDAppInstructionsFlow>();
  } else {
    StartFlow<TMDCampaignReadyFlow>();
  }
}

Routine TMDGameTextSetupFlow::execute() {
  const TMDCampaignChapterDefinition& chapter = *Campaign().GetCurrentChapterData();
  const auto prompt =
      Page("TMDGameText", ChapterPage(chapter.chapterRulesKey, chapter.chapterRulesImageName));
  co_yield Display(Screen().MenusScope(), prompt);
  if (prompt->Result() == NavigableResult::Forward) {
    StartFlow<TMDGameplayFlow>();
  } else {
    StartFlow<TMDFlavorTextSetupFlow>();
  }
}

Routine TMDGameplayFlow::execute() {
  TMDCampaignDataController& campaign = Campaign();
  Flavors tags;
  if (campaign.chapterNumber == 4) tags.emplace_back("TMDWranglingCompetition");
  if (campaign.chapterNumber == 6) tags.emplace_back("TMDTileReminder");
  const auto prompt = std::make_shared<TMDGameplayPrompt>(tags);
  co_yield Display(Screen().MenusScope(), prompt);
  // Saved before the answer is looked at, so each branch starts from stored progress. SaveAndQuit
  // relies on this, as its branch has no save of its own.
  campaign.PersistGameInProgress();
  switch (prompt->Result()) {
    case GameplayResult::Score:
      StartFlow<TMDCampaignScoreEntryFlow>();
      break;
    case GameplayResult::Restart:
      // The reset needs a second save, or the progress stored just above would come back at the
      // next load.
      campaign.ResetCurrentProgress();
      campaign.PersistGameInProgress();
      StartFlow<TMDCampaignReadyFlow>();
      break;
    case GameplayResult::SaveAndQuit:
      Screen().GotoGameLanding();
      break;
    default:
      Unexpected(prompt->Result());
  }
}

Routine TMDCampaignScoreEntryFlow::execute() {
  TMDCampaignDataController& campaign = Campaign();
  TMDScoreDataController& scores = Scores();
  scores.StartNewCampaignGame(campaign.CurrentSaveFileName());
  // A sheet that the app left halfway goes on from what it had taken.
  if (campaign.scoreInProgress) scores.PlayerScores().front() = *campaign.scoreInProgress;
  co_yield Display(Screen().MenusScope(), std::make_shared<TMDScoreEntryPrompt>(true));
  // The total is set before the title is worked out, because the scoring method is handed the
  // whole campaign for that. A sheet without rows counts as 0.
  campaign.totalScore = scores.PlayerScores().empty() ? 0 : scores.PlayerScores().front().totalScore;
  campaign.earnedTitle = TitleName(campaign.GetCurrentChapterData()->scoringMethod.GetTitle(campaign));
  // The row stays in the campaign file beside the title until the log holds the game, which the chapter's
  // completion files when it finds the row still there.
  if (!scores.PlayerScores().empty()) campaign.scoreInProgress = scores.PlayerScores().front();
  campaign.PersistGameInProgress();
  scores.AddCampaignGame(campaign.campaignID, campaign.chapterNumber);
  scores.PersistGameInProgress();
  // The row is cleared last. Clearing it before the log is saved would lose the game if the app
  // stopped between the two saves; this order at worst leaves a row that the next flow compares
  // with the log.
  campaign.scoreInProgress.reset();
  campaign.PersistGameInProgress();
  StartFlow<TMDChapterCompleteFlow>();
}

Routine TMDChapterCompleteFlow::execute() {
  TMDCampaignDataController& campaign = Campaign();
  // A chapter scored with its row still kept: the app stopped before the log was written, and the game would
  // be missing from it, or after, and the game is already there.
  if (campaign.scoreInProgress && !campaign.earnedTitle.empty()) {
    TMDScoreDataController& scores = Scores();
    // The comparison keeps a game from being filed twice. If the log already ends with this
    // campaign, chapter and row, just the leftover row is cleared.
    if (!scores.EndsWithCampaignGame(campaign.campaignID, campaign.chapterNumber,
                                     *campaign.scoreInProgress)) {
      scores.StartNewCampaignGame(campaign.CurrentSaveFileName());
      scores.PlayerScores().front() = *campaign.scoreInProgress;
      scores.AddCampaignGame(campaign.campaignID, campaign.chapterNumber);
      scores.PersistGameInProgress();
    }
    campaign.scoreInProgress.reset();
    campaign.PersistGameInProgress();
  }
  const std::vector<const ScoringDefinition*> screens =
      campaign.GetCurrentChapterData()->ValidScoringScreens(campaign);
  if (screens.empty()) {
    // The landing takes over, so that nobody is left without a screen.
    Log::Error("No valid scoring definition found!");
    Screen().GotoGameLanding();
    co_return;
  }
  const ScoringDefinition& scoring = *screens.front();
  const auto data =
      DataComposition::Create(std::make_shared<BasicName>(L::LT("TMD.chaptercomplete.earnedtitle")),
                              std::make_shared<TMDSubheaderData>(L::LT("TMD.title." + campaign.earnedTitle)),
                              std::make_shared<BasicDescription>(L::LT(scoring.scoringTextKey)),
                              std::make_shared<BasicImage>(scoring.scoringImageName));
  const auto prompt = std::make_shared<TMDChapterCompletePrompt>(data);
  co_yield Display(Screen().MenusScope(), prompt);
  // Chapter numbers start at 1, so in a campaign of five chapters the fifth is the last.
  const bool lastChapter = campaign.chapterNumber == std::ssize(campaign.campaignDefinition.chapters);
  switch (prompt->Result()) {
    case ChapterCompleteResult::Continue:
      // The finished chapter's progress is dropped and the number raised before the one save, so
      // the disk holds no state in between.
      campaign.ResetCurrentProgress();
      ++campaign.chapterNumber;
      campaign.PersistGameInProgress();
      StartFlow<TMDCampaignReadyFlow>();
      break;
    case ChapterCompleteResult::Restart:
      campaign.ResetCurrentProgress();
      campaign.PersistGameInProgress();
      StartFlow<TMDCampaignReadyFlow>();
      break;
    case ChapterCompleteResult::Menu:
      // On the last chapter the number stays and the progress is kept for the certificate. On the
      // others this branch does the same as Continue but stops at the landing, so the next chapter
      // is waiting when the campaign is resumed.
      if (lastChapter) {
        StartFlow<TMDCertificateFlow>();
      } else {
        campaign.ResetCurrentProgress();
        ++campaign.chapterNumber;
        campaign.PersistGameInProgress();
        Screen().GotoGameLanding();
      }
      break;
    default:
      Unexpected(prompt->Result());
  }
}

Routine TMDCertificateFlow::execute() {
  TMDCampaignDataController& campaign = Campaign();
  co_yield StepThrough(Screen().DespawnChapterBackground());
  // Grade and titles are settled once. The titles are drawn at random, so they are saved before
  // they are shown, and coming back from the epilogue finds the grade and shows the same
  // certificate. If no grade could be worked out the field stays empty, and the next visit goes
  // through this again.
  if (campaign.campaignGrade.empty()) {
    const std::optional<std::string> grade = campaign.CalculateCampaignGrade();
    campaign.campaignGrade = grade.value_or("");
    campaign.gradeTitle = grade ? campaign.GetRandomTitleForGrade(*grade) : "";
    campaign.eventTitle = campaign.GetRandomEventTitle();
    campaign.PersistGameInProgress();
  }
  co_yield Display(Screen().MenusScope(), Certificate());
  StartFlow<TMDEpilogueFlow>();
}

Routine TMDReviewCertificateFlow::execute() {
  co_yield Display(Screen().MenusScope(), Certificate());
  StartFlow<TMDCampaignReadyFlow>();
}

Routine TMDEpilogueFlow::execute() {
  const auto prompt = Page("TMDEpilogue");
  co_yield Display(Screen().MenusScope(), prompt);
  if (prompt->Result() == NavigableResult::Forward) {
    StartFlow<TMDCampaignCompleteFlow>();
  } else {
    StartFlow<TMDCertificateFlow>();
  }
}

Routine TMDCampaignCompleteFlow::execute() {
  const auto prompt = Page("TMDCampaignComplete");
  co_yield Display(Screen().MenusScope(), prompt);
  if (prompt->Result() == NavigableResult::Forward) {
    Screen().GotoGameLanding();
  } else {
    StartFlow<TMDEpilogueFlow>();
  }
}

Routine TMDChapterScoringFlow::execute() {
  const TMDCampaignChapterDefinition& chapter = *Campaign().GetCurrentChapterData();
  co_yield Display(Screen().CurtainScope(),
                   std::make_shared<FlavoredDismissablePrompt>(
                       DataComposition::Create(
                           std::make_shared<TMDChapterScoringData>(chapter.scoringMethod.TitleChart())),
                       "TMDChapterScoring"));
  StartFlow<TMDMenuFlow>();
}

Routine TMDMenuFlow::execute() {
  const auto prompt = std::make_shared<TMDMenuPrompt>();
  co_yield Display(Screen().CurtainScope(), prompt);
  if (!prompt->Resolved()) co_return;
  // Kept before the branches run, so the holder finds the answer even when a branch throws. It
  // stays empty if the menu closes unanswered.
  Result = prompt->Result();
  switch (prompt->Result()) {
    case MenuResult::Instructions:
      StartFlow<TMDInstructionsFlow>();
      break;
    case MenuResult::ChapterScoring:
      StartFlow<TMDChapterScoringFlow>();
      break;
    case MenuResult::Restart:
    case MenuResult::SaveAndQuit:
      if (!Screen().board) throw runtime::InvalidOperationException("There is no board to leave.");
      // Restart and SaveAndQuit are not carried out here. The answer goes to the board unchanged,
      // as a plain number, so the menu's values must mean the same to the board's reader. The
      // gameplay flow has the branches that save and reset.
      Screen().board->Resolve(prompt->Result());
      break;
    case MenuResult::Close:
      break;
    default:
      Unexpected(prompt->Result());
  }
}

// Works as a hub: the pages it starts come back to it, and Close leads to the menu it was opened
// from.
Routine TMDInstructionsFlow::execute() {
  const auto prompt = std::make_shared<TMDInstructionsPrompt>();
  co_yield Display(Screen().CurtainScope(), prompt);
  switch (prompt->Result()) {
    case InstructionsResult::SetupInstructions:
      StartFlow<TMDMenuSetupInstructionsFlow>();
      break;
    case InstructionsResult::AppInstructions:
      StartFlow<TMDMenuAppInstructionsFlow>();
      break;
    case InstructionsResult::MillbrookInstructions:
      StartFlow<TMDMenuMillbrookInstructionsFlow>();
      break;
    case InstructionsResult::HillBanditInstructions:
      StartFlow<TMDMenuBanditInstructionsFlow>();
      break;
    case InstructionsResult::Close:
      StartFlow<TMDMenuFlow>();
      break;
    default:
      Unexpected(prompt->Result());
  }
}

Routine TMDMenuSetupInstructionsFlow::execute() {
  // The opening of chapter 1 shows a page with the same flavor, but that one leads forwards and
  // back, while this one just closes.
  co_yield StepThrough(ShowDismissable(Screen().CurtainScope(), "TMDSetupInstructions"));
  StartFlow<TMDInstructionsFlow>();
}

Routine TMDMenuAppInstructionsFlow::execute() {
  co_yield StepThrough(ShowDismissable(Screen().CurtainScope(), "TMDAppInstructions"));
  StartFlow<TMDInstructionsFlow>();
}

Routine TMDMenuMillbrookInstructionsFlow::execute() {
  co_yield StepThrough(ShowDismissable(Screen().CurtainScope(), "TMDMillbrookInstructions"));
  StartFlow<TMDInstructionsFlow>();
}

Routine TMDMenuBanditInstructionsFlow::execute() {
  co_yield StepThrough(ShowDismissable(Screen().CurtainScope(), "TMDBanditInstructions"));
  StartFlow<TMDInstructionsFlow>();
}

Routine TMDSetupInstructionsFlow::execute() {
  const auto prompt = Page("TMDSetupInstructions");
  co_yield Display(Screen().MenusScope(), prompt);
  if (prompt->Result() == NavigableResult::Forward) {
    StartFlow<TMDAppInstructionsFlow>();
  } else {
    StartFlow<TMDPrologueFlow>();
  }
}

Routine TMDAppInstructionsFlow::execute() {
  // Going back from the flavor text of chapter 1 arrives here with the background up.
  co_yield StepThrough(Screen().DespawnChapterBackground());
  const auto prompt = Page("TMDAppInstructions");
  co_yield Display(Screen().MenusScope(), prompt);
  if (prompt->Result() == NavigableResult::Forward) {
    StartFlow<TMDFlavorTextSetupFlow>();
  } else {
    StartFlow<TMDSetupInstructionsFlow>();
  }
}

Routine TMDStandaloneScoreEntryFlow::execute() {
  const auto prompt = std::make_shared<TMDScoreEntryPrompt>(false);
  co_yield Display(Screen().MenusScope(), prompt);
  // A forward answer ends the game. The rows stay in the score controller, where the next flow
  // picks them up.
  if (prompt->Result() == ScoreEntryResult::Forward) {
    StartFlow<TMDScoringCompleteFlow>();
    co_return;
  }
  // The rows become the stored game in progress, to be continued from the landing.
  TMDScoreDataController& scores = Scores();
  // Saving comes before the reset, which would otherwise leave no rows to store.
  scores.PersistGameInProgress();
  scores.ResetCurrentProgress();
  Screen().GotoGameLanding();
}

Routine TMDScoringCompleteFlow::execute() {
  TMDScoreDataController& scores = Scores();
  // The screen gets its own sorted copy, taken before the game is filed, so it does not depend on
  // what filing does with the rows.
  std::vector<PlayerScore> ranked = RankedRows(scores.PlayerScores());
  scores.AddStandaloneGame();
  // Saved before the results show, so leaving the app on that screen does not lose the game.
  scores.PersistGameInProgress();
  co_yield Display(Screen().MenusScope(), std::make_shared<TMDScoringCompletePrompt>(std::move(ranked)));
  Screen().GotoGameLanding();
}

Routine TMDAcesCalculatorFlow::execute() {
  // A scratch row for the calculator. It lives in the coroutine while the screen is up, and this
  // flow files it in no log.
  PlayerScore row;
  co_yield Display(Screen().MenusScope(),
                   std::make_shared<TMDScoringCategoryPrompt>(
                       row, false, false, true, nullptr, Flavors{CategoryName(TMDScoringCategories::Aces)}));
  Screen().GotoGameLanding();
}

Routine TMDPlayerLogsFlow::execute() {
  Compositions entries;
  for (const PlayerLogEntry& entry : PlayerLogEntries(Scores().GetAllPlayers())) {
    entries.push_back(
        DataComposition::Create(std::make_shared<BasicName>(entry.name),
                                std::make_shared<TMDPlayerLogData>(entry.topScore, entry.victories)));
  }
  const auto prompt = std::make_shared<TMDPlayerLogsPrompt>(entries);
  co_yield Display(Screen().MenusScope(), prompt);
  // The result is the list of games to show next; without one the player has left the logs.
  if (prompt->Resolved() && prompt->Result()) {
    StartFlow<TMDCompletedGamesFlow>(*prompt->Result());
  } else {
    Screen().GotoGameLanding();
  }
}

Routine TMDCompletedGamesFlow::execute() {
  co_yield Display(Screen().MenusScope(), std::make_shared<TMDCompletedGamesPrompt>(OrderedGames(games)));
  StartFlow<TMDPlayerLogsFlow>();
}

}  // namespace tamarind
