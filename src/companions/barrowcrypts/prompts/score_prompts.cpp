/*
 * Turns what a player types and picks at the end of a chapter into a ScoreData, and fills the
 * result prompts. While the entry prompt is open, changed texts and artifact picks go through
 * keepEntry into the data controller's scoreInProgress, from which restoreEntry fills the prompt
 * when it is initialized again. Update reads the fields to decide whether the continue button may
 * be pressed, and Event_Continue reads them once more and resolves the prompt. Both turn texts
 * into numbers through ReadEntry, so the check and the result agree on what a text is worth.
 */
#include "companions/barrowcrypts/prompts/score_prompts.h"

#include <algorithm>

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/barrowcrypts/crypts_screen_controller.h"
#include "companions/barrowcrypts/prompts/event_prompts.h"
#include "companions/framework/prompts/companion_behaviours.h"
#include "foundation/util/dictionary_util.h"
#include "foundation/util/list_util.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"
#include "runtime/json/members.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"

namespace crypts {
namespace {

using companions::ShowKey, companions::ShowLiteral;
using Utils::DictionaryUtil::Put;
using Utils::ListUtil::Contains;

bool ChoseArtifact(const ScoreData& data) { return data.artifactsStolen && !data.artifactsStolen->empty(); }

std::string GradeText(const std::optional<std::string>& grade) { return grade.value_or("-"); }

std::string ObjectiveKey(BonusObjective objective) {
  return runtime::JsonForm<BonusObjective>::ToKey(objective);
}

}  // namespace

// Strips one leading plus by hand and leaves a minus to ParseWhole: " +12 " gives 12 and "-3"
// gives -3, while "++5", "+-5" and an empty text give 0.
int ReadEntry(std::string_view text) {
  const std::string trimmed(runtime::unicode::Trim(text));
  std::string_view digits = trimmed;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  // The second sign has to be caught before the parse: once the plus is gone, the "-5" left of
  // "+-5" looks like a plain negative number.
  if (digits.empty() || digits.front() == '+' || (digits.front() == '-' && trimmed.front() == '+')) return 0;
  return runtime::ParseWhole<int>(digits).value_or(0);
}

CryptsScoreEntryModel KeptEntry(const ScoreData& score) {
  CryptsScoreEntryModel entry{.artifactsStolen = score.artifactsStolen,
                              .totalScore = std::to_string(score.totalScore)};
  // value_or returns a map by value, which the loop keeps alive while it runs; an unset optional
  // gives no rounds.
  for (const auto& [objective, value] : score.bonusObjectives.value_or(std::map<BonusObjective, int>{})) {
    entry.bonusObjectives[ObjectiveKey(objective)] = std::to_string(value);
  }
  return entry;
}

// Goes by `counted` rather than by what was kept: a counted objective without a text gets 0, and a
// text kept for an objective outside `counted` is ignored.
ScoreData ReadKeptEntry(const CryptsScoreEntryModel& entry, const std::vector<BonusObjective>& counted) {
  ScoreData score{.artifactsStolen = entry.artifactsStolen, .totalScore = ReadEntry(entry.totalScore)};
  for (const BonusObjective objective : counted) {
    const auto typed = entry.bonusObjectives.find(ObjectiveKey(objective));
    Put(score.bonusObjectives, objective,
        typed == entry.bonusObjectives.end() ? 0 : ReadEntry(typed->second));
  }
  return score;
}

// Without a current chapter the list is empty, which hides the bonus fields in initialize and
// leaves them out of the result.
std::vector<BonusObjective> ScoreEntryPromptBehaviour::objectives() const {
  const CryptsCampaignChapterDefinition* chapter = dataController->GetCurrentChapterData();
  return chapter ? chapter->ScoringMethod().BonusObjectives() : std::vector<BonusObjective>{};
}

void ScoreEntryPromptBehaviour::initialize() {
  dataController = CampaignData();
  screenController = Screen();
  const CryptsCampaignDataController& data = *dataController;
  for (int i = 0; i < std::ssize(playerMeeples); ++i) {
    // playerColor is an index into the meeples; a value outside the list hides them all.
    if (playerMeeples[static_cast<std::size_t>(i)])
      playerMeeples[static_cast<std::size_t>(i)]->SetActive(i == data.playerColor);
  }
  ShowLiteral(playerNameLabel, data.playerName);
  if (playerStatusLabel) {
    std::string status = L::LT(runtime::unicode::ToLower(ToString(data.playerStatus)));
    // The +20 is just text on the label; no points are added to the score here.
    if (data.playerStatus == PlayerStatus::Escaped) status += "(+20)";
    playerStatusLabel->SetText(status);
  }
  for (const ArtifactIcon& icon : artifactIcons) {
    if (icon.icon) icon.icon->SetActive(false);
  }
  const std::vector<BonusObjective> counted = objectives();
  for (const BonusObjectiveField& field : bonusObjectiveFields) {
    const bool shown = Contains(counted, field.objective);
    if (field.label) field.label->SetActive(shown);
    if (field.inputField) field.inputField->sceneObject().SetActive(shown);
  }
  // Cleared before restoreEntry, which may put the kept artifacts into it; the other way round
  // they would be lost again.
  scoreData = {};
  restoreEntry();
  // Listening begins after the restored texts have gone in, which would otherwise be kept again as typed.
  for (const BonusObjectiveField& field : bonusObjectiveFields) {
    if (field.inputField) listenTo(*field.inputField);
  }
  if (totalScore) listenTo(*totalScore);
  Update();
}

void ScoreEntryPromptBehaviour::listenTo(runtime::InputField& field) {
  // Removing first leaves one listener per field when initialize runs again on the same object.
  field.onValueChanged.RemoveListeners(this);
  field.onValueChanged.AddListener(this, &ScoreEntryPromptBehaviour::keepEntry);
}

// What is typed and chosen goes into the campaign file at once: the chapter is scored only when the entry is
// left, and an app that stops on it would lose it all otherwise. A full disk keeps what was kept before.
void ScoreEntryPromptBehaviour::keepEntry() {
  // Keeps the texts as typed, not as numbers, so half-finished input comes back unchanged. Fields
  // hidden for this chapter are kept as well.
  CryptsScoreEntryModel entry{.artifactsStolen = scoreData.artifactsStolen};
  for (const BonusObjectiveField& field : bonusObjectiveFields) {
    if (field.inputField) entry.bonusObjectives[ObjectiveKey(field.objective)] = field.inputField->Text();
  }
  entry.totalScore = totalScore ? totalScore->Text() : "";
  dataController->scoreInProgress = std::move(entry);
  runtime::RunLogged([this] { dataController->PersistGameInProgress(); }, this);
}

void ScoreEntryPromptBehaviour::restoreEntry() {
  const std::optional<CryptsScoreEntryModel>& kept = dataController->scoreInProgress;
  if (!kept) return;
  for (const BonusObjectiveField& field : bonusObjectiveFields) {
    const auto typed = kept->bonusObjectives.find(ObjectiveKey(field.objective));
    if (field.inputField && typed != kept->bonusObjectives.end()) field.inputField->SetText(typed->second);
  }
  if (totalScore) totalScore->SetText(kept->totalScore);
  if (kept->artifactsStolen) showArtifacts(*kept->artifactsStolen);
}

void ScoreEntryPromptBehaviour::showArtifacts(const std::vector<std::string>& picked) {
  for (const ArtifactIcon& icon : artifactIcons) {
    if (icon.icon) icon.icon->SetActive(Contains(picked, icon.artifactID));
  }
  scoreData.artifactsStolen = picked;
}

// In chapter 4 a total of 35 without an artifact leaves the button off, while in chapter 3 the
// same total turns it on. A total of 0, a negative one or an unreadable text keeps it off in any
// chapter.
void ScoreEntryPromptBehaviour::Update() {
  if (!dataController) return;
  const int chapter = dataController->chapterNumber;
  const bool chosen = ChoseArtifact(scoreData);
  // Chapters 3 and 5 go on without an artifact, so there the line that asks for one would be untrue.
  const bool needsArtifact = chapter != 3 && chapter != 5;
  if (artifactScoreReminder) artifactScoreReminder->SetActive(needsArtifact && !chosen);
  if (artifactScoreReminderOptional) artifactScoreReminderOptional->SetActive(!needsArtifact && !chosen);
  const int total = totalScore ? ReadEntry(totalScore->Text()) : 0;
  const bool ready = total >= 1 && (chosen || !needsArtifact);
  if (continueButton && continueButton->Interactable() != ready) continueButton->SetInteractable(ready);
}

void ScoreEntryPromptBehaviour::Event_ArtifactsClicked() { StartRoutine(chooseArtifacts()); }

// The routine holds the prompt through the shared pointer, so its result can still be read after
// the display. Picking artifacts changes no input field and so triggers no listener, hence the
// direct call of keepEntry.
Routine ScoreEntryPromptBehaviour::chooseArtifacts() {
  const auto choice = std::make_shared<SelectArtifactsPrompt>(scoreData.artifactsStolen);
  co_yield Display(screenController->PopupScope(), choice);
  showArtifacts(choice->Result());
  keepEntry();
}

void ScoreEntryPromptBehaviour::Event_Continue() {
  for (const BonusObjective objective : objectives()) {
    const auto field = std::ranges::find(bonusObjectiveFields, objective, &BonusObjectiveField::objective);
    // An objective that has no field entry is left out of the result, whereas an entry without an
    // input field counts as 0.
    if (field == bonusObjectiveFields.end()) continue;
    Put(scoreData.bonusObjectives, objective, field->inputField ? ReadEntry(field->inputField->Text()) : 0);
  }
  scoreData.totalScore = totalScore ? ReadEntry(totalScore->Text()) : 0;
  Prompt()->Resolve(scoreData);
}

void BadResultPromptBehaviour::initialize() {
  ShowKey(bodyText, Prompt()->Scoring.scoringTextKey);
  ShowIllustration(illustration, Prompt()->Scoring.scoringImageName, false);
}

void ChapterCompletePromptBehaviour::initialize() {
  ShowKey(titleText, titleLocKey, GradeText(Prompt()->Grade));
  ShowKey(bodyText, Prompt()->Scoring.scoringTextKey);
  ShowIllustration(illustration, Prompt()->Scoring.scoringImageName, false);
  const auto& data = CampaignData();
  const bool last = data.chapterNumber == 6;
  for (const Ref<SceneObject>& button : {nextChapterButton, menuButton})
    if (button) button->SetActive(!last);
  if (completeButton) completeButton->SetActive(last);
}

void CampaignCompletePromptBehaviour::initialize() {
  ShowKey(titleText, titleLocKey, GradeText(Prompt()->Grade));
}

}  // namespace crypts
