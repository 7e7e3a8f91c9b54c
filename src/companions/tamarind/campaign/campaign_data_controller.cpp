/*
 * Keeps the progress of a campaign and turns it into a saved model and back. The fields that the
 * board changes are the working copy of one chapter, and the model holds what was last saved or
 * loaded. Saving folds the working copy into the model and writes that as JSON; resuming copies
 * the model's last chapter out again. The grade and titles are worked out from the model's
 * chapters, so they do not see progress that has not been folded in yet.
 */
#include "companions/tamarind/campaign/campaign_data_controller.h"

#include <algorithm>
#include <numeric>

#include "companions/tamarind/game/tmd_data_controller.h"
#include "companions/tamarind/scores/score_data_controller.h"
#include "engine/files/hfi_file_io.h"
#include "engine/files/paths.h"
#include "foundation/util/list_util.h"
#include "runtime/json/json.h"

namespace tamarind {

using Utils::ListUtil::AtRandom, Utils::ListUtil::Contains, Utils::ListUtil::RemoveFirst;

namespace Directory = hfi::core::fileio::HFIFileIO::Directory;
using runtime::JsonDialect, runtime::JsonLayout, runtime::MemberList;

// These names are the keys in the save file. Changing one would leave the values in existing files
// unread.
void TMDCampaignChapterModel::Describe(MemberList& members) {
  members.Add("chapterNumber", chapterNumber)
      .Add("currentRound", currentRound)
      .Add("completedEvents", completedEvents)
      .Add("eventChoices", eventChoices)
      .Add("drawnBanditCards", drawnBanditCards)
      .Add("bandits", bandits)
      .Add("bullets", bullets)
      .Add("cows", cows)
      .Add("wranglingCompetitionYear", wranglingCompetitionYear)
      .Add("playerWrangleTotal", playerWrangleTotal)
      .Add("millbrookWrangleTotal", millbrookWrangleTotal)
      .Add("earnedTitle", earnedTitle)
      .Add("scoreInProgress", scoreInProgress);
}

void TMDCampaignModel::Describe(MemberList& members) {
  members.Add("playerName", playerName)
      .Add("campaignID", campaignID)
      .Add("chapters", chapters)
      .Add("campaignGrade", campaignGrade)
      .Add("gradeTitle", gradeTitle)
      .Add("eventTitle", eventTitle);
}

void TMDCampaignDataController::Start() {
  // A path or campaign that was set beforehand is kept; the defaults fill in what is empty.
  if (baseSavePath.empty()) baseSavePath = Paths::AppDataPath("savedgames/tamarind/");
  companions::MakeSaveFolder(baseSavePath, this);
  if (campaignDefinition.chapters.empty()) campaignDefinition = LoadCampaign();
  // No campaign is loaded until one is chosen, so the framework's loading has nothing to read.
  compMan = CompanionsManager::Instance();
}

std::vector<std::string> TMDCampaignDataController::GetSaveFileNames() const {
  std::vector<std::string> names;
  // A folder that could not be made holds no campaign.
  if (!Directory::Exists(baseSavePath)) return names;
  for (const std::string& path : companions::ListedSaveFiles(baseSavePath))
    names.push_back(companions::ListedSaveName(path));
  return names;
}

void TMDCampaignDataController::StartNewCampaign(const std::string& fileName) {
  // Without a model the first save makes a fresh one, so no chapter of the former campaign is
  // carried over.
  model.reset();
  modelFileName = fileName;
  modelPath = baseSavePath + fileName;
  campaignID = runtime::Guid::NewGuid();
  campaignGrade.clear();
  gradeTitle.clear();
  eventTitle.clear();
  // The file name doubles as the text key of the player's name.
  playerName = L::LT(fileName);
  chapterNumber = 1;
  ResetCurrentProgress();
  TMDScoreDataController& scores = Scores();
  scores.AddPlayer(fileName);
  // The scores are written at once, while the campaign itself is only set up in memory here.
  scores.PersistGameInProgress();
}

void TMDCampaignDataController::LoadSavedCampaign(const std::string& fileName) {
  modelFileName = fileName;
  modelPath = baseSavePath + fileName;
  LoadGameInProgress();
}

bool TMDCampaignDataController::CanResume() const {
  if (!model || model->chapters.empty()) return false;
  // A hand-made entry could hold a round that never ends, or a town that no board can show.
  constexpr int kMostInTown = 1000;
  // The last entry is the chapter last saved, because `modelToJson` puts the current one at the
  // end. It is also the one that `prepareResumeGameInProgress` takes.
  const TMDCampaignChapterModel& last = model->chapters.back();
  const auto counts = {last.bandits, last.bullets, last.cows, last.playerWrangleTotal,
                       last.millbrookWrangleTotal};
  // The chapter must exist in the definition, the round must lie in range, and no count may be
  // negative or above the limit. A round of 9 or a count of -1 is refused, while a total of 1000
  // still passes.
  return GetChapterData(last.chapterNumber) != nullptr && last.currentRound >= 1 &&
         last.currentRound <= kLastRound &&
         std::ranges::all_of(counts, [](int count) { return count >= 0 && count <= kMostInTown; });
}

bool TMDCampaignDataController::SavedDataExistsForChapter() const {
  if (!model) return false;
  const auto entry =
      std::ranges::find(model->chapters, chapterNumber, &TMDCampaignChapterModel::chapterNumber);
  if (entry == model->chapters.end()) return false;
  // The board saves as soon as it opens, so an entry alone proves nothing. It counts from round 2
  // on, or once an event or choice is recorded.
  return entry->currentRound > 1 || !entry->completedEvents.empty() || !entry->eventChoices.empty();
}

const TMDCampaignChapterDefinition* TMDCampaignDataController::GetChapterData(int chapter) const {
  // Chapters are numbered from 1 and stored from 0: chapter 1 is entry 0, and 0 or a number past
  // the end gives null.
  if (chapter < 1 || chapter > std::ssize(campaignDefinition.chapters)) return nullptr;
  return &campaignDefinition.chapters[static_cast<std::size_t>(chapter - 1)];
}

// Puts a chapter back to its start, with one bandit in town. The chapter number and the campaign's
// own names and grade are left alone.
void TMDCampaignDataController::ResetCurrentProgress() {
  totalScore = millbrookWrangleTotal = wranglingCompetitionYear = playerWrangleTotal = bullets = cows = 0;
  currentRound = 1;
  bandits = 1;
  earnedTitle.clear();
  scoreInProgress.reset();
  completedEvents.clear();
  queuedEvents.clear();
  eventChoices.clear();
  drawnBanditCards.clear();
}

void TMDCampaignDataController::DequeueEvent(const std::string& eventID) {
  RemoveFirst(queuedEvents, eventID);
}

bool TMDCampaignDataController::IsCompleted(std::string_view eventID) const {
  return Contains(completedEvents, eventID);
}

int TMDCampaignDataController::YearOf(int round) {
  // Indexed by round, with entry 0 as filler: rounds 4 and 5 are year 2. It must agree with the
  // board's list of rounds that end a year.
  static constexpr int kYears[] = {0, 1, 1, 1, 2, 2, 3, 3, 4};
  return round >= 1 && round <= kLastRound ? kYears[round] : 0;
}

std::optional<std::string> TMDCampaignDataController::CalculateCampaignGrade() const {
  if (!model || model->chapters.empty()) return std::nullopt;
  int sum = 0;
  for (const TMDCampaignChapterModel& chapter : model->chapters) {
    const std::optional<Titles> title = ParseTitle(chapter.earnedTitle);
    // A chapter without a known title adds no points but still counts in the average: 4 points and
    // one untitled chapter make 2.0.
    if (!title) continue;
    const auto row = std::ranges::find(campaignDefinition.titleChart, *title, &TitlePoints::title);
    if (row != campaignDefinition.titleChart.end()) sum += row->points;
  }
  const double average = static_cast<double>(sum) / static_cast<double>(model->chapters.size());
  for (const GradePoints& row : campaignDefinition.gradeChart) {
    // The lower bound belongs to the band and the upper does not, so with bands from 1 to 2 and
    // from 2 to 3, an average of 2.0 falls in the second. An average outside all bands gives no
    // grade.
    if (row.minPoints <= average && average < row.maxPoints) return row.grade;
  }
  return std::nullopt;
}

std::string TMDCampaignDataController::GetRandomTitleForGrade(const std::string& grade) const {
  const auto row = std::ranges::find(campaignDefinition.gradeTitleChart, grade, &GradeTitles::grade);
  if (row == campaignDefinition.gradeTitleChart.end() || row->titles.empty()) return {};
  return AtRandom(row->titles);
}

std::string TMDCampaignDataController::GetRandomEventTitle() const {
  std::vector<std::string> titles;
  if (model) {
    for (const TMDCampaignChapterModel& chapter : model->chapters) {
      for (const std::string& id : chapter.completedEvents) {
        const auto row = std::ranges::find(campaignDefinition.eventTitleChart, id, &EventTitles::eventID);
        // A title is listed once per chapter that completed its event, so repeats stay in the list
        // that is drawn from.
        if (row != campaignDefinition.eventTitleChart.end() && !row->title.empty())
          titles.push_back(row->title);
      }
    }
  }
  if (titles.empty()) return {};
  return AtRandom(titles);
}

void TMDCampaignDataController::prepareResumeGameInProgress() {
  if (!model) return;
  playerName = model->playerName;
  campaignID = model->campaignID;
  campaignGrade = model->campaignGrade;
  gradeTitle = model->gradeTitle;
  eventTitle = model->eventTitle;
  // A campaign without chapters still gives its names and grade, and the progress fields keep what
  // they held.
  if (!model->chapters.empty()) {
    const TMDCampaignChapterModel& last = model->chapters.back();
    chapterNumber = last.chapterNumber;
    currentRound = last.currentRound;
    bandits = last.bandits;
    bullets = last.bullets;
    cows = last.cows;
    wranglingCompetitionYear = last.wranglingCompetitionYear;
    playerWrangleTotal = last.playerWrangleTotal;
    millbrookWrangleTotal = last.millbrookWrangleTotal;
    earnedTitle = last.earnedTitle;
    scoreInProgress = last.scoreInProgress;
    completedEvents = last.completedEvents;
    eventChoices = last.eventChoices;
    drawnBanditCards = last.drawnBanditCards;
  }
  // No prompt is open after a load. An event left in the queue would be turned away by the board
  // and not shown.
  queuedEvents.clear();
}

std::string TMDCampaignDataController::modelToJson() {
  TMDCampaignModel& saved = model ? *model : model.emplace();
  saved.playerName = playerName;
  saved.campaignID = campaignID;
  saved.campaignGrade = campaignGrade;
  saved.gradeTitle = gradeTitle;
  saved.eventTitle = eventTitle;
  // Replaces the chapter's former entry and moves it to the end, which marks it as the one to
  // resume. Saving chapter 2 of 1, 2, 3 leaves the order 1, 3, 2.
  std::erase_if(saved.chapters, [this](const TMDCampaignChapterModel& entry) {
    return entry.chapterNumber == chapterNumber;
  });
  saved.chapters.push_back({.chapterNumber = chapterNumber,
                            .currentRound = currentRound,
                            .completedEvents = completedEvents,
                            .eventChoices = eventChoices,
                            .drawnBanditCards = drawnBanditCards,
                            .bandits = bandits,
                            .bullets = bullets,
                            .cows = cows,
                            .wranglingCompetitionYear = wranglingCompetitionYear,
                            .playerWrangleTotal = playerWrangleTotal,
                            .millbrookWrangleTotal = millbrookWrangleTotal,
                            .earnedTitle = earnedTitle,
                            .scoreInProgress = scoreInProgress});
  return runtime::WriteJson(saved, JsonDialect::Wire, JsonLayout::Pretty);
}

void TMDCampaignDataController::jsonToModel(const std::optional<std::string>& json) {
  // Cleared first, so neither missing text nor a read that throws leaves the former campaign in
  // place.
  model.reset();
  if (!json) return;
  model = runtime::ReadJson<TMDCampaignModel>(*json, JsonDialect::Wire);
}

}  // namespace tamarind
