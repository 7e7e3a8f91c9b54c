/*
 * Fills the screens for events, portals, collapses, card trashing and artifact picking from the
 * data their prompt carries and from the campaign's progress. An initialize method sets texts,
 * pictures and visibility, and a click handler hands the answer back through Resolve. Screens that
 * offer only what is left keep the offered names in `shown`, so a button position can be turned
 * back into an index of the full list. Artifact buttons report to their screen, which holds the
 * selection.
 */
#include "companions/barrowcrypts/prompts/event_prompts.h"

#include <algorithm>

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/framework/prompts/companion_behaviours.h"
#include "engine/scene/hierarchy.h"
#include "foundation/util/list_util.h"
#include "runtime/animation/animator.h"
#include "runtime/core/random.h"
#include "runtime/ui/label.h"
#include "theme/parts/graphics.h"

namespace crypts {
namespace {

using companions::ShowKey;
using SceneObjectUtil::SetShown;
using Utils::ListUtil::AtRandom, Utils::ListUtil::Contains;

/// Fills the first pictures with the names, in order, and hides the rest.
void FillPictures(const std::vector<Ref<theme::PictureView>>& pictures,
                  const std::vector<Ref<SceneObject>>& holders, const std::vector<std::string>& names) {
  // The longer list sets the range, so a surplus on either side is still hidden. With names {a,
  // b}, three pictures and two holders, pictures 0 and 1 are loaded and picture 2 is switched off.
  const std::size_t count = std::max(pictures.size(), holders.size());
  for (std::size_t i = 0; i < count; ++i) {
    const bool shown = i < names.size();
    if (i < pictures.size() && pictures[i]) {
      if (shown) pictures[i]->Load(ArtPath(names[i]));
      pictures[i]->sceneObject().SetActive(shown);
    }
    if (i < holders.size()) SetShown(holders[i], shown);
  }
}

int IndexOf(const std::vector<std::string>& list, const std::string& name) {
  const auto found = std::ranges::find(list, name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

void ShowIllustration(const Ref<theme::PictureView>& picture, const std::string& imageName,
                      bool hideWhenEmpty) {
  if (!picture) return;
  // Without `hideWhenEmpty` an empty name leaves the picture exactly as it is, both its image and
  // its visibility.
  if (imageName.empty()) {
    if (hideWhenEmpty) picture->sceneObject().SetActive(false);
    return;
  }
  picture->Load(ArtPath(imageName));
  picture->sceneObject().SetActive(true);
}

// The index travels with the name because it is the position in the full tile list, which the
// campaign's choices refer to. With four tiles and choices {1}, the result holds indices 0, 2 and
// 3.
std::vector<std::pair<int, std::string>> RemainingTiles(const EventDefinition& event,
                                                        const CryptsCampaignDataController& data) {
  const auto choices = data.eventChoices.find(event.eventID);
  std::vector<std::pair<int, std::string>> remaining;
  for (int index = 0; index < std::ssize(event.tileImageNames); ++index) {
    if (choices != data.eventChoices.end() && Contains(choices->second, index)) {
      continue;
    }
    remaining.emplace_back(index, event.tileImageNames[static_cast<std::size_t>(index)]);
  }
  return remaining;
}

void EventPromptBehaviour::initialize() {
  const EventDefinition& event = Prompt()->Definition;
  ShowKey(titleText, event.buttonLabelKey);
  ShowKey(bodyText, event.effectBodyTextKey);
  ShowKey(alertText, event.effectAlertTextKey);
  SetShown(alertIcon, !event.effectAlertTextKey.empty());
  if (alertText) alertText->sceneObject().SetActive(!event.effectAlertTextKey.empty());
  ShowIllustration(illustration, event.effectImageName, true);
}

void EventChoicePromptBehaviour::initialize() {
  EventPromptBehaviour::initialize();
  const EventDefinition& event = Prompt()->Definition;
  for (std::size_t i = 0; i < event.choiceButtonKeys.size(); ++i) {
    // A key beyond the labels, or one whose label is null, is logged and skipped, so the remaining
    // choices still get their text.
    if (i >= choiceButtonLabels.size() || !choiceButtonLabels[i]) {
      Log::Error("No available choice button for key: " + event.choiceButtonKeys[i], this);
      continue;
    }
    choiceButtonLabels[i]->SetText(L::LT(event.choiceButtonKeys[i]));
  }
  for (std::size_t i = 0; i < choiceButtons.size(); ++i) {
    SetShown(choiceButtons[i], i < event.choiceButtonKeys.size());
  }
}

void TileChoicePromptBehaviour::initialize() {
  const EventDefinition& event = Prompt()->Definition;
  ShowKey(titleText, event.buttonLabelKey);
  ShowKey(bodyText, event.effectBodyTextKey);
  // Rebuilt from the tiles still open, in button order; Event_ChoiceClicked reads this list, so it
  // has to match what FillPictures puts on screen.
  shown.clear();
  for (const auto& [index, name] : RemainingTiles(event, CampaignData()))
    shown.push_back(name);
  FillPictures(tileImages, tileButtons, shown);
}

// Turns a button position into the tile's index in the definition. If the tiles are {a, b, c} and
// a was taken earlier, `shown` is {b, c}, so button 0 finds b and resolves with 1. A position
// outside `shown` resolves with -1, as a dismissal does.
void TileChoicePromptBehaviour::Event_ChoiceClicked(int buttonIndex) {
  const int index =
      buttonIndex >= 0 && buttonIndex < std::ssize(shown)
          ? IndexOf(Prompt()->Definition.tileImageNames, shown[static_cast<std::size_t>(buttonIndex)])
          : -1;
  Prompt()->Resolve(index);
}

// Offers the prisoners not yet removed. The event's choice keys are matched with the removal
// records, name the pictures and form the name keys.
void PrisonerChoicePromptBehaviour::initialize() {
  const EventDefinition& event = Prompt()->Definition;
  const CryptsCampaignDataController& data = CampaignData();
  ShowKey(titleText, event.buttonLabelKey);
  ShowKey(bodyText, event.effectBodyTextKey);
  shown.clear();
  for (const std::string& prisoner : event.choiceButtonKeys) {
    const auto removal =
        std::ranges::find(prisonerRemovalEvents, prisoner, &PrisonerRemovalEvent::prisonerSpriteName);
    // One completed event from the record's list is enough to remove the prisoner. A prisoner
    // without a record stays.
    const bool removed = removal != prisonerRemovalEvents.end() &&
                         std::ranges::any_of(removal->eventIDs,
                                             [&data](const std::string& id) { return data.IsCompleted(id); });
    if (!removed) shown.push_back(prisoner);
  }
  FillPictures(prisonerImages, prisonerButtons, shown);
  for (std::size_t i = 0; i < prisonerNames.size() && i < shown.size(); ++i) {
    ShowKey(prisonerNames[i], fmt::format("CRPT.{}.name", shown[i]));
  }
}

void PrisonerChoicePromptBehaviour::Event_ChoiceClicked(int buttonIndex) {
  const int index =
      buttonIndex >= 0 && buttonIndex < std::ssize(shown)
          ? IndexOf(Prompt()->Definition.choiceButtonKeys, shown[static_cast<std::size_t>(buttonIndex)])
          : -1;
  Prompt()->Resolve(index);
}

void EventTileDetailsPromptBehaviour::initialize() {
  const EventDefinition& event = Prompt()->Definition;
  ShowKey(titleText, event.buttonLabelKey);
  std::vector<std::string> names;
  for (const auto& [index, name] : RemainingTiles(event, CampaignData()))
    names.push_back(name);
  FillPictures(tileImages, {}, names);
}

void PortalPromptBehaviour::initialize() {
  const PortalDefinition& portal = Prompt()->Definition;
  // The texts set the range of the pick, and the alerts do so only when there are no texts. One
  // pick serves both lists, so text and alert stay a pair.
  const auto count =
      static_cast<int>(!portal.subEffectTextKeys.empty() ? portal.subEffectTextKeys.size()
                                                         : portal.subEffectAlertTextKeys.size());
  const int pick = count > 0 ? runtime::Random::Range(0, count) : 0;
  const bool used = CampaignData().IsCompleted(portal.portalID);
  if (!used) {
    ShowKey(bodyText, portal.effectTextKey);
  } else if (!portal.subEffectTextKeys.empty()) {
    ShowKey(bodyText, portal.subEffectTextKeys[static_cast<std::size_t>(pick)]);
  } else if (bodyText) {
    bodyText->sceneObject().SetActive(false);
  }
  // An alert list shorter than the texts is allowed: with three texts and one alert, pick 0 shows
  // both and pick 2 shows its text alone. With both lists empty, pick is 0 and 0 < 0 hides the
  // alert.
  const bool alert =
      (used || portal.randomAlertOnFirstUse) && pick < std::ssize(portal.subEffectAlertTextKeys);
  if (alert) ShowKey(alertText, portal.subEffectAlertTextKeys[static_cast<std::size_t>(pick)]);
  if (alertText) alertText->sceneObject().SetActive(alert);
  SetShown(alertImage, alert);
}

void CollapsePromptBehaviour::initialize() {
  const CollapseDefinition& collapse = Prompt()->Definition;
  ShowKey(bodyText, collapse.effectBodyTextKey);
  ShowKey(alertText, collapse.effectAlertTextKey);
  ShowIllustration(illustration, collapse.effectImageName, true);
}

void TrashCardsPromptBehaviour::initialize() {
  const CryptsCampaignDataController& data = CampaignData();
  const CryptsCampaignChapterDefinition* chapter = data.GetCurrentChapterData();
  const CollapseDefinition* collapse = Prompt()->Definition;
  const std::size_t count = cardContainers.size();
  std::vector<bool> trashed(count, false);

  // Round 1 only shows its own title and description; `trashed` stays false throughout, so each
  // card is shown as kept.
  if (data.currentRound == 1) {
    ShowKey(titleLabel, endOfTurn1TitleKey);
    ShowKey(descriptionLabel, endOfTurn1DescKey);
  } else {
    ShowKey(titleLabel, titleKey);
    const bool escalated =
        chapter && std::ranges::any_of(chapter->EscalationEventIDs(),
                                       [&data](const std::string& id) { return data.IsCompleted(id); });
    if (collapse && collapse->isRowWipe) {
      ShowKey(descriptionLabel, rowWipeDescKey);
      trashed.assign(count, true);
    } else if (escalated) {
      // Kept as a std::string so that == compares the letters and not two pointers.
      const std::string position = AtRandom(escalatedDiscardOptions);
      ShowKey(descriptionLabel, descKey, position, 3);
      // Three cards go. In a row of six, left marks 0 to 2 and right marks 3 to 5.
      for (std::size_t i = 0; i < count; ++i)
        trashed[i] = position == "left" ? i <= 2 : i > 2;
    } else {
      const std::string position = AtRandom(discardOptions);
      ShowKey(descriptionLabel, descKey, position, 2);
      // Two cards go. In a row of six, left marks 0 and 1, right marks 4 and 5, and middle marks 2
      // and 3.
      for (std::size_t i = 0; i < count; ++i) {
        trashed[i] = position == "left" ? i <= 1 : position == "right" ? i > 3 : i == 2 || i == 3;
      }
    }
  }
  fill(trashed);

  if (reminderLabel) {
    // Cleared first, since the visibility below is decided by whether the label still has no text.
    reminderLabel->SetText("");
    if (chapter) {
      for (const auto& list : {chapter->ValidEvents(data), chapter->ValidExtras(data)}) {
        const auto found = std::ranges::find_if(
            list, [](const EventDefinition* event) { return !event->trashCardsReminderKey.empty(); });
        if (found != list.end()) {
          reminderLabel->SetText(L::LT((*found)->trashCardsReminderKey));
          break;
        }
      }
    }
    // An empty line would only leave a gap above the button.
    reminderLabel->sceneObject().SetActive(!reminderLabel->Text().empty());
  }
}

// Needs one flag for each container, as `trashed` is indexed without a check.
void TrashCardsPromptBehaviour::fill(const std::vector<bool>& trashed) {
  for (std::size_t i = 0; i < cardContainers.size(); ++i) {
    if (!cardContainers[i]) continue;
    for (const Ref<SceneObject>& child : cardContainers[i]->Children())
      Destroy(child);
    const Ref<SceneObject>& source = trashed[i] ? trashedCardTemplate : keptCardTemplate;
    if (source) runtime::Instantiate(*source, cardContainers[i]).SetActive(true);
  }
}

void ArtifactButton::Start() {
  selectArtifactsPrompt = GetComponentInParent<SelectArtifactsPromptBehaviour>();
}

void ArtifactButton::Event_ToggleSelected() {
  SetSelected(!isSelected);
  if (selectArtifactsPrompt) selectArtifactsPrompt->SetArtifactSelected(artifactKey, isSelected);
}

// Changes only the flag and the animation and does not tell the screen, so the screen can call it
// to switch a button off without being called back.
void ArtifactButton::SetSelected(bool selected) {
  isSelected = selected;
  if (anim) anim->SetBool(kActive, selected);
}

void SelectArtifactsPromptBehaviour::initialize() {
  selectedArtifacts.clear();
  for (const Ref<ArtifactButton>& button : artifactButtons) {
    if (button) button->SetSelected(false);
  }
  const auto& previous = Prompt()->PreviouslySelectedArtifacts;
  if (!previous) return;
  for (const std::string& key : *previous) {
    // A key that no button shows stays selected all the same, so that nothing entered is lost.
    if (const Ref<ArtifactButton> button = buttonFor(key)) button->SetSelected(true);
    selectedArtifacts.push_back(key);
  }
}

Ref<ArtifactButton> SelectArtifactsPromptBehaviour::buttonFor(const std::string& artifactID) const {
  for (const Ref<ArtifactButton>& button : artifactButtons) {
    if (button && button->artifactKey == artifactID) return button;
  }
  return nullptr;
}

// The list runs from oldest to newest. With a limit of 1 and {a} selected, adding b gives {a, b},
// then a is erased and its button switched off, leaving {b}.
void SelectArtifactsPromptBehaviour::SetArtifactSelected(const std::string& artifactID, bool selected) {
  if (selected) {
    selectedArtifacts.push_back(artifactID);
  } else {
    std::erase(selectedArtifacts, artifactID);
  }
  if (std::ssize(selectedArtifacts) > artifactLimit) {
    // Copied before the erase, which would leave a reference to the front naming another key or
    // none.
    const std::string oldest = selectedArtifacts.front();
    selectedArtifacts.erase(selectedArtifacts.begin());
    if (const Ref<ArtifactButton> button = buttonFor(oldest)) button->SetSelected(false);
  }
}

}  // namespace crypts
