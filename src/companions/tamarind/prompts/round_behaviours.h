/*
 * Declares the screens for the round's pop-ups and the handlers that their buttons call. The
 * handlers turn a click into the int that the matching result struct names, or into a count or an
 * index for events, and pass it to `Event_Choose` of the shared base. The tussle results only get
 * dismissed, so they use the plain prompt base instead. The `Ref` fields are the parts of the
 * scene that `initialize` fills, and many of them may be left unset.
 */
#pragma once

// The round's pop-ups: tussles, events and the cactus.

#include "companions/tamarind/prompts/behaviours.h"

namespace tamarind {

class TMDTusslePromptBehaviour : public TMDChoiceBehaviour<TMDTusslePrompt> {
 public:
  void Event_Won() { Event_Choose(TussleResult::Won); }
  void Event_Tied() { Event_Choose(TussleResult::Tied); }
  void Event_Lost() { Event_Choose(TussleResult::Lost); }

  static constexpr const char* headerLocKey = "TMD.tussle.prompt.header";

  Ref<runtime::Label> headerText;

 private:
  void initialize() override;
};

class TMDTussleResultsPromptBehaviour : public PromptBehaviour<TMDTussleResultsPrompt> {
 public:
  /// Year + 1 points for years 1 to 4.
  static int TussleValue(int year);

  static constexpr const char* wonHeaderLocKey = "TMD.tussleresults.prompt.won.header";
  static constexpr const char* tiedHeaderLocKey = "TMD.tussleresults.prompt.tied.header";
  static constexpr const char* lostHeaderLocKey = "TMD.tussleresults.prompt.lost.header";
  // For a win or a tie in any year but the fourth, which takes the next key.
  static constexpr const char* scoreBanditLocKey = "TMD.tussleresults.prompt.scorebandit";
  static constexpr const char* scoreLocKey = "TMD.tussleresults.prompt.score";
  // Used for every loss, with the year's value undoubled.
  static constexpr const char* scoreLoseLocKey = "TMD.tussleresults.prompt.lose";
  static constexpr const char* normalIncomeKey = "TMD.tussleresults.prompt.takeincome";
  // Replaces the normal income text in year 3 only.
  static constexpr const char* year3IncomeKey = "TMD.tussleresults.prompt.takeincomeor";
  static constexpr const char* nextYearLocKey = "TMD.tussleresults.prompt.beginnextyear";
  // For year 4, after which no further year begins. An extra tussle uses the OK key instead.
  static constexpr const char* scoringLocKey = "TMD.tussleresults.prompt.proceedtoscoring";
  static constexpr const char* okLocKey = "generic.ok";

  void Event_Dismiss();

  Ref<runtime::Label> headerText;
  Ref<runtime::Label> scoreText;
  Ref<runtime::Label> incomeText;
  Ref<runtime::Label> dismissButtonText;
  // Shown after a loss or a tie in years 1 to 3, and hidden after a win.
  Ref<SceneObject> banditAdded;
  Ref<SceneObject> incomeContainer;

 private:
  void initialize() override;
};

class TMDEventPromptBehaviour : public TMDChoiceBehaviour<TMDEventPrompt> {
 public:
  // An event without choices has one way on, and 0 stands for it.
  void Event_Continue() { Event_Choose(0); }

  Ref<runtime::Label> titleText;
  Ref<runtime::Label> bodyText;
  Ref<runtime::Label> gameText;
  Ref<SceneObject> gameTextArea;
  Ref<theme::PictureView> illustration;
  // Needs a `{}` where the event's image name goes.
  std::string illustrationPathFormat = "art/tamarind/{}";

 protected:
  // Protected rather than private, because the choice screen calls it before it sets up its
  // buttons.
  void initialize() override;
};

class TMDEventChoicePromptBehaviour : public TMDEventPromptBehaviour {
 public:
  struct ChoiceButton {
    Ref<SceneObject> button;
    Ref<runtime::Label> label;
  };

  // The index goes out unchanged as the result, so it must be the button's position in
  // `choiceButtons`, which is also the position of its key in the event.
  void Event_ChoiceClicked(int choice) { Event_Choose(choice); }

  // Each entry needs its `button` set, since it is switched on or off without a test.
  std::vector<ChoiceButton> choiceButtons;

 private:
  void initialize() override;
};

// Answers the same prompt as the event screens but with a number of cows. The toggles only store
// the number; nothing is sent until `Event_Resolve`.
class TMDEventWranglePromptBehaviour : public TMDChoiceBehaviour<TMDEventPrompt> {
 public:
  void Event_ToggleSelected(int value) { cows = value; }
  void Event_Resolve() { Event_Choose(cows); }
  // Below 0, so that it cannot be mistaken for a count.
  void Event_Back() { Event_Choose(-1); }

 private:
  // The answer when no toggle has reported a value before resolving, so a toggle that is on from
  // the start should stand for the same number.
  int cows = 3;
};

class TMDCactusPromptBehaviour : public TMDChoiceBehaviour<TMDCactusPrompt> {
 public:
  void Event_Wrangle() { Event_Choose(CactusResult::Wrangle); }
  void Event_NoWrangle() { Event_Choose(CactusResult::NoWrangle); }

  static constexpr const char* headerLocKey = "TMD.cactus.prompt.header";
  static constexpr const char* wrangleLocKey = "TMD.cactus.prompt.wrangle";
  static constexpr const char* leavesOneLocKey = "TMD.cactus.prompt.leavesone";
  static constexpr const char* leavesLocKey = "TMD.cactus.prompt.leaves";

  Ref<runtime::Label> headerText;
  /// The heading and the rows of the figures that arrive, shown only when some do.
  Ref<SceneObject> arrivals;
  Ref<SceneObject> banditContainer;
  Ref<SceneObject> cowContainer;
  // Copied once for each arriving figure; without it no tokens appear, but the texts still work.
  Ref<SceneObject> tokenTemplate;
  // Shown only when all three added counts are exactly 0.
  Ref<SceneObject> nothingAddedText;
  /// Tells the table to take bandits off when a card brings a town that holds too many back to the most.
  Ref<runtime::Label> leavingText;
  Ref<runtime::Label> wrangleText;
  Ref<SceneObject> wrangleTextContainer;
  // Shown together when wrangling is offered; otherwise `dismissButton` takes their place.
  std::vector<Ref<SceneObject>> wrangleButtons;
  Ref<SceneObject> dismissButton;

 private:
  void initialize() override;
  // `flag` is the name of the bool to set on the token's animator, so it has to match the
  // template's animator.
  void addTokens(const Ref<SceneObject>& container, int count, const char* flag);
};

}  // namespace tamarind
