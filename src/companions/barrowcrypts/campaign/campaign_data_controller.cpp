/*
 * Keeps the campaign in play as plain fields and carries them to and from its JSON file. Saving
 * copies the fields into the model and writes it; resuming parses the text into the model and
 * copies its last chapter back out. A chapter value that should outlast a restart therefore has to
 * appear in three places: the model's Describe, modelToJson and prepareResumeGameInProgress. Gems,
 * tomes, health, total score, stolen artifacts and the queue are in none of them and live in
 * memory only.
 */
#include "companions/barrowcrypts/campaign/campaign_data_controller.h"

#include <algorithm>
#include <cmath>

#include "companions/barrowcrypts/campaign/score_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/framework/companions_manager.h"
#include "engine/files/hfi_file_io.h"
#include "engine/files/paths.h"
#include "foundation/text/l.h"
#include "foundation/util/list_util.h"
#include "runtime/json/json.h"
#include "runtime/json/members.h"

namespace crypts {
namespace {

using Utils::ListUtil::Contains, Utils::ListUtil::RemoveFirst;

namespace IO = hfi::core::fileio::HFIFileIO;

}  // namespace

void CryptsScoreEntryModel::Describe(runtime::MemberList& members) {
  members.Add("artifactsStolen", artifactsStolen)
      .Add("bonusObjectives", bonusObjectives)
      .Add("totalScore", totalScore);
}

// The texts name the members in the file, so renaming one cuts off what existing saves hold under
// the old name.
void CryptsCampaignChapterModel::Describe(runtime::MemberList& members) {
  members.Add("chapterNumber", chapterNumber)
      .Add("currentRound", currentRound)
      .Add("completedEvents", completedEvents)
      .Add("eventChoices", eventChoices)
      .Add("displayedCollapses", displayedCollapses)
      .Add("portalUsedThisRound", portalUsedThisRound)
      .Add("playerStatus", playerStatus)
      .Add("finalGrade", finalGrade)
      .Add("scoreInProgress", scoreInProgress);
}

void CryptsCampaignModel::Describe(runtime::MemberList& members) {
  members.Add("playerName", playerName)
      .Add("gameID", gameID)
      .Add("playerColor", playerColor)
      .Add("rivalColor", rivalColor)
      .Add("difficulty", difficulty)
      .Add("chapters", chapters);
}

void CryptsCampaignDataController::Start() {
  // The slash at the end matters: file names are appended to this path as they are.
  baseSavePath = Paths::AppDataPath("savedgames/crypts/");
  compMan = companions::CompanionsManager::Instance();
  // A definition set before Start is kept; the common content is loaded only when there is none.
  if (!campaignDefinition) campaignDefinition = &CampaignContent();
  companions::MakeSaveFolder(baseSavePath, this);
}

std::vector<std::string> CryptsCampaignDataController::GetSaveFileNames() const {
  // Before Start has run the path is still empty, and the answer is then no files instead of a
  // listing of some other folder.
  if (baseSavePath.empty() || !IO::Directory::Exists(baseSavePath)) return {};
  return companions::ListedSaveFiles(baseSavePath);
}

// Reads the folder again on each call and compares the names as they are listed, not the paths.
bool CryptsCampaignDataController::IsExistingCampaign(std::string_view name) const {
  return std::ranges::any_of(GetSaveFileNames(), [name](const std::string& path) {
    return companions::ListedSaveName(path) == name;
  });
}

void CryptsCampaignDataController::StartNewCampaign(const std::string& fileName) {
  if (const Ref<CryptsDataController> holder = GetComponent<CryptsDataController>();
      holder && holder->ScoreDataController()) {
    CryptsScoreDataController& scores = *holder->ScoreDataController();
    // The ID is taken from the games logged so far, and the campaign's file name becomes its
    // player name in the log. AddPlayer ignores a name that is already there, so a reused name
    // goes on with its old games.
    gameID = scores.GetNextGameID();
    scores.AddPlayer(fileName);
    scores.PersistGameInProgress();
  }
  modelFileName = fileName;
  modelPath = baseSavePath + fileName;
  // Marks the live state as belonging to this file. When the same campaign is resumed later, the
  // values that the file lacks, such as gems and totalScore, are then kept and not zeroed.
  resumedFileName = fileName;
  playerName = L::LT(fileName);
  // Without this the next save would add its chapter to the chapters of the campaign opened
  // before.
  model.reset();
  chosenPlayerColor = false;
  playerColor = rivalColor = difficulty = 0;
  chapterNumber = 1;
  ResetCurrentProgress();
  // ResetCurrentProgress leaves the queue alone, so it has to be emptied here.
  queuedEvents = {};
  eventChoices = {};
}

bool CryptsCampaignDataController::LoadSavedCampaign(const std::string& fileName) {
  modelFileName = fileName;
  modelPath = baseSavePath + fileName;
  // Emptied before the load, so that a load which brings nothing is seen as a failure and not
  // mistaken for the former campaign.
  model.reset();
  LoadGameInProgress();
  if (!model || !model->chapters || model->chapters->empty()) {
    Log::Warning(fmt::format("The campaign \"{}\" holds no chapter it can resume.", fileName), this);
    model.reset();
    return false;
  }
  // The chapter is checked against the content as well: with six chapters, a file whose last entry
  // is chapter 0 or 7 is refused.
  if (!GetChapterData(model->chapters->back().chapterNumber)) {
    Log::Warning(fmt::format("The campaign \"{}\" is in chapter {}, which does not exist.", fileName,
                             model->chapters->back().chapterNumber),
                 this);
    model.reset();
    return false;
  }
  return true;
}

// No text gives no model and no error, while text that yields no campaign throws. The model is
// emptied first, so in neither case does an old one remain.
void CryptsCampaignDataController::jsonToModel(const std::optional<std::string>& json) {
  model.reset();
  if (!json) return;
  auto read = runtime::ReadJson<CryptsCampaignModel>(*json, runtime::JsonDialect::Wire);
  if (!read) throw FormatException("The file holds no campaign.");
  model = std::move(*read);
}

void CryptsCampaignDataController::prepareResumeGameInProgress() {
  if (!model || !model->chapters || model->chapters->empty()) {
    throw InvalidOperationException("There is no campaign to resume.");
  }
  playerName = model->playerName;
  playerColor = model->playerColor;
  rivalColor = model->rivalColor;
  difficulty = model->difficulty;
  gameID = model->gameID;

  // The last entry is the live one because modelToJson moves the chapter it saves to the end.
  const CryptsCampaignChapterModel& live = model->chapters->back();
  chapterNumber = live.chapterNumber;
  currentRound = live.currentRound;
  completedEvents = live.completedEvents.value_or(std::vector<std::string>{});
  eventChoices = live.eventChoices.value_or(ChoicesByEvent{});
  displayedCollapses = live.displayedCollapses.value_or(std::vector<std::optional<std::string>>{});
  portalUsedThisRound = live.portalUsedThisRound;
  // Copied without a default, unlike the lists above: none means graded without a grade, and
  // turning it into empty text would make IsGraded false again.
  finalGrade = live.finalGrade;
  playerStatus = ParsePlayerStatus(live.playerStatus.value_or(""));
  scoreInProgress = live.scoreInProgress;
  queuedEvents = {};

  // What the file does not hold must not come over from the campaign opened before.
  if (modelFileName != resumedFileName) {
    prisonerChoice = -1;
    secretTomes = gems = healthRemaining = totalScore = 0;
    artifactsStolen = {};
  }
  resumedFileName = modelFileName;
}

// Tells whether the current chapter has real progress in the model: a round after the first, a
// completed event or a recorded choice. A chapter saved in round 1 with none of these counts as
// not begun.
bool CryptsCampaignDataController::SavedDataExistsForChapter() const {
  if (!model || !model->chapters) return false;
  const auto entry =
      std::ranges::find(*model->chapters, chapterNumber, &CryptsCampaignChapterModel::chapterNumber);
  if (entry == model->chapters->end()) return false;
  if (entry->currentRound > 1 || (entry->completedEvents && !entry->completedEvents->empty())) return true;
  return entry->eventChoices && !entry->eventChoices->empty();
}

// Puts the chapter back to its beginning in memory only; the model, the chapter number, the
// colours, the difficulty and the event queue stay as they are.
void CryptsCampaignDataController::ResetCurrentProgress() {
  portalUsedThisRound = false;
  secretTomes = gems = healthRemaining = totalScore = 0;
  prisonerChoice = -1;
  currentRound = 1;
  playerStatus = PlayerStatus::Invalid;
  // Empty text and not none, because IsGraded takes none for a chapter that has been graded.
  finalGrade = "";
  completedEvents.clear();
  eventChoices = {};
  displayedCollapses.clear();
  artifactsStolen.clear();
  scoreInProgress.reset();
}

// Chapter numbers start at 1 and the list at 0, so chapter 1 is entry 0. A number outside the
// content gives null, which LoadSavedCampaign uses to refuse a file.
const CryptsCampaignChapterDefinition* CryptsCampaignDataController::GetChapterData(int chapter) const {
  if (!campaignDefinition || chapter < 1 || chapter > std::ssize(campaignDefinition->Chapters()))
    return nullptr;
  return &campaignDefinition->Chapters()[static_cast<std::size_t>(chapter - 1)];
}

void CryptsCampaignDataController::DequeueEvent(const std::string& eventID) {
  RemoveFirst(queuedEvents, eventID);
}

bool CryptsCampaignDataController::IsQueued(const std::string& eventID) const {
  return Contains(queuedEvents, eventID);
}

bool CryptsCampaignDataController::IsCompleted(const std::string& eventID) const {
  return Contains(completedEvents, eventID);
}

// Brings the model up to date with the live fields before writing it, so calling this changes the
// model too.
std::string CryptsCampaignDataController::modelToJson() {
  if (!model) model.emplace();
  model->playerName = playerName;
  model->playerColor = playerColor;
  model->rivalColor = rivalColor;
  model->difficulty = difficulty;
  model->gameID = gameID;
  if (!model->chapters) model->chapters.emplace();
  // The chapter's old entry is removed and the new one appended, which keeps one entry a chapter
  // and puts the live one last. Saving chapter 2 over the entries 1, 2, 3 leaves 1, 3, 2, and a
  // resume then opens chapter 2.
  std::erase_if(*model->chapters, [this](const CryptsCampaignChapterModel& entry) {
    return entry.chapterNumber == chapterNumber;
  });
  model->chapters->push_back({.chapterNumber = chapterNumber,
                              .currentRound = currentRound,
                              .completedEvents = completedEvents,
                              .eventChoices = eventChoices,
                              .displayedCollapses = displayedCollapses,
                              .portalUsedThisRound = portalUsedThisRound,
                              .playerStatus = ToString(playerStatus),
                              .finalGrade = finalGrade,
                              .scoreInProgress = scoreInProgress});
  return runtime::WriteJson(*model, runtime::JsonDialect::Wire, runtime::JsonLayout::Pretty);
}

// Averages the points of the chapters' grades and looks the rounded result up in the same chart.
// Chapters worth 4 and 3 points average 3.5 and give the grade for 4; chapters worth 3 and 2
// average 2.5 and give the grade for 2. It reads the model and not the live fields, so the current
// chapter's grade counts only once modelToJson has stored it.
std::optional<std::string> CryptsCampaignDataController::CalculateCampaignGrade() const {
  if (!model || !model->chapters || model->chapters->empty() || !campaignDefinition) return std::nullopt;
  const auto& chart = campaignDefinition->gradeChart;
  long long sum = 0;
  for (const CryptsCampaignChapterModel& entry : *model->chapters) {
    const auto row = std::ranges::find_if(chart, [&entry](const GradePoints& points) {
      return entry.finalGrade && points.grade == *entry.finalGrade;
    });
    // A chapter without a grade, or with one that the chart lacks, adds no points but still counts
    // in the divisor below, so it pulls the average down.
    if (row != chart.end()) sum += row->points;
  }
  const double average = static_cast<double>(sum) / static_cast<double>(model->chapters->size());
  // Halves go to the even neighbour.
  const auto rounded = static_cast<int>(std::nearbyint(average));
  const auto row = std::ranges::find(chart, rounded, &GradePoints::points);
  if (row == chart.end()) return std::nullopt;
  return row->grade;
}

}  // namespace crypts
