/*
 * Fills the round's pop-ups from their prompts when they open. Each `initialize` reads the
 * prompt's plain values, picks the texts for them and switches scene objects on or off; the
 * choices and dismissals then go back through the event methods. The choice screen for events
 * builds on the plain event screen, and the cactus screen also creates a token for each arriving
 * figure. Nothing here changes the game's state.
 */
#include "companions/tamarind/prompts/round_behaviours.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/hierarchy.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "theme/parts/graphics.h"

namespace tamarind {

void TMDTusslePromptBehaviour::initialize() { ShowKey(headerText, headerLocKey, Prompt()->Year); }

// Year 1 gives 2 points and year 4 gives 5. A year outside 1 to 4 gives 0.
int TMDTussleResultsPromptBehaviour::TussleValue(int year) { return year >= 1 && year <= 4 ? year + 1 : 0; }

void TMDTussleResultsPromptBehaviour::initialize() {
  const TMDTussleResultsPrompt& shown = *Prompt();
  const int value = TussleValue(shown.Year);
  // Chapters 3 and 6 double a win or a tie: year 3 in chapter 6 is worth 4, shown as 8. The loss
  // below shows the plain value instead.
  const int doubled = shown.Chapter == 3 || shown.Chapter == 6 ? 2 * value : value;
  // Year 4 has its own text for a win or a tie; a loss uses one text in every year.
  const char* scoreKey = shown.Year == 4 ? scoreLocKey : scoreBanditLocKey;
  switch (shown.TussleResult) {
    case TussleResult::Lost:
      ShowKey(headerText, lostHeaderLocKey);
      ShowKey(scoreText, scoreLoseLocKey, value);
      if (banditAdded) banditAdded->SetActive(shown.Year < 4);
      break;
    case TussleResult::Won:
      ShowKey(headerText, wonHeaderLocKey);
      ShowKey(scoreText, scoreKey, doubled);
      if (banditAdded) banditAdded->SetActive(false);
      break;
    // Takes a tie, and also any value that is neither `Won` nor `Lost`. A tie scores like a win
    // but shows the bandit like a loss.
    default:
      ShowKey(headerText, tiedHeaderLocKey);
      ShowKey(scoreText, scoreKey, doubled);
      if (banditAdded) banditAdded->SetActive(shown.Year < 4);
      break;
  }
  const bool income = !shown.IsExtra && shown.Year <= 3;
  if (incomeContainer) incomeContainer->SetActive(income);
  if (income) {
    ShowKey(incomeText, shown.Year == 3 ? year3IncomeKey : normalIncomeKey);
  }
  // The extra tussle is tested first, so in year 4 it still reads OK rather than announcing the
  // scoring.
  ShowKey(dismissButtonText, shown.IsExtra ? okLocKey : shown.Year > 3 ? scoringLocKey : nextYearLocKey);
}

void TMDTussleResultsPromptBehaviour::Event_Dismiss() {
  if (Prompt()) Prompt()->Dismiss();
}

void TMDEventPromptBehaviour::initialize() {
  const EventDefinition& event = Prompt()->EventDefinition;
  ShowKey(titleText, event.effectTitleKey);
  ShowKey(bodyText, event.effectFlavorTextKey);
  ShowKey(gameText, event.effectGameTextKey);
  // The text's whole area goes, so that an event without game text leaves no empty frame.
  if (gameTextArea) gameTextArea->SetActive(!event.effectGameTextKey.empty());
  if (!illustration) return;
  illustration->sceneObject().SetActive(!event.effectImageName.empty());
  // The format is a field that can change, so it is parsed at run time. With the default, an image
  // named "barn" loads "art/tamarind/barn".
  if (!event.effectImageName.empty())
    illustration->Load(fmt::format(fmt::runtime(illustrationPathFormat), event.effectImageName));
}

void TMDEventChoicePromptBehaviour::initialize() {
  // The base fills the title, texts and picture first; only the buttons are added here.
  TMDEventPromptBehaviour::initialize();
  const std::vector<std::string>& keys = Prompt()->EventDefinition.choiceButtonKeys;
  for (std::size_t index = 0; index < choiceButtons.size(); ++index) {
    // Buttons and keys pair by index. With three buttons and two keys the third button is hidden.
    const bool shown = index < keys.size();
    choiceButtons[index].button->SetActive(shown);
    if (shown) ShowKey(choiceButtons[index].label, keys[index]);
  }
}

void TMDCactusPromptBehaviour::initialize() {
  const TMDCactusPrompt& shown = *Prompt();
  ShowKey(headerText, headerLocKey, shown.Turn);
  // One cow added for a total of 4 offers the wrangle; two added for a total of 3 does not.
  const bool offersWrangle = shown.CowsAdded >= 1 && shown.TotalCows >= 4;
  if (offersWrangle) ShowKey(wrangleText, wrangleLocKey, shown.TotalCows);
  if (wrangleTextContainer) wrangleTextContainer->SetActive(offersWrangle);
  SceneObjectUtil::SetAllActive(wrangleButtons, offersWrangle);
  // The opposite of the wrangle buttons, so the screen has one way out at a time.
  if (dismissButton) dismissButton->SetActive(!offersWrangle);
  // Bullets count here because their tokens go into the bandits' container.
  const bool banditsArrive = shown.BanditsAdded > 0 || shown.BulletsAdded > 0;
  const bool cowsArrive = shown.CowsAdded > 0;
  if (arrivals) arrivals->SetActive(banditsArrive || cowsArrive);
  if (banditContainer) banditContainer->SetActive(banditsArrive);
  if (cowContainer) cowContainer->SetActive(cowsArrive);
  // A count below 0 is the card taking a town that holds too many back to the most that it may hold.
  const int banditsLeaving = -std::min(shown.BanditsAdded, 0);
  if (leavingText) {
    leavingText->sceneObject().SetActive(banditsLeaving > 0);
    if (banditsLeaving > 0)
      ShowText(leavingText,
               banditsLeaving == 1 ? L::LT(leavesOneLocKey) : L::LT(leavesLocKey, banditsLeaving));
  }
  // Tests for exactly 0, so leaving bandits do not also read as nothing added.
  if (nothingAddedText)
    nothingAddedText->SetActive(shown.BanditsAdded == 0 && shown.BulletsAdded == 0 && shown.CowsAdded == 0);
  addTokens(banditContainer, shown.BanditsAdded, "Bandit");
  addTokens(banditContainer, shown.BulletsAdded, "Bullet");
  addTokens(cowContainer, shown.CowsAdded, "Cow");
}

// A count of 0 or less makes no token, so leaving bandits need no test by the caller. Tokens are
// added to what the container already holds.
void TMDCactusPromptBehaviour::addTokens(const Ref<SceneObject>& container, int count, const char* flag) {
  if (!container || !tokenTemplate) return;
  for (int token = 0; token < count; ++token) {
    SceneObject& made = runtime::Instantiate(*tokenTemplate, container);
    made.SetActive(true);
    // The copies share one template; the flag tells its animator which figure to be.
    if (const Ref<runtime::Animator> animator = made.GetComponent<runtime::Animator>())
      animator->SetBool(flag, true);
  }
}

}  // namespace tamarind
