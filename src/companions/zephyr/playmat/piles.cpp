/*
 * Turns presses on a pile into a view of its cards or, after a long hold, into a request for the
 * reshuffle control. A press arms the pile and a release submits the click, while Update of the
 * reshuffle pile measures the hold in between. The pile and ReshuffleControlKeeper each send a
 * true and later a false to ZephyrManualReshuffle, which counts them and shows the control while
 * the count is positive and the deck allows it.
 */
#include "companions/zephyr/playmat/piles.h"

#include <algorithm>

#include "companions/zephyr/deck/morrow_deck.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "runtime/input/input.h"

namespace zephyr {

void ZephyrInspectablePile::Inspect(PileType pile) {
  const auto& deck = Finder::FindOrThrow<MorrowDeck>();
  auto& screen = Screen();
  if (pile == PileType::Deck) {
    screen.InspectPile(deck.Deck(), /*knownOrder=*/false, deck.CanManualReshuffle());
  } else {
    screen.InspectPile(deck.Discard(), /*knownOrder=*/true, /*canReshuffle=*/false);
  }
}

// Entering the pile also lands here, so a button or touch is required; otherwise a pointer merely
// passing over would arm it.
void ZephyrInspectablePile::press() {
  using runtime::Input;
  if (!acceptClicks || !(Input::GetMouseButtonDown(runtime::MouseButton::Left) || Input::TouchCount() > 0))
    return;
  if (!Screen().IsWorldSpaceInteractable()) return;
  // Must come before clickReady is set, or Update could measure the hold from an earlier tap.
  prepareClick();
  clickReady = true;
}

void ZephyrInspectablePile::release() {
  // The exchange comes first, so the pile is disarmed even when clicks are not accepted.
  if (std::exchange(clickReady, false) && acceptClicks) {
    submitClick();
  }
}

void ZephyrReshuffleAndInspectablePile::Update() {
  // With the threshold of 0.5, a tap at 10.0 becomes a hold at 10.5. From then on holdingTap keeps
  // it until clickReady drops.
  setHolding(clickReady && (holdingTap || Time::Now() - tapTime >= holdThreshold));
}

void ZephyrReshuffleAndInspectablePile::submitClick() {
  if (holdingTap) {
    setHolding(false);
  } else {
    Event_Inspect();
  }
}

void ZephyrReshuffleAndInspectablePile::setHolding(bool isHolding) {
  // Passes on changes only, which keeps the trues and falses paired for the counter.
  if (std::exchange(holdingTap, isHolding) == isHolding) return;
  if (const auto reshuffle = Finder::TryFind<ZephyrManualReshuffle>()) {
    reshuffle->RequireShowReshuffle(isHolding);
  }
}

bool ZephyrManualReshuffle::isAllowed() const { return GetComponent<MorrowDeck>()->CanManualReshuffle(); }

void ZephyrManualReshuffle::Update() {
  if (isAllowed()) return;
  showReshuffle = 0;
  reshuffleControl->SetActive(false);
}

void ZephyrManualReshuffle::RequireShowReshuffle(bool require) {
  // Update may have zeroed the count before a late false arrives. Without the floor it would fall
  // to -1, and the next true would only bring it back to 0 and show nothing.
  showReshuffle = std::max(showReshuffle + (require ? 1 : -1), 0);
  reshuffleControl->SetActive(showReshuffle > 0 && isAllowed());
}

void ZephyrManualReshuffle::Event_ManualReshuffle() {
  reshuffleControl->SetActive(false);
  StartRoutine(GetComponent<MorrowDeck>()->RebuildDeck(false));
}

void ReshuffleControlKeeper::OnPointerEnter(runtime::PointerEventData& /*event*/) {
  // Cancels a pending letGo, so a pointer that returns within the two seconds keeps the request it
  // already holds.
  StopAllRoutines();
  if (std::exchange(isKeeping, true)) return;
  reshuffle->RequireShowReshuffle(true);
}

void ReshuffleControlKeeper::OnPointerExit(runtime::PointerEventData& /*event*/) {
  if (!isKeeping) return;
  StartRoutine(letGo());
}

Routine ReshuffleControlKeeper::letGo() {
  constexpr float kLingerSeconds = 2;
  co_yield WaitForSeconds(kLingerSeconds);
  isKeeping = false;
  reshuffle->RequireShowReshuffle(false);
}

// Whatever else hides the control also ends the reshuffle's offer, and that resets its count.
void ReshuffleControlKeeper::OnDisable() { isKeeping = false; }

void ZephyrVariantReminder::OnEnable() { reminderObject->SetActive(Data().PlaysVariants()); }

}  // namespace zephyr
