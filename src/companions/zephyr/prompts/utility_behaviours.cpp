/*
 * Handlers here turn button presses into changes of the prompt, the preferences or the game, and
 * resolve the prompt by dismissing it. A result that others read from the prompt is written before
 * `Dismiss`. The pile viewer differs in that it draws itself once, at its start, from a copy of
 * the prompt's pile.
 */
#include "companions/zephyr/prompts/utility_behaviours.h"

#include <algorithm>

#include "companions/zephyr/deck/morrow_deck.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "foundation/text/l.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/toggle.h"
#include "storage/settings/lodge_prefs.h"

namespace zephyr {

void ZephyrSettingsPromptBehavior::initialize() {
  SettingsPromptBehavior::initialize();
  // Set without notifying, so that showing the stored preference does not count as the player
  // changing it and call the handler that writes it.
  concordChurnToggle->SetIsOnWithoutNotify(LodgePrefs().ZephyrIncludeConcordChurn.Get());
}

void ZephyrSettingsPromptBehavior::Event_IncludeConcordChurn(bool include) {
  LodgePrefs().ZephyrIncludeConcordChurn.Set(include);
}

void ZephyrInspectPilePromptBehavior::updateUI() {
  const ZephyrInspectPilePrompt& prompt = *Prompt();
  reshuffleButton->SetActive(prompt.CanReshuffle);
  MorrowPile pile;
  // Empty references are left out first, since the sort and the slots below dereference each card.
  std::ranges::copy_if(prompt.ReferencedPile, std::back_inserter(pile),
                       [](const Ref<MorrowCard>& card) { return static_cast<bool>(card); });
  if (!prompt.KnownOrder) {
    // Nobody may learn the order of a pile that is face down, so it is shown by name.
    std::ranges::stable_sort(pile, [](const Ref<MorrowCard>& left, const Ref<MorrowCard>& right) {
      return runtime::unicode::Collate(left->CardName(), right->CardName()) < 0;
    });
    // The slots are filled from the end of the pile, so the sorted names are turned round: A, B, C
    // becomes C, B, A, and slot 0 takes index 2, which is A.
    std::ranges::reverse(pile);
  }
  if (pile.size() > cardSlots.size()) {
    throw InvalidOperationException("The pile viewer has too few slots for " + std::to_string(pile.size()) +
                                    " cards.");
  }
  for (size_t slot = 0; slot < cardSlots.size(); ++slot) {
    SceneObject& spot = cardSlots[slot]->sceneObject();
    const bool filled = slot < pile.size();
    spot.SetActive(filled);
    if (!filled) continue;
    const Ref<MorrowCard>& card = pile[pile.size() - 1 - slot];
    Instantiate(*card->UIVersion, spot).SetActive(true);
  }
  if (emptyNotice) {
    emptyNotice->SetActive(pile.empty());
  }
  if (orderNote) {
    orderNote->SetText(L::LT(prompt.KnownOrder ? "zephyr.inspect.knownOrder" : "zephyr.inspect.hiddenOrder"));
    orderNote->sceneObject().SetActive(!pile.empty());
  }
}

void ZephyrInspectPilePromptBehavior::Event_Reshuffle() {
  // A second press must not start another rebuild of the deck.
  if (Prompt()->Resolved()) return;
  MorrowDeck& deck = Finder::FindOrThrow<MorrowDeck>();
  deck.StartRoutine(deck.RebuildDeck(false));
  Prompt()->CanReshuffle = false;
  Prompt()->Dismiss();
}

void ZephyrResumeGamePromptBehavior::Event_ResumeGame() {
  // Set before `Dismiss`, so that whoever waits for the prompt finds the answer in place.
  Prompt()->ResumingGame = true;
  Prompt()->Dismiss();
  Data().PrepareResumeGameInProgress();
  Screen().GotoPlaymat();
}

void ZephyrResumeGamePromptBehavior::Event_ClearGame() {
  Data().EndGameInProgress();
  Prompt()->ResumingGame = false;
  Prompt()->Dismiss();
}

}  // namespace zephyr
