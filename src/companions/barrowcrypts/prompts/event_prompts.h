/*
 * Declares the screens for events, tiles, prisoners, portals, collapses, player status, card
 * trashing and artifacts. A screen reads its prompt through Prompt(), fills its widgets in
 * initialize where it overrides that, and hands over its result when a handler calls Resolve with
 * an answer or Dismiss without one. On the event screens, -1 stands for no answer.
 * SelectArtifactsPromptBehaviour and ArtifactButton work as a pair: a toggled button reports to
 * the screen, and the screen keeps the list and switches buttons off.
 */
#pragma once

#include <string>
#include <vector>

#include "companions/barrowcrypts/prompts/records.h"

namespace runtime {
class Animator;
class Label;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace crypts {

class CryptsCampaignDataController;

/// Shows a content picture, or hides it for an empty name when `hideWhenEmpty`.
void ShowIllustration(const Ref<theme::PictureView>& picture, const std::string& imageName,
                      bool hideWhenEmpty);
/// The entries of `names` whose index is not among the event's choices so far, with those indices.
std::vector<std::pair<int, std::string>> RemainingTiles(const EventDefinition& event,
                                                        const CryptsCampaignDataController& data);

class EventPromptBehaviour : public PromptBehaviour<EventPrompt> {
 public:
  void Event_Continue() { Prompt()->Resolve(0); }
  /// Back without an answer.
  void Event_Dismiss() { Prompt()->Resolve(-1); }

  Ref<runtime::Label> titleText;
  Ref<runtime::Label> bodyText;
  Ref<runtime::Label> alertText;
  Ref<SceneObject> alertIcon;
  Ref<theme::PictureView> illustration;

 protected:
  void initialize() override;
};

class EventChoicePromptBehaviour : public EventPromptBehaviour {
 public:
  // The number is resolved unchanged, with no lookup, so the button has to send its position in
  // the event's choice keys.
  void Event_ChoiceClicked(int choice) { Prompt()->Resolve(choice); }

  std::vector<Ref<runtime::Label>> choiceButtonLabels;
  /// The buttons around the labels, of which those without a key are hidden.
  std::vector<Ref<SceneObject>> choiceButtons;

 protected:
  void initialize() override;
};

class TileChoicePromptBehaviour : public PromptBehaviour<EventPrompt> {
 public:
  void Event_ChoiceClicked(int buttonIndex);
  void Event_Dismiss() { Prompt()->Resolve(-1); }

  Ref<runtime::Label> titleText;
  Ref<runtime::Label> bodyText;
  std::vector<Ref<theme::PictureView>> tileImages;
  /// The pressable objects around the pictures.
  std::vector<Ref<SceneObject>> tileButtons;

 protected:
  void initialize() override;

 private:
  // Names on offer, by button position; filled by initialize and read on a click. Positions can
  // differ from the definition's indices once a tile has been taken.
  std::vector<std::string> shown;
};

class PrisonerChoicePromptBehaviour : public PromptBehaviour<EventPrompt> {
 public:
  void Event_ChoiceClicked(int buttonIndex);
  void Event_Dismiss() { Prompt()->Resolve(-1); }

  Ref<runtime::Label> titleText;
  Ref<runtime::Label> bodyText;
  std::vector<Ref<theme::PictureView>> prisonerImages;
  std::vector<Ref<runtime::Label>> prisonerNames;
  std::vector<Ref<SceneObject>> prisonerButtons;
  // Which completed events take a prisoner off the screen; matched by prisonerSpriteName, and the
  // first record found is used.
  std::vector<PrisonerRemovalEvent> prisonerRemovalEvents;

 protected:
  void initialize() override;

 private:
  std::vector<std::string> shown;
};

class EventTileDetailsPromptBehaviour : public PromptBehaviour<EventTileDetailsPrompt> {
 public:
  void Event_Dismiss() { Prompt()->Dismiss(); }

  Ref<runtime::Label> titleText;
  std::vector<Ref<theme::PictureView>> tileImages;

 protected:
  void initialize() override;
};

class PortalPromptBehaviour : public PromptBehaviour<PortalPrompt> {
 public:
  void Event_Continue() { Prompt()->Resolve(0); }

  Ref<runtime::Label> bodyText;
  Ref<runtime::Label> alertText;
  Ref<SceneObject> alertImage;

 protected:
  void initialize() override;
};

class CollapsePromptBehaviour : public PromptBehaviour<CollapsePrompt> {
 public:
  void Event_Dismiss() { Prompt()->Dismiss(); }

  Ref<runtime::Label> bodyText;
  Ref<runtime::Label> alertText;
  Ref<theme::PictureView> illustration;

 protected:
  void initialize() override;
};

// Reads no data from its prompt: each handler resolves with a fixed status, and Invalid stands for
// closing without a choice.
class PlayerStatusPromptBehaviour : public PromptBehaviour<PlayerStatusPrompt> {
 public:
  void Event_Died() { Prompt()->Resolve(PlayerStatus::Died); }
  void Event_Rescued() { Prompt()->Resolve(PlayerStatus::Rescued); }
  void Event_Cancel() { Prompt()->Resolve(PlayerStatus::Invalid); }
};

/// Which cards of the row to trash at the end of a round.
class TrashCardsPromptBehaviour : public PromptBehaviour<TrashCardsPrompt> {
 public:
  // The words are both passed to the description text and compared in initialize. A word other
  // than left or right is treated there as middle, so a new option needs its own branch.
  static constexpr std::array<const char*, 3> discardOptions{"left", "right", "middle"};
  // No middle here: initialize takes anything but left as right.
  static constexpr std::array<const char*, 2> escalatedDiscardOptions{"left", "right"};
  static constexpr const char* endOfTurn1TitleKey = "CRPT.trashcards.turn1.title";
  static constexpr const char* endOfTurn1DescKey = "CRPT.trashcards.turn1.description";
  static constexpr const char* titleKey = "CRPT.trashcards.title";
  /// Takes the position's word and the number of cards.
  static constexpr const char* descKey = "CRPT.trashcards.description";
  static constexpr const char* rowWipeDescKey = "CRPT.trashcards.rowwipe.description";

  void Event_Dismiss() { Prompt()->Dismiss(); }

  Ref<runtime::Label> titleLabel;
  Ref<runtime::Label> descriptionLabel;
  Ref<runtime::Label> reminderLabel;
  /// The card row, left to right: each shows a card that stays or one to trash.
  std::vector<Ref<SceneObject>> cardContainers;
  Ref<SceneObject> keptCardTemplate;
  Ref<SceneObject> trashedCardTemplate;

 protected:
  void initialize() override;

 private:
  void fill(const std::vector<bool>& trashed);
};

class SelectArtifactsPromptBehaviour;

class ArtifactButton : public Component {
 public:
  static constexpr const char* kActive = "Score_Active";

  void Event_ToggleSelected();
  void SetSelected(bool selected);

  // The ID that buttonFor compares and that ends up in the resolved list.
  std::string artifactKey;
  Ref<runtime::Animator> anim;
  bool isSelected = false;
  // Set in Start from the parents; until then, or without such a parent, a toggle changes the
  // button alone.
  Ref<SelectArtifactsPromptBehaviour> selectArtifactsPrompt;

 private:
  void Start() override;
};

class SelectArtifactsPromptBehaviour : public PromptBehaviour<SelectArtifactsPrompt> {
 public:
  void SetArtifactSelected(const std::string& artifactID, bool selected);
  void Event_Confirm() { Prompt()->Resolve(selectedArtifacts); }

  // Going over it drops the oldest key instead of refusing the new one.
  int artifactLimit = 1;
  std::vector<Ref<ArtifactButton>> artifactButtons;
  // Oldest first, which decides what is dropped; this list is the answer on confirm.
  std::vector<std::string> selectedArtifacts;

 protected:
  void initialize() override;

 private:
  Ref<ArtifactButton> buttonFor(const std::string& artifactID) const;
};

}  // namespace crypts
