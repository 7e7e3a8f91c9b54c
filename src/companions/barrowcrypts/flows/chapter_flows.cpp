/*
 * Takes a chapter through its set-up cards, the board and its scoring, and then on to the next
 * chapter. The board's result sets playerStatus, which the logged game records, before scoring
 * starts. Scoring copies the entry into the campaign, grades it, logs the game and only then
 * resets the chapter's progress, so whatever reads that progress must run before the reset. The
 * saves between these stages decide where an interrupted chapter resumes.
 */
#include "companions/barrowcrypts/flows/chapter_flows.h"

#include <algorithm>

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/campaign/score_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/barrowcrypts/crypts_prompt.h"
#include "companions/barrowcrypts/crypts_screen_controller.h"
#include "companions/barrowcrypts/prompts/records.h"
#include "companions/barrowcrypts/prompts/score_prompts.h"

namespace crypts {
namespace {

constexpr int kStepCount = 8;
// The position here is the step number that StepNumber and runStep test, so reordering the entries
// means changing their cases too.
constexpr std::array<const char*, kStepCount> kStepFlavors{
    "PrologueCrypts",       "MapSetupCrypts", "TileDeckSetupCrypts", "BarrowAreaSetupCrypts",
    "RageTrackSetupCrypts", "SetAsideCrypts", "ChapterStartCrypts",  "InstructionsCrypts"};

constexpr const char* kNoScoring = "No valid scoring definition found!";

/// Takes the score entry into the campaign, and gives the chapter's game as the score log keeps it.
CryptsGameModel TakeScore(CryptsCampaignDataController& data, const ScoreData& score) {
  // One flag for each entry of kScoringArtifacts, in that list's order. With a list of a, b, c and
  // only b stolen, the flags are 0, 1, 0. An id outside the list still joins the campaign's
  // artifacts but sets no flag.
  std::vector<int> flags(kScoringArtifacts.size(), 0);
  for (const std::string& id : score.artifactsStolen.value_or(std::vector<std::string>{})) {
    data.AddStolenArtifact(id);
    if (const auto flag = std::ranges::find(kScoringArtifacts, id); flag != kScoringArtifacts.end()) {
      flags[static_cast<std::size_t>(flag - kScoringArtifacts.begin())] = 1;
    }
  }
  // An objective missing from the entry leaves the campaign's value as it was, and the game built
  // below copies that value.
  for (const auto& [objective, value] : score.bonusObjectives.value_or(std::map<BonusObjective, int>{})) {
    switch (objective) {
      case BonusObjective::SecretTomes:
        data.secretTomes = value;
        break;
      case BonusObjective::Gems:
        data.gems = value;
        break;
      case BonusObjective::HealthRemaining:
        data.healthRemaining = value;
        break;
      default:
        throw OutOfRangeException("The score entry gave an unknown objective.");
    }
  }
  data.totalScore = score.totalScore;
  // Reads the score back from the campaign, so the values above must be set first. A rescue is
  // logged with both victorious and died false; only status tells it apart.
  return {.gameID = data.gameID,
          .chapter = data.chapterNumber,
          .playerScore = data.totalScore,
          .victorious = data.playerStatus == PlayerStatus::Escaped,
          .died = data.playerStatus == PlayerStatus::Died,
          .gems = data.gems,
          .tomes = data.secretTomes,
          .health = data.healthRemaining,
          .artifacts = std::move(flags),
          .status = crypts::ToString(data.playerStatus),
          .meepleColor = data.playerColor};
}

}  // namespace

// Gives the first valid scoring screen, or null when the chapter has no definition or no valid
// screen. The answer depends on the live campaign, so ask after playerStatus is set and before the
// progress is reset.
const ScoringDefinition* CurrentScoringScreen(const CryptsCampaignDataController& data) {
  const CryptsCampaignChapterDefinition* chapter = data.GetCurrentChapterData();
  if (!chapter) return nullptr;
  const auto valid = chapter->ValidScoringScreens(data);
  return valid.empty() ? nullptr : valid.front();
}

// Gives the number that show passes as the prompt's chapter number, or none to skip the step. It
// ends up in a "Chapter5" style lookup tag, so it picks a card and need not equal the real
// chapter.
std::optional<int> CryptsChapterStartFlow::StepNumber(int step, int chapter, int difficulty) {
  switch (step) {
    case 1:
      // Chapter 3 uses map cards 3 and 4, so later chapters shift by one: chapter 4 gives 5.
      return chapter <= 3 ? chapter : chapter + 1;
    case 2:
      if (chapter == 3) return std::nullopt;
      // Each chapter starts three above the one before, which keeps difficulties 0 to 2 apart:
      // chapter 2 gives 4, 5 and 6.
      return difficulty + 3 * chapter - 2;
    case 3:
      // Chapters 3 and 6 have cards of their own and the rest share a set. For difficulties 0 to
      // 2, the shared cards are 1 to 3, chapter 3 gives 4 to 6 and chapter 6 gives 7 to 9.
      return difficulty + 1 + (chapter == 3 || chapter == 6 ? chapter : 0);
    case 7:
      if (chapter != 1) return std::nullopt;
      return 1;
    default:
      return chapter;
  }
}

Routine CryptsChapterStartFlow::execute() {
  data = CampaignData();
  chapterNumber = data->chapterNumber;
  int index = 0;
  int direction = 1;
  while (index >= 0 && index < kStepCount) {
    co_yield runStep(index, direction);
    // Remembered for steps that are skipped. In chapter 3, which has no step 2, going on from step
    // 1 reaches step 3, and going back from step 3 reaches step 1. Without it, a skipped step
    // could not be passed backwards.
    direction = lastResult < 0 ? -1 : 1;
    index += lastResult;
  }
  if (index < 0) {
    RunFlow(Make<CryptsCampaignReadyFlow>());
  } else {
    RunFlow(Make<CryptsGameplayFlow>());
  }
}

Routine CryptsChapterStartFlow::runStep(int step, int direction) {
  const std::optional<int> number = StepNumber(step, chapterNumber, data->difficulty);
  if (!number) {
    // A skipped step passes the wizard on in the way that it was going.
    lastResult = direction;
    co_return;
  }
  co_yield show(kStepFlavors[static_cast<std::size_t>(step)], *number);
  // Chapter 3 has a second map card, shown unless the first was answered with back. Its answer
  // replaces the first one in lastResult and so moves the wizard.
  if (step == 1 && chapterNumber == 3 && lastResult != -1) {
    co_yield show(kStepFlavors[1], 4);
  }
}

Routine CryptsChapterStartFlow::show(const char* flavor, int number) {
  const auto prompt = std::make_shared<CryptsIntPrompt>(number, scopes.popup, Flavors{flavor});
  co_yield Display(scopes.menus, prompt);
  lastResult = prompt->Result();
}

Routine CryptsGameplayFlow::execute() {
  CryptsCampaignDataController& data = CampaignData();
  CryptsScreenController& screen = Screen();
  const auto board = std::make_shared<GameplayPrompt>();
  co_yield Display(screen.MenusScope(), board);
  // Saved whatever the answer, so SaveAndQuit needs no write of its own. The status set below is
  // not in this write: stopping during the score entry brings the player back to the board.
  data.PersistGameInProgress();

  switch (board->Result()) {
    case GameplayResult::SaveAndQuit:
      screen.GotoGameLanding(false, nullptr);
      break;
    case GameplayResult::Restart:
      data.ResetCurrentProgress();
      data.PersistGameInProgress();
      RunFlow(Make<CryptsCampaignReadyFlow>());
      break;
    case GameplayResult::Died: {
      data.playerStatus = PlayerStatus::Died;
      // A death in chapter 3 still goes on to scoring. In the other chapters it ends at the
      // bad-result screen, with no grade and no logged game.
      if (data.chapterNumber == 3) {
        const auto notice = std::make_shared<ConfirmPrompt>("confirm.game.over.title", "CRPT.SC_3_03.alert",
                                                            "ok", Flavors{kFlavor});
        co_yield Display(screen.PopupScope(), notice);
        RunFlow(Make<CryptsScoringFlow>());
        break;
      }
      const ScoringDefinition* scoring = CurrentScoringScreen(data);
      if (!scoring) {
        Log::Error(kNoScoring);
        screen.GotoGameLanding(false, nullptr);
        break;
      }
      const auto result = std::make_shared<BadResultPrompt>(*scoring);
      co_yield Display(screen.MenusScope(), result);
      // Reset and saved before the answer is looked at, so both the menu and a restart find the
      // chapter cleared.
      data.ResetCurrentProgress();
      data.PersistGameInProgress();
      if (result->Result() == BadResultResult::Menu) {
        screen.GotoGameLanding(false, nullptr);
      } else if (result->Result() == BadResultResult::Restart) {
        RunFlow(Make<CryptsCampaignReadyFlow>());
      } else {
        throw OutOfRangeException("The bad-result screen gave an unknown result.");
      }
      break;
    }
    case GameplayResult::Rescued:
      data.playerStatus = PlayerStatus::Rescued;
      RunFlow(Make<CryptsScoringFlow>());
      break;
    case GameplayResult::Escaped:
      data.playerStatus = PlayerStatus::Escaped;
      RunFlow(Make<CryptsScoringFlow>());
      break;
    default:
      throw OutOfRangeException("The board gave an unknown result.");
  }
}

Routine CryptsScoringFlow::execute() {
  CryptsScreenController& screen = Screen();
  CryptsCampaignDataController& data = CampaignData();
  CryptsScoreDataController& scores = Scores();

  // The grade is written first, with the entry kept beside it until the log holds the game. A chapter's end
  // that stops before the log is written comes back graded and logs the game then; one that stops after
  // finds the game already logged, rather than having it scored and logged a second time.
  if (!data.IsGraded()) {
    const auto entry = std::make_shared<ScoreEntryPrompt>();
    co_yield Display(screen.MenusScope(), entry);
    const ScoreData& score = entry->Result();
    const CryptsGameModel game = TakeScore(data, score);
    const CryptsCampaignChapterDefinition* chapter = data.GetCurrentChapterData();
    // The grade is worked out from the campaign, not from the entry, so TakeScore has to run
    // first. Without a chapter definition there is no grade.
    data.finalGrade = chapter ? chapter->ScoringMethod().CalculateGrade(data) : std::nullopt;
    data.scoreInProgress = KeptEntry(score);
    data.PersistGameInProgress();
    // The log keeps the name as it was typed, which the campaign's shown name may not be.
    scores.AddGame(data.modelFileName, game);
    scores.PersistGameInProgress();
    data.scoreInProgress.reset();
    data.PersistGameInProgress();
  } else if (data.scoreInProgress) {
    const CryptsCampaignChapterDefinition* chapter = data.GetCurrentChapterData();
    const ScoreData score =
        ReadKeptEntry(*data.scoreInProgress,
                      chapter ? chapter->ScoringMethod().BonusObjectives() : std::vector<BonusObjective>{});
    // Rebuilds the game from the kept entry by the same route as the first time, so that it can be
    // compared with the one the log may already hold.
    const CryptsGameModel game = TakeScore(data, score);
    if (!scores.EndsWith(data.modelFileName, game)) {
      scores.AddGame(data.modelFileName, game);
      scores.PersistGameInProgress();
    }
    data.scoreInProgress.reset();
    data.PersistGameInProgress();
  }

  // A chapter that comes back graded with no kept entry skips both branches above and shows its
  // completion screen again.
  const ScoringDefinition* scoring = CurrentScoringScreen(data);
  if (!scoring) {
    Log::Error(kNoScoring);
    screen.GotoGameLanding(false, nullptr);
    co_return;
  }
  const auto complete = std::make_shared<ChapterCompletePrompt>(data.finalGrade, *scoring);
  co_yield Display(screen.MenusScope(), complete);
  // This changes the campaign in memory only; the cases below write it or delete the file. Until
  // then the file still holds the graded chapter, so stopping on the completion screen returns to
  // it.
  data.ResetCurrentProgress();

  switch (complete->Result()) {
    case ChapterCompleteResult::Menu:
      if (data.chapterNumber == 6) {
        const auto end = std::make_shared<CampaignCompletePrompt>(data.CalculateCampaignGrade());
        co_yield Display(screen.MenusScope(), end);
        // Deleted only after the closing screen is done, so stopping on that screen leaves the
        // campaign file in place.
        data.DeleteGameInProgressFromDisk();
      } else {
        data.chapterNumber += 1;
        data.PersistGameInProgress();
      }
      screen.GotoGameLanding(false, nullptr);
      break;
    case ChapterCompleteResult::Continue:
      data.chapterNumber += 1;
      data.PersistGameInProgress();
      RunFlow(Make<CryptsCampaignReadyFlow>());
      break;
    case ChapterCompleteResult::Restart:
      // The chapter number stays, so the same chapter starts over, although the game just finished
      // remains in the score log.
      data.PersistGameInProgress();
      RunFlow(Make<CryptsCampaignReadyFlow>());
      break;
    default:
      throw OutOfRangeException("The chapter-complete screen gave an unknown result.");
  }
}

}  // namespace crypts
