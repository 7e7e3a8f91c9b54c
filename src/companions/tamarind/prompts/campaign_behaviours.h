#pragma once

// The campaign's small menus, and the renderers of the screens' data.

#include "companions/tamarind/prompts/behaviours.h"
#include "data/subscriptions/subscriber.h"

namespace tamarind {

class TMDCampaignReadyPromptBehaviour : public TMDChoiceBehaviour<TMDCampaignReadyPrompt> {
 public:
  void Event_Play() { Event_Choose(CampaignReadyResult::Play); }
  void Event_Resign();
  void Event_Back() { Event_Choose(CampaignReadyResult::Back); }

  /// Says that Play goes back to the chapter under way, where a chapter not begun opens on its set-up.
  Ref<SceneObject> underWayNote;
  /// Says that Play shows the result of a chapter already scored, which waits only for its last screen.
  Ref<SceneObject> scoredNote;

 private:
  void initialize() override;
  Routine confirmResign();

  RoutineHandle resignCommand;
};

class TMDChapterCompletePromptBehaviour : public TMDChoiceBehaviour<TMDChapterCompletePrompt> {
 public:
  void Event_Continue() { Event_Choose(ChapterCompleteResult::Continue); }
  void Event_Restart() { Event_Choose(ChapterCompleteResult::Restart); }
  void Event_MainMenu() { Event_Choose(ChapterCompleteResult::Menu); }
  /// The last chapter's flow reads leaving for the menu as completing the campaign.
  void Event_CompleteCampaign() { Event_Choose(ChapterCompleteResult::Menu); }

  /// The last chapter shows the one that completes the campaign in place of the other two.
  Ref<SceneObject> continueButton;
  Ref<SceneObject> menuButton;
  Ref<SceneObject> completeButton;

 private:
  void initialize() override;
};

class TMDNavigablePromptBehaviour : public TMDChoiceBehaviour<TMDNavigablePrompt> {
 public:
  void Event_Continue() { Event_Choose(NavigableResult::Forward); }
  void Event_Back() { Event_Choose(NavigableResult::Back); }
};

class TMDInstructionsPromptBehaviour : public TMDChoiceBehaviour<TMDInstructionsPrompt> {
 public:
  void Event_SetupInstructions() { Event_Choose(InstructionsResult::SetupInstructions); }
  void Event_AppInstructions() { Event_Choose(InstructionsResult::AppInstructions); }
  void Event_MillbrookInstructions() { Event_Choose(InstructionsResult::MillbrookInstructions); }
  void Event_HillBanditInstructions() { Event_Choose(InstructionsResult::HillBanditInstructions); }
  void Event_Close() { Event_Choose(InstructionsResult::Close); }
};

class TMDMenuPromptBehaviour : public TMDChoiceBehaviour<TMDMenuPrompt> {
 public:
  void Event_Instructions() { Event_Choose(MenuResult::Instructions); }
  void Event_ChapterScoring() { Event_Choose(MenuResult::ChapterScoring); }
  void Event_Restart() { Event_Choose(MenuResult::Restart); }
  void Event_SaveAndQuit() { Event_Choose(MenuResult::SaveAndQuit); }
  void Event_Close() { Event_Choose(MenuResult::Close); }
};

// Renderers of the screens' data.

using hfi::core::data::composition::subscription::VersionedSubscriber;

class TMDCampaignCompleteDataRenderer : public VersionedSubscriber<TMDCampaignCompleteData> {
 public:
  Ref<SceneObject> completionBadge;
  Ref<runtime::Label> playButtonText;
  Ref<runtime::Label> resignButtonText;

 private:
  void dirtyUpdate() override;
};

class TMDCertificateDataRenderer : public VersionedSubscriber<TMDCertificateData> {
 public:
  static constexpr const char* gradeLocKey = "TMD.certificate.prompt.grade";

  Ref<runtime::Label> gradeText;
  Ref<runtime::Label> gradeTitleText;
  Ref<runtime::Label> eventTitleText;

 private:
  void dirtyUpdate() override;
};

class TMDChapterScoringDataRenderer : public VersionedSubscriber<TMDChapterScoringData> {
 public:
  struct ScoreTitlePair {
    Ref<runtime::Label> score;
    Ref<runtime::Label> title;
  };

  /// A title's key, with the title's name in place of the placeholder.
  static constexpr const char* titleLocKeyFormat = "TMD.title.{0}";

  std::vector<ScoreTitlePair> scoreTitlePairs;

 private:
  void dirtyUpdate() override;
};

class TMDSubheaderRenderer : public VersionedSubscriber<TMDSubheaderData> {
 public:
  Ref<runtime::Label> subheaderText;

 private:
  void dirtyUpdate() override;
};

class TMDPlayerLogDataRenderer : public VersionedSubscriber<TMDPlayerLogData> {
 public:
  Ref<runtime::Label> topScoreText;
  Ref<runtime::Label> victoriesText;

 private:
  void dirtyUpdate() override;
};

class TMDImageRenderer : public VersionedSubscriber<BasicImage> {
 public:
  Ref<theme::PictureView> image;

 private:
  void dirtyUpdate() override;
};

/// Alternating backgrounds of list rows, by the row's place among its siblings.
class TMDIndexImageRenderer : public Component {
 public:
  Ref<theme::PictureView> image;
  std::string oddSprite;
  std::string evenSprite;

 private:
  void Update() override;

  int cachedIndex = -1;
};

}  // namespace tamarind
