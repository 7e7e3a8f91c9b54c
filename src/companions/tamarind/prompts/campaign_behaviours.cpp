/*
 * Sets up the campaign's small menus from the live campaign, and writes the screens' data into
 * labels and pictures. The menus read the campaign once, in initialize, while the renderers
 * rewrite their parts from Model() in each dirtyUpdate. Labels and objects that a screen lacks are
 * mostly skipped, so one renderer can serve differing layouts.
 */
#include "companions/tamarind/prompts/campaign_behaviours.h"

#include <fmt/format.h>

#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "runtime/ui/label.h"
#include "theme/parts/graphics.h"

namespace tamarind {

void TMDCampaignReadyPromptBehaviour::initialize() {
  const TMDCampaignDataController& campaign = Campaign();
  const bool resumes = campaign.campaignGrade.empty() && campaign.SavedDataExistsForChapter();
  // Being scored requires resuming, so the two notes never show together. A save with no grade and
  // no title shows the first, one with a title but no grade the second, and a campaign with a
  // grade neither.
  const bool scored = resumes && !campaign.earnedTitle.empty();
  if (underWayNote) underWayNote->SetActive(resumes && !scored);
  if (scoredNote) scoredNote->SetActive(scored);
}

void TMDCampaignReadyPromptBehaviour::Event_Resign() {
  if (resignCommand.IsRunning()) return;
  resignCommand = StartRoutine(confirmResign());
}

Routine TMDCampaignReadyPromptBehaviour::confirmResign() {
  const auto question = std::make_shared<ConfirmOrCancelPrompt>(
      "TMD.resign.title", "TMD.resign.body", "generic.yes", "generic.no", Flavors{"Tamarind"});
  co_yield Display(Screen().PopupScope(), question);
  // Declining leaves the menu open. The menu may have been answered while the question was up;
  // Event_Choose then ignores this late answer.
  if (question->Result()) Event_Choose(CampaignReadyResult::Resign);
}

void TMDChapterCompletePromptBehaviour::initialize() {
  // Chapters count from 1: of five, number 5 is the last.
  const bool last = Campaign().chapterNumber == std::ssize(Campaign().campaignDefinition.chapters);
  for (const Ref<SceneObject>& button : {continueButton, menuButton})
    if (button) button->SetActive(!last);
  if (completeButton) completeButton->SetActive(last);
}

void TMDCampaignCompleteDataRenderer::dirtyUpdate() {
  const bool complete = Model()->Complete;
  if (completionBadge) completionBadge->SetActive(complete);
  ShowKey(playButtonText, complete ? "TMD.campaignready.button.viewcertificate" : "generic.play");
  ShowKey(resignButtonText, complete ? "TMD.campaignready.button.delete" : "button.resign");
}

void TMDCertificateDataRenderer::dirtyUpdate() {
  ShowKey(gradeText, gradeLocKey, Model()->Grade);
  ShowKey(gradeTitleText, Model()->GradeTitle);
  ShowKey(eventTitleText, Model()->EventTitle);
  // Hides the label's parent, so that whatever surrounds the title goes with it when there is
  // none.
  if (eventTitleText && eventTitleText->sceneObject().Parent()) {
    eventTitleText->sceneObject().Parent()->SetActive(!Model()->EventTitle.empty());
  }
}

void TMDChapterScoringDataRenderer::dirtyUpdate() {
  const std::vector<TitleRange>& chart = Model()->TitleChart;
  // Stops at the shorter list. With four label pairs and five titles the fifth isn't shown; with
  // more pairs than titles the spare ones keep their old text.
  for (std::size_t index = 0; index < chart.size() && index < scoreTitlePairs.size(); ++index) {
    // A minimum of 40 points reads "40+".
    ShowText(scoreTitlePairs[index].score, fmt::format("{}+", chart[index].minPoints));
    ShowKey(scoreTitlePairs[index].title, fmt::format(titleLocKeyFormat, TitleName(chart[index].title)));
  }
}

void TMDSubheaderRenderer::dirtyUpdate() { ShowLiteral(subheaderText, Model()->Text); }

void TMDPlayerLogDataRenderer::dirtyUpdate() {
  SetNumber(topScoreText, Model()->TopScore);
  SetNumber(victoriesText, Model()->Victories);
}

void TMDImageRenderer::dirtyUpdate() {
  if (!image) return;
  image->sceneObject().SetActive(!Model()->ImageName.empty());
  // An empty name would make ArtPath return the bare folder "art/tamarind/", so nothing is loaded
  // for it.
  if (!Model()->ImageName.empty()) image->Load(ArtPath(Model()->ImageName));
}

void TMDIndexImageRenderer::Update() {
  const int index = sceneObject().SiblingIndex();
  // Rows can change places, so the index is checked on each update, but the picture is loaded only
  // when it differs. The initial -1 matches no real place, which makes the first update load:
  // place 0 takes the even picture, place 1 the odd.
  if (index == cachedIndex) return;
  cachedIndex = index;
  if (image) image->Load(index % 2 == 1 ? oddSprite : evenSprite);
}

}  // namespace tamarind
