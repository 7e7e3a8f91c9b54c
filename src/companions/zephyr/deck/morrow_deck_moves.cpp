/*
 * Carries out draws, undos and reshuffles. A move starts by lifting a card onto one carrier,
 * laying the face-up card on the other and setting the animators' triggers; the animation's events
 * do the rest. The first event sends the former face-up card to its pile, the second lays the new
 * one in the present area. `readyForAction` is false from the start until the second event or the
 * end of a reshuffle, which keeps another draw or undo out.
 */
#include <algorithm>

#include "companions/zephyr/deck/concord_churn.h"
#include "companions/zephyr/deck/morrow_deck.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "runtime/animation/animator.h"

namespace zephyr {
namespace {

// Of the difficulties 0 to 3, the last two let a card raise the smart politics flag, and only in a
// solo game.
constexpr int kFirstSmartDifficulty = 2;

/// The card takes its parent's size and angle, and stays where it is on the screen.
void HandTo(MorrowCard& card, SceneObject& parent) {
  card.sceneObject().SetParent(parent, Keep::WorldPose);
  card.transform().SetLocalScale({1, 1, 1});
  card.transform().SetLocalEulerAngles({});
}

void PutIn(MorrowCard& card, SceneObject& parent) {
  HandTo(card, parent);
  card.transform().SetLocalPosition({});
}

// Closes the local offset that HandTo left: after 0.1 of 0.4 seconds a quarter of the way is done.
// With 0 seconds the loop is skipped, so nothing is divided by zero, and the last line removes
// what the final frame left over.
Routine GlideHome(Ref<MorrowCard> card, float seconds) {
  const Vector3 from = card->transform().LocalPosition();
  const double start = Time::Now();
  while (Time::Now() - start < seconds) {
    const auto fraction = static_cast<float>((Time::Now() - start) / seconds);
    card->transform().SetLocalPosition(runtime::Lerp(from, Vector3(), fraction));
    co_yield NextFrame();
  }
  card->transform().SetLocalPosition({});
}

/// Takes the top card off a pile, if it has one, and hands it to a carrier.
Ref<MorrowCard> Lift(MorrowPile& pile, SceneObject& area, SceneObject& carrier) {
  if (pile.empty()) return nullptr;
  const Ref<MorrowCard> card = pile.back();
  pile.pop_back();
  card->sceneObject().SetActive(false);
  PutIn(*card, area);
  HandTo(*card, carrier);
  card->sceneObject().SetActive(true);
  return card;
}

}  // namespace

void MorrowDeck::Draw() {
  if (!screenController->readyForAction) return;
  dataController->topCardsKnown = std::max(dataController->topCardsKnown - 1, 0);
  beginDraw();
}

void MorrowDeck::beginDraw() {
  drawn = dataController->needReshuffle ? nullptr : Lift(deck, *deckArea, *deckPresentMover);
  beginMove(drawParam, *discardPresentMover);
}

void MorrowDeck::Undo() {
  if (!screenController->readyForAction) return;
  // The card that asked for the reshuffle, or that emptied the deck, goes back on the deck, so the
  // request lapses.
  dataController->needReshuffle = false;
  dataController->topCardsKnown = std::min(dataController->topCardsKnown + 1, static_cast<int>(deck.size()));
  drawn = Lift(discard, *discardArea, *discardPresentMover);
  if (presented) {
    presented->GetComponent<runtime::Animator>()->SetTrigger(turnDownParam);
  }
  beginMove(undoParam, *deckPresentMover);
  save();
}

void MorrowDeck::beginMove(const char* trigger, SceneObject& carrierAway) {
  screenController->readyForAction = false;
  refreshPiles();
  updateVerbose(drawn, true);
  if (presented) {
    PutIn(*presented, carrierAway);
  }
  anim->SetTrigger(trigger);
  if (!drawn || !drawn->isSmartPolitics) {
    anim->SetBool(smartPoliticsParam, false);
  }
  if (drawn) {
    drawn->GetComponent<runtime::Animator>()->SetTrigger(trigger);
    liftingCard = StartRoutine(GlideHome(drawn, premoveDelay));
  }
}

void MorrowDeck::Event_DrawHoldDiscard() { putAway(Pile::Discard); }

void MorrowDeck::Event_UndoHoldDeck() { putAway(Pile::Deck); }

void MorrowDeck::putAway(Pile pile) {
  if (!presented) {
    save();
    return;
  }
  // From here until it lands, the card is in neither pile and is not the `ExtraCardToSave`, so a
  // save in between counts one card too few.
  placed = std::exchange(presented, nullptr);
  placedOn = pile;
  HandTo(*placed, pile == Pile::Deck ? *deckArea : *discardArea);
  if (pile == Pile::Discard && !discard.empty()) {
    if (const Ref<ConcordChurn> covered = discard.back()->GetComponent<ConcordChurn>()) {
      covered->HideDecoration();
    }
  }
  placingCard = StartRoutine(glideOntoPile());
}

Routine MorrowDeck::glideOntoPile() {
  co_yield StepThrough(GlideHome(placed, postmoveDelay));
  landPlacedCard();
  save();
}

// Both the end of the glide and the next event call this; whichever comes second finds `placed`
// empty and does nothing. An interrupted glide leaves the card short of its pile, so the position
// is set again.
void MorrowDeck::landPlacedCard() {
  if (!placed) return;
  placed->transform().SetLocalPosition({});
  (placedOn == Pile::Deck ? deck : discard).push_back(std::exchange(placed, nullptr));
  refreshPiles();
}

void MorrowDeck::presentDrawnCard() {
  // After a long frame the glides may lag behind the animation, and the next move must find them over.
  liftingCard.Stop();
  placingCard.Stop();
  landPlacedCard();
  if (!drawn) return;

  presented = std::exchange(drawn, nullptr);
  PutIn(*presented, *presentArea);
  if (dataController->playerCount == 1 && dataController->difficulty >= kFirstSmartDifficulty) {
    anim->SetBool(smartPoliticsParam, presented->isSmartPolitics);
  }
}

void MorrowDeck::Event_DrawHoldPresent() {
  presentDrawnCard();
  // A request found here is from before the draw, so beginDraw lifted nothing and the reshuffle
  // draws afresh. One that is set below waits for the next draw, so the card that causes it stays
  // in view.
  if (dataController->needReshuffle) {
    StartRoutine(reshuffle(true));
  } else {
    screenController->readyForAction = true;
    dataController->needReshuffle = deck.empty() || (presented && presented->IsReshuffleCard());
  }
  save();
}

void MorrowDeck::Event_UndoHoldPresent() {
  presentDrawnCard();
  screenController->readyForAction = true;
  save();
}

Routine MorrowDeck::RebuildDeck(bool drawWhenDone) {
  // On this component whoever asks, so that clearing the table stops it.
  const RoutineHandle rebuilding = StartRoutine(reshuffleWhenIdle(drawWhenDone));
  co_yield WaitWhile([rebuilding] { return rebuilding.IsRunning(); });
}

Routine MorrowDeck::reshuffleWhenIdle(bool drawWhenDone) {
  // The draw's event starts `reshuffle` directly instead, since `readyForAction` is still false
  // there and this wait would not end.
  co_yield WaitUntil([this] { return screenController->readyForAction; });
  co_yield StepThrough(reshuffle(drawWhenDone));
}

Routine MorrowDeck::reshuffle(bool drawWhenDone) {
  screenController->readyForAction = false;
  updateVerbose(nullptr, false);
  anim->SetBool(smartPoliticsParam, false);
  if (presented) {
    PutIn(*presented, *discardArea);
    discard.push_back(std::exchange(presented, nullptr));
    refreshPiles();
  }

  // Event_DoneShuffling takes one off each time: 2 to 1 ends the wait for the discard's stage, 1
  // to 0 the wait for the deck's. An empty discard leaves only the second stage.
  waitingForShuffle = discard.empty() ? 1 : 2;
  if (!discard.empty()) {
    // Must come before the discard is emptied, since it copies the top cards from there.
    fillReshuffleSlots();
    std::ranges::copy(std::exchange(discard, {}), std::back_inserter(deck));
    anim->SetTrigger(shuffleDiscardParam);
    co_yield WaitUntil([this] { return waitingForShuffle <= 1; });
  }
  for (const Ref<MorrowCard>& card : deck) {
    card->sceneObject().SetActive(false);
    PutIn(*card, *deckArea);
  }
  fakeDiscardRenderer->SetActive(false);
  fakeDeckRenderer->SetActive(true);
  anim->SetTrigger(shuffleParam);
  co_yield WaitWhile([this] { return Shuffling(); });

  discardArea->SetActive(true);
  refreshPiles();
  Shuffle(false);
  if (drawWhenDone) {
    co_yield NextFrame();
    // beginDraw reads `needReshuffle` again: if it is still set, no card is lifted and the events
    // lead back to a reshuffle. `readyForAction` stays false until that draw ends.
    beginDraw();
  } else {
    screenController->readyForAction = true;
  }
}

void MorrowDeck::fillReshuffleSlots() {
  // With 10 discards and 3 slots this is 7, so the slots show the cards at 7, 8 and 9. With 2
  // discards it is 0, and the third slot is hidden.
  const std::size_t first = discard.size() - std::min(discard.size(), discardReshuffleCards.size());
  for (std::size_t index = 0; index < discardReshuffleCards.size(); ++index) {
    SceneObject& slot = *discardReshuffleCards[index];
    for (const Ref<SceneObject>& old : slot.Children()) {
      Destroy(old);
    }
    slot.SetActive(index < discard.size());
    if (index < discard.size()) {
      Instantiate(discard[first + index]->sceneObject(), slot).SetActive(true);
    }
  }
}

void MorrowDeck::Event_DoneShuffling() { waitingForShuffle = std::max(waitingForShuffle - 1, 0); }

void MorrowDeck::Event_HideDiscard() {
  discardArea->SetActive(false);
  fakeDiscardRenderer->SetActive(false);
}

}  // namespace zephyr
