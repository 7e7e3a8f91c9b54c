#pragma once

#include <string>
#include <vector>

#include "companions/barrow/model/solo_campaign.h"
#include "companions/barrow/views/game_view.h"
#include "companions/barrow/views/opening_crawl.h"
#include "runtime/audio/standard_sounds.h"

namespace runtime {
class Button;
class Label;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace barrow {

class BarrowCampaignSelect;
class BoardPlacementView;
class CampaignScoreEntryView;
class CampaignSoloEncounterView;
class EncounterCompleteView;
class FinalScoreCardView;
class GenericSetupStep;
class PlaceArtifactsView;
class SelectPlayerStatusView;

/// Which chapter of how many the campaign is at.
std::string ChapterText(const SoloCampaign& campaign);

/// One running campaign in the list.
class SelectCampaignRow : public Component {
 public:
  void Init(CampaignPtr campaign, BarrowCampaignSelect& screen);
  void onClick();

  Ref<runtime::Label> nameLabel;
  Ref<runtime::Label> chapterLabel;
  CampaignPtr data;
  Ref<BarrowCampaignSelect> controller;
};

/// The running campaigns, and a new one.
class BarrowCampaignSelect : public companions::UIView {
 public:
  void displayNewCampaignView();
  void OnControlClicked(SelectCampaignRow& row);
  void goBack() override;

  Ref<SelectCampaignRow> rowTemplate;
  std::vector<Ref<SelectCampaignRow>> views;
  Ref<SceneObject> listContainer;
  Ref<SceneObject> emptyNotice;
  Ref<theme::PictureView> splash;
  /// Below the list, to one side.
  Ref<runtime::Button> newCampaignButton;

 private:
  void Start() override;
};

/// One campaign: its story so far, and the way on.
class SoloCampaignView : public companions::UIView {
 public:
  void continueCampaign();
  void removeCampaign();
  void goBack() override;

  Ref<runtime::Label> nameLabel;
  Ref<runtime::Label> descriptionLabel;
  Ref<runtime::Label> campaignNameLabel;
  Ref<runtime::Label> chapterLabel;
  /// Shown while the chapter is under way: the button goes back to it rather than setting it up.
  Ref<SceneObject> underWayNote;
  Ref<runtime::Label> buttonLabel;
  Ref<theme::PictureView> encounterImage;
  Ref<theme::PictureView> campaignImage;
  CampaignPtr sce;

 private:
  void Start() override;
};

/// A solo campaign: the crawl and set-up of a chapter, the chapter, and its end.
class CampaignGameplay : public GameplayView {
 public:
  void Init(bool showSetup);
  void displayNextGenericSetupView();
  void onEncounterComplete();
  void goBack() override;
  std::string getConfirmOnExitBody() const override { return "confirm.exit.campaign.body"; }
  std::string getConfirmOnExitTitle() const override { return "confirm.exit.campaign.title"; }
  bool showGoBack() const override;

  int genericStepIndex = 0;
  CampaignEncounterPtr sce;
  CampaignPtr sc;
  Ref<OpeningCrawlView> openingCrawlTemplate;
  Ref<GenericSetupStep> setupStepTemplate;
  Ref<BoardPlacementView> boardPlacementTemplate;
  /// Below the text of a step that shows the player's piece.
  Ref<SceneObject> meepleSubView;
  Ref<PlaceArtifactsView> placeArtifactsTemplate;
  Ref<CampaignSoloEncounterView> encounterTemplate;
  Ref<EncounterCompleteView> completeTemplate;
  Ref<FinalScoreCardView> finalScoreCardTemplate;
  Ref<CampaignScoreEntryView> scoreTemplate;
  std::string campaignWinAudio = runtime::Sounds::kSuccess;
  std::string campaignLoseAudio = runtime::Sounds::kError;

 private:
  void OnDestroy() override;
  void displayEncounterView();
  void displayScoreView();
  void displayEncounterCompleteView();
  void onStatusSelected(const SelectPlayerStatusView& popup, int returnValue);
  void onWhereToGoNext(GameView& step);
  Routine waitForPopups();

  Subscription completion;
};

}  // namespace barrow
