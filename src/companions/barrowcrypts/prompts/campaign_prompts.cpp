#include "companions/barrowcrypts/prompts/campaign_prompts.h"

#include <algorithm>

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/barrowcrypts/crypts_screen_controller.h"
#include "companions/framework/prompts/companion_behaviours.h"
#include "input/context/context_creators.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"
#include "runtime/ui/widgets/toggle.h"
#include "shell/app/app_commands.h"

namespace crypts {

using companions::ShowKey, companions::ShowLiteral;

void CryptsLandingScreenBehaviour::Event_Info() { CommandUtil::Execute(Make<OpenURL>(webSiteURL)); }

void CryptsLandingScreenBehaviour::Event_Roster() { StartRoutine(showRoster()); }

Routine CryptsLandingScreenBehaviour::showRoster() {
  const ScopePtr scope = Prompt()->Scope();
  co_yield Display(scope, std::make_shared<CryptsIntPrompt>(0, scope, Flavors{"RosterScreenCrypts"}));
}

void CryptsLandingScreenBehaviour::Event_BackToLodgeApp() { Screen().GotoToLodgeApp(); }

void CryptsCampaignRow::Init(std::string rowName, CryptsCampaignSelectPromptBehaviour& list) {
  name = std::move(rowName);
  parent = list;
  ShowLiteral(text, name);
}

void CryptsCampaignRow::Event_SendResolve() {
  if (parent) parent->Event_Resolve(name);
}

void CryptsCampaignSelectPromptBehaviour::initialize() {
  views.clear();
  const Ref<CryptsCampaignDataController> data = TryCampaignData();
  hfi::core::input::Selectables rows;
  if (data && rowTemplate && listContainer) {
    for (const std::string& path : data->GetSaveFileNames()) {
      SceneObject& made = runtime::Instantiate(*rowTemplate, listContainer);
      made.SetActive(true);
      const Ref<CryptsCampaignRow> row = made.GetComponent<CryptsCampaignRow>();
      row->Init(companions::ListedSaveName(path), *this);
      rows.push_back(made.GetComponent<runtime::Selectable>());
    }
  }
  // A player with campaigns most likely goes on with one: the keys and the pad start on the first, and on New
  // campaign only while there is none. The rows are made after the screen, which could name only the button,
  // and Down from them leads to it, far to one side below.
  if (!rows.empty()) {
    hfi::core::input::StartKeysAt(sceneObject(), rows.front());
    hfi::core::input::LeadDownTo(rows, {createButton});
  }
  if (emptyNotice) emptyNotice->SetActive(rows.empty());
}

void CryptsCampaignSelectPromptBehaviour::Event_CreateNew() { StartRoutine(createNew()); }

Routine CryptsCampaignSelectPromptBehaviour::createNew() {
  const ScopePtr scope = Prompt()->Scope();
  const auto naming = std::make_shared<CryptsNamePrompt>(0, scope, Flavors{"NewCampaignViewCrypts"});
  co_yield Display(scope, naming);
  if (naming->Result() && !naming->Result()->empty()) Event_Resolve(*naming->Result());
}

void CryptsNewCampaignPromptBehaviour::Start() {
  data = TryCampaignData();
  if (takenNamePopup) takenNamePopup->SetActive(false);
  if (badNameNotice) badNameNotice->SetActive(false);
}

void CryptsNewCampaignPromptBehaviour::Update() {
  const bool typed = input && !runtime::unicode::Trim(input->Text()).empty();
  if (enterButton && enterButton->Interactable() != typed) enterButton->SetInteractable(typed);
}

void CryptsNewCampaignPromptBehaviour::Event_Resolve() {
  if (!input) return;
  // The spaces around a name are no part of it: a campaign of spaces alone would be listed without a name,
  // and "Kit " beside Kit as if they were one.
  const std::string name(runtime::unicode::Trim(input->Text()));
  if (name.empty()) return;
  // The name becomes a file of the campaign folder, so it may not lead out of it or be cut when listed.
  if (!companions::IsUsableSaveName(name)) {
    if (badNameNotice) badNameNotice->SetActive(true);
    return;
  }
  if (badNameNotice) badNameNotice->SetActive(false);
  if (data && data->IsExistingCampaign(name)) {
    if (takenNamePopup) takenNamePopup->SetActive(true);
    return;
  }
  Prompt()->Resolve(name);
}

void CryptsNewCampaignPromptBehaviour::Event_ClosePopup() {
  if (takenNamePopup) takenNamePopup->SetActive(false);
}

void CampaignReadyPromptBehaviour::initialize() {
  ShowKey(chapterText, chapterLocKey, Prompt()->CurrentChapter);
  ShowLiteral(campaignNameText, Prompt()->SaveFileName);
  if (chapterNameText) {
    const Ref<CryptsCampaignDataController> data = TryCampaignData();
    const auto* chapter = data ? data->GetChapterData(Prompt()->CurrentChapter) : nullptr;
    chapterNameText->SetText(chapter ? L::LT(chapter->ChapterNameKey()) : "");
  }
  if (bodyText) {
    const Ref<CryptsCampaignDataController> data = TryCampaignData();
    // Play goes on to the chapter's scoring once it is graded, and back into it while it is under way.
    const bool underWay = data && data->SavedDataExistsForChapter();
    const char* body = !underWay          ? "CRPT.campaignready.body"
                       : data->IsGraded() ? "CRPT.campaignready.body.scored"
                                          : "CRPT.campaignready.body.underWay";
    bodyText->SetText(L::LT(body));
  }
}

void CampaignReadyPromptBehaviour::Event_Resign() { StartRoutine(resign()); }

Routine CampaignReadyPromptBehaviour::resign() {
  const auto question = std::make_shared<ConfirmOrCancelPrompt>(
      "CRPT.resign.title", "CRPT.resign.body", "generic.yes", "generic.no", Flavors{kFlavor});
  co_yield Display(Screen().PopupScope(), question);
  if (question->Result()) Prompt()->Resolve(CampaignReadyResult::Resign);
}

void CryptsPlayerSelectPromptBehaviour::Start() {
  const Ref<CryptsCampaignDataController> data = TryCampaignData();
  if (data && data->chosenPlayerColor && data->playerColor >= 0 && data->playerColor < std::ssize(meeples)) {
    if (const Ref<SceneObject>& chosen = meeples[static_cast<std::size_t>(data->playerColor)]) {
      if (forRival) {
        chosen->SetActive(false);
      } else if (const Ref<runtime::Toggle> pick = chosen->GetComponent<runtime::Toggle>()) {
        pick->SetIsOn(true);
      }
    }
  }
  Update();
}

void CryptsPlayerSelectPromptBehaviour::Update() {
  if (continueButton && continueButton->Interactable() != hasSetColor)
    continueButton->SetInteractable(hasSetColor);
}

void CryptsPlayerSelectPromptBehaviour::Event_SetColor(int newColor) {
  color = newColor;
  hasSetColor = true;
}

void CryptsPlayerSelectPromptBehaviour::Event_Resolve() {
  if (hasSetColor) Prompt()->Resolve(color);
}

void CryptsDifficultyPromptBehaviour::Start() {
  const Ref<CryptsCampaignDataController> data = TryCampaignData();
  const int difficulty = data ? data->difficulty : -1;
  const std::array<Ref<SceneObject>, 3> highlights{normalHighlight, hardHighlight, brutalHighlight};
  for (int i = 0; i < 3; ++i) {
    if (highlights[static_cast<std::size_t>(i)])
      highlights[static_cast<std::size_t>(i)]->SetActive(i == difficulty);
  }
}

}  // namespace crypts
