#pragma once

#include <optional>
#include <string>
#include <vector>

#include "companions/barrowcrypts/crypts_prompt.h"
#include "companions/barrowcrypts/prompts/records.h"

namespace runtime {
class Button;
class InputField;
class Label;
}  // namespace runtime

namespace crypts {

class CryptsCampaignDataController;

/// A screen whose buttons each pass a number: the set-up steps, the information screens and more.
class CryptsContinuePromptBehaviour : public PromptBehaviour<CryptsIntPrompt> {
 public:
  int GetChapter() const { return Prompt() ? Prompt()->ChapterNumber() : 0; }
  void Event_Resolve(int resolution) { Prompt()->Resolve(resolution); }
};

class CryptsLandingScreenBehaviour : public CryptsContinuePromptBehaviour {
 public:
  void Event_Info();
  void Event_Roster();
  void Event_BackToLodgeApp();

  std::string webSiteURL = "https://lodge.example/games/barrow-crypts";

 private:
  Routine showRoster();
};

class CryptsCampaignSelectPromptBehaviour;

class CryptsCampaignRow : public Component {
 public:
  void Init(std::string rowName, CryptsCampaignSelectPromptBehaviour& list);
  void Event_SendResolve();

  std::string name;
  Ref<CryptsCampaignSelectPromptBehaviour> parent;
  Ref<runtime::Label> text;
};

class CryptsCampaignSelectPromptBehaviour : public PromptBehaviour<CryptsNamePrompt> {
 public:
  void Event_Resolve(std::string value) { Prompt()->Resolve(std::move(value)); }
  void Event_CreateNew();
  void Event_Back() { Prompt()->Resolve(std::nullopt); }

  Ref<SceneObject> rowTemplate;
  std::vector<Ref<CryptsCampaignRow>> views;
  Ref<SceneObject> listContainer;
  /// Shown while there is no campaign.
  Ref<SceneObject> emptyNotice;
  /// New campaign, below the list.
  Ref<runtime::Button> createButton;

 protected:
  void initialize() override;

 private:
  Routine createNew();
};

class CryptsNewCampaignPromptBehaviour : public PromptBehaviour<CryptsNamePrompt> {
 public:
  void Event_Resolve();
  void Event_ClosePopup();
  void Event_Cancel() { Prompt()->Resolve(std::nullopt); }

  Ref<runtime::InputField> input;
  Ref<SceneObject> takenNamePopup;
  /// Says why a name that cannot be a campaign's is refused.
  Ref<SceneObject> badNameNotice;
  Ref<runtime::Button> enterButton;
  Ref<CryptsCampaignDataController> data;

 private:
  void Start() override;
  void Update() override;
};

class CampaignReadyPromptBehaviour : public PromptBehaviour<CampaignReadyPrompt> {
 public:
  static constexpr const char* chapterLocKey = "CRPT.campaignready.chapter";

  void Event_Play() { Prompt()->Resolve(CampaignReadyResult::Play); }
  void Event_Resign();
  void Event_ChangeDifficulty() { Prompt()->Resolve(CampaignReadyResult::ChangeDifficulty); }
  void Event_Back() { Prompt()->Resolve(CampaignReadyResult::Back); }

  Ref<runtime::Label> chapterText;
  Ref<runtime::Label> campaignNameText;
  Ref<runtime::Label> chapterNameText;
  /// How Play goes on: into the set-up of a new chapter, or back to one under way.
  Ref<runtime::Label> bodyText;

 protected:
  void initialize() override;

 private:
  Routine resign();
};

class CryptsPlayerSelectPromptBehaviour : public PromptBehaviour<CryptsIntPrompt> {
 public:
  void Event_SetColor(int newColor);
  void Event_Resolve();
  void Event_Back() { Prompt()->Resolve(-1); }

  int color = 0;
  std::vector<Ref<SceneObject>> meeples;
  bool hasSetColor = false;
  Ref<runtime::Button> continueButton;
  /// The Warden's choice leaves out the player's colour; the player's own, come back to, starts on it.
  bool forRival = false;

 private:
  void Start() override;
  void Update() override;
};

class CryptsDifficultyPromptBehaviour : public PromptBehaviour<CryptsIntPrompt> {
 public:
  void Event_Resolve(int difficulty) { Prompt()->Resolve(difficulty); }

  Ref<SceneObject> normalHighlight;
  Ref<SceneObject> hardHighlight;
  Ref<SceneObject> brutalHighlight;

 private:
  void Start() override;
};

}  // namespace crypts
