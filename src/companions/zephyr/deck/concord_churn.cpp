/*
 * Picks two places of the Concord row, names them in the instruction and animates them together
 * with the deck picture. Picks can be set while the card is inactive: `OnEnable` shows them later,
 * and disabling the card stops the animation.
 */
#include "companions/zephyr/deck/concord_churn.h"

#include <algorithm>

#include "foundation/text/l.h"
#include "runtime/animation/animator.h"
#include "runtime/core/random.h"
#include "runtime/ui/label.h"

namespace zephyr {
namespace {

bool IsInRow(int spot) { return spot >= 0 && spot < ConcordChurn::kRowLength; }

}  // namespace

void ConcordChurn::Event_GeneratePicks() {
  const int one = runtime::Random::Range(0, kRowLength);
  // A step of 1 to 4 around the row of 5 cannot end where it began. From place 3 a step of 4 gives
  // 7 % 5 = 2, so the picks are 2 and 3.
  const int other = (one + runtime::Random::Range(1, kRowLength)) % kRowLength;
  SetPicks(std::min(one, other), std::max(one, other));
}

void ConcordChurn::SetPicks(int first, int second) {
  if (!IsInRow(first) || !IsInRow(second)) {
    Event_GeneratePicks();
    return;
  }
  firstRandom = first;
  secondRandom = second;
  if (IsActiveAndEnabled()) {
    showPicks();
  }
}

void ConcordChurn::HideDecoration() { decorationContainer->SetActive(false); }

void ConcordChurn::OnEnable() {
  // Still -1 when the card is enabled before its picks are set; `SetPicks` then shows them itself.
  if (firstRandom < 0) return;
  showPicks();
}

void ConcordChurn::showPicks() {
  decorationContainer->SetActive(true);
  if (instructionText) {
    instructionText->SetText(
        L::LT(instructionKey, L::LT(rowIndexKeys[firstRandom]), L::LT(rowIndexKeys[secondRandom])));
  }
  // Stops a routine that may still be in its delay, so that two never run at once.
  resetAnimation();
  playing = StartRoutine(playAnimation());
}

void ConcordChurn::resetAnimation() {
  playing.Stop();
  for (const Ref<runtime::Animator>& animator : rowAnimators) {
    if (animator) {
      animator->SetBool(replaceAnimParam, false);
    }
  }
  if (deckAnimator) {
    deckAnimator->SetBool(replaceAnimParam, false);
  }
}

Routine ConcordChurn::playAnimation() {
  co_yield WaitForSeconds(prePlayDelay);
  deckAnimator->SetBool(replaceAnimParam, true);
  rowAnimators.at(firstRandom)->SetBool(replaceAnimParam, true);
  rowAnimators.at(secondRandom)->SetBool(replaceAnimParam, true);
}

}  // namespace zephyr
