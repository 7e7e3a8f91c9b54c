#pragma once

#include <string>
#include <vector>

#include "companions/barrowcrypts/campaign/campaign_model.h"
#include "companions/barrowcrypts/prompts/records.h"

namespace runtime {
class Button;
class InputField;
class Label;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace crypts {

class CryptsCampaignDataController;
class CryptsScreenController;

/// A typed number: an optional sign and digits, with white space around; anything else, and anything that
/// does not fit 32 bits, is 0.
int ReadEntry(std::string_view text);

/// A score entry as the campaign file keeps it, and what it gives for a chapter that counts `counted`.
CryptsScoreEntryModel KeptEntry(const ScoreData& score);
ScoreData ReadKeptEntry(const CryptsScoreEntryModel& entry, const std::vector<BonusObjective>& counted);

class ScoreEntryPromptBehaviour : public PromptBehaviour<ScoreEntryPrompt> {
 public:
  struct ArtifactIcon {
    std::string artifactID;
    Ref<SceneObject> icon;
  };
  struct BonusObjectiveField {
    BonusObjective objective = BonusObjective::SecretTomes;
    Ref<SceneObject> label;
    Ref<runtime::InputField> inputField;
  };

  void Event_ArtifactsClicked();
  void Event_Continue();

  std::vector<Ref<SceneObject>> playerMeeples;
  Ref<runtime::Label> playerNameLabel;
  Ref<runtime::Label> playerStatusLabel;
  std::vector<ArtifactIcon> artifactIcons;
  Ref<SceneObject> artifactScoreReminder;
  Ref<SceneObject> artifactScoreReminderOptional;
  std::vector<BonusObjectiveField> bonusObjectiveFields;
  Ref<runtime::InputField> totalScore;
  Ref<runtime::Button> continueButton;
  Ref<CryptsCampaignDataController> dataController;
  Ref<CryptsScreenController> screenController;
  ScoreData scoreData;

 protected:
  void initialize() override;

 private:
  void Update() override;
  Routine chooseArtifacts();
  std::vector<BonusObjective> objectives() const;
  void listenTo(runtime::InputField& field);
  void keepEntry();
  void restoreEntry();
  void showArtifacts(const std::vector<std::string>& picked);
};

class BadResultPromptBehaviour : public PromptBehaviour<BadResultPrompt> {
 public:
  void Event_Restart() { Prompt()->Resolve(BadResultResult::Restart); }
  void Event_Menu() { Prompt()->Resolve(BadResultResult::Menu); }

  Ref<runtime::Label> bodyText;
  Ref<theme::PictureView> illustration;

 protected:
  void initialize() override;
};

class ChapterCompletePromptBehaviour : public PromptBehaviour<ChapterCompletePrompt> {
 public:
  static constexpr const char* titleLocKey = "CRPT.chaptercomplete.title";

  void Event_Restart() { Prompt()->Resolve(ChapterCompleteResult::Restart); }
  void Event_Continue() { Prompt()->Resolve(ChapterCompleteResult::Continue); }
  void Event_Menu() { Prompt()->Resolve(ChapterCompleteResult::Menu); }
  /// The last chapter's flow reads leaving for the menu as completing the campaign.
  void Event_CompleteCampaign() { Prompt()->Resolve(ChapterCompleteResult::Menu); }

  Ref<runtime::Label> titleText;
  Ref<runtime::Label> bodyText;
  Ref<theme::PictureView> illustration;
  /// The last chapter shows the one that completes the campaign in place of these two.
  Ref<SceneObject> nextChapterButton;
  Ref<SceneObject> menuButton;
  Ref<SceneObject> completeButton;

 protected:
  void initialize() override;
};

class CampaignCompletePromptBehaviour : public PromptBehaviour<CampaignCompletePrompt> {
 public:
  static constexpr const char* titleLocKey = "CRPT.campaigncomplete.title";

  void Event_Continue() { Prompt()->Dismiss(); }

  Ref<runtime::Label> titleText;

 protected:
  void initialize() override;
};

}  // namespace crypts
