/*
 * Builds, loads, shuffles and clears the deck and its discard pile, and keeps their look in step
 * with their contents. A new or loaded game first clears the table, then fills the piles and lays
 * them out; a new one is also shuffled and saved. Saved churn picks go in last, through
 * `LoadConcordChurn`, since they are found by their place in a filled pile.
 */
#include "companions/zephyr/deck/morrow_deck.h"

#include <set>

#include "companions/zephyr/deck/concord_churn.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "engine/screen/platform_util.h"
#include "runtime/animation/animator.h"
#include "storage/settings/lodge_prefs.h"

// The deck at rest: building, loading and clearing it. Its moves are in morrow_deck_moves.cpp.
namespace zephyr {
namespace {

void MoveWithinRange(SceneObject& pile, const PositionRange& range, const MorrowPile& cards) {
  // The fuller the pile, the nearer it lies to `range.max`: 10 cards of 40 put it a quarter of the
  // way from `range.min`. The test for zero avoids a division by zero when both piles were laid
  // out empty.
  const float fill =
      range.maxDeckCount > 0 ? static_cast<float>(cards.size()) / static_cast<float>(range.maxDeckCount) : 0;
  pile.transform().SetLocalPosition(runtime::Lerp(range.min, range.max, fill));
}

void RestorePicks(const MorrowPile& pile, const std::vector<ConcordChurnCardModel>& saved) {
  for (const ConcordChurnCardModel& entry : saved) {
    // `deckIndex` is a place in the pile counted from the bottom, not a card id. Entries that
    // point outside the pile, or at a card that is no churn card, are skipped.
    if (entry.deckIndex < 0 || entry.deckIndex >= std::ssize(pile)) continue;
    if (const Ref<ConcordChurn> churn = pile[entry.deckIndex]->GetComponent<ConcordChurn>()) {
      churn->SetPicks(entry.firstSpot, entry.secondSpot);
    }
  }
}

void GeneratePicks(const MorrowPile& pile) {
  for (const Ref<MorrowCard>& card : pile) {
    if (const Ref<ConcordChurn> churn = card->GetComponent<ConcordChurn>()) {
      churn->Event_GeneratePicks();
    }
  }
}

}  // namespace

void MorrowDeck::Start() {
  using namespace hfi::core::platformdependent;
  dataController = Data();
  screenController = Screen();
  refreshPiles();
  anim->SetBool(phoneParam, PlatformUtil::CurrentPlatform() == QivPlatformUtil::PHONE);
}

MorrowDeckDefinition MorrowDeck::GetDeckDefinition(int humanPlayers) const {
  return CardCatalog::Get().DeckFor(dataController->ExpansionLevel, humanPlayers);
}

// `dataController` is null until `Start` has run, and the answer is no until then.
bool MorrowDeck::CanManualReshuffle() const { return dataController && dataController->topCardsKnown > 0; }

Ref<MorrowCard> MorrowDeck::makeCard(const MorrowDeckDefinition::Card& card, SceneObject& area) const {
  return Instantiate(templateOf(card), area).GetComponent<MorrowCard>();
}

void MorrowDeck::BuildDeck(int humanPlayers) {
  Cleanup();
  // `Cleanup` leaves the box alone, so the last game's ids have to be dropped here.
  box.clear();
  const bool includesChurn = LodgePrefs().ZephyrIncludeConcordChurn.Get();
  for (const MorrowDeckDefinition::Card& card : GetDeckDefinition(humanPlayers).Cards) {
    if (card.design->marker == CardMarker::Churn && !includesChurn) {
      // A churn card that the setting leaves out is never made; only its id is kept, in the box.
      box.push_back(card.copy->id);
    } else {
      deck.push_back(makeCard(card, *deckArea));
    }
  }
  layOutNewPiles();
  Shuffle(true);
}

void MorrowDeck::LoadDeck(int humanPlayers, const std::vector<int>& deckIds,
                          const std::vector<int>& discardIds, const std::vector<int>& boxIds) {
  // Not `Cleanup`, which would also reset `topCardsKnown` and `needReshuffle`; loading leaves both
  // as they are.
  clearTable();
  box = boxIds;
  const MorrowDeckDefinition definition = GetDeckDefinition(humanPlayers);
  // Shared by both piles, so an id listed twice gives one card. The deck is loaded first and wins
  // over the discard pile.
  std::set<int> loaded;
  const auto load = [&](const std::vector<int>& ids, SceneObject& area, MorrowPile& pile) {
    for (const int id : ids) {
      if (const auto* card = definition.Find(id); card && loaded.insert(id).second) {
        pile.push_back(makeCard(*card, area));
      }
    }
    // For a churn card whose picks the file has lost.
    GeneratePicks(pile);
  };
  load(deckIds, *deckArea, deck);
  load(discardIds, *discardArea, discard);
  layOutNewPiles();
}

void MorrowDeck::LoadConcordChurn(const std::vector<ConcordChurnCardModel>& deckChurns,
                                  const std::vector<ConcordChurnCardModel>& discardChurns) {
  RestorePicks(deck, deckChurns);
  RestorePicks(discard, discardChurns);
}

void MorrowDeck::layOutNewPiles() {
  initialized = true;
  // Both piles are measured against all cards in play, as any of them may end up in either. With
  // 30 in the deck and 6 discarded, each range is full at 36.
  deckPositionRange.maxDeckCount = discardPositionRange.maxDeckCount =
      static_cast<int>(deck.size() + discard.size());
  refreshPiles();
}

void MorrowDeck::refreshPiles() {
  // During a shuffle the piles keep their look, and `onPilesChanged` is not invoked either.
  if (Shuffling()) return;
  fakeDeckRenderer->SetActive(!deck.empty());
  fakeDiscardRenderer->SetActive(!discard.empty());
  MoveWithinRange(*deckArea, deckPositionRange, deck);
  MoveWithinRange(*discardArea, discardPositionRange, discard);
  for (const Ref<MorrowCard>& card : deck) {
    card->sceneObject().SetActive(false);
  }
  for (const Ref<MorrowCard>& card : discard) {
    // Only the top card of the discard pile is visible, while the cards of the deck are all
    // hidden.
    card->sceneObject().SetActive(card == discard.back());
  }
  onPilesChanged.Invoke();
}

void MorrowDeck::Shuffle(bool initialBuild) {
  ShuffleCards(deck, initialBuild ? ShuffleKind::InitialBuild : ShuffleKind::Reshuffle);
  // Each churn card in the deck gets new picks with every shuffle; those in the discard pile keep
  // theirs.
  GeneratePicks(deck);
  // The new order makes what was known of the top cards worthless. Both values are reset before
  // saving, so that the saved game matches the shuffled deck.
  dataController->topCardsKnown = 0;
  dataController->needReshuffle = false;
  save();
}

void MorrowDeck::save() const {
  // A full disk must not leave a move unfinished and the table locked.
  runtime::RunLogged([this] { dataController->PersistGameInProgress(); }, this);
}

void MorrowDeck::Cleanup() {
  clearTable();
  dataController->topCardsKnown = 0;
  dataController->needReshuffle = false;
}

void MorrowDeck::clearTable() {
  // Has to come before the rest, or a move under way could go on with cards that are destroyed
  // below. It also has to precede `updateVerbose`, which starts a routine of its own.
  StopAllRoutines();
  // Starting the animator afresh drops the events of a move that is under way.
  anim->SetEnabled(false);
  anim->SetEnabled(true);
  anim->SetBool(smartPoliticsParam, false);
  waitingForShuffle = 0;
  // A move that was stopped halfway can no longer unlock the table itself.
  screenController->readyForAction = true;

  // The piles are emptied before their cards are destroyed, so neither keeps a reference to a
  // destroyed card. The three single cards are gathered into a pile of their own, where any may be
  // null.
  for (const MorrowPile& pile :
       {std::exchange(deck, {}), std::exchange(discard, {}), {drawn, presented, placed}}) {
    for (const Ref<MorrowCard>& card : pile) {
      if (card) {
        Destroy(card->sceneObject());
      }
    }
  }
  drawn = presented = placed = nullptr;
  discardArea->SetActive(true);
  updateVerbose(nullptr, false);
  refreshPiles();
}

void MorrowDeck::UpdateVerboseMainCard(bool waitForTransition) {
  updateVerbose(drawn ? drawn : presented, waitForTransition);
}

void MorrowDeck::updateVerbose(const Ref<MorrowCard>& target, bool waitForTransition) {
  const bool isShown = target && screenController->verboseMode;
  anim->SetBool(verboseParam, isShown);
  waitingForVerbose = waitForTransition;
  // Without this, an earlier switch still waiting for its transition would later replace the newer
  // panel with its own.
  switchingVerbose.Stop();
  switchingVerbose = StartRoutine(switchVerbose(isShown ? target->Verbose : nullptr));
}

// The panel is taken by value because the routine resumes after its caller has returned. Waiting
// comes first, so the old panel stays up until the transition is over; a null panel just empties
// and hides the area.
Routine MorrowDeck::switchVerbose(Ref<SceneObject> panel) {
  co_yield WaitWhile([this] { return waitingForVerbose; });
  for (const Ref<SceneObject>& old : verboseInfoArea->Children()) {
    Destroy(old);
  }
  verboseInfoArea->SetActive(static_cast<bool>(panel));
  if (panel) {
    Instantiate(*panel, verboseInfoArea);
  }
}

}  // namespace zephyr
