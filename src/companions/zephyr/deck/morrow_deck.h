#pragma once

#include <functional>
#include <vector>

#include "companions/zephyr/deck/card_definitions.h"
#include "companions/zephyr/deck/morrow_card.h"
#include "companions/zephyr/game/zephyr_model.h"

namespace runtime {
class Animator;
}

namespace zephyr {

class ZephyrDataController;
class ZephyrScreenController;

/// Where the top of a pile lies, from empty to full.
struct PositionRange {
  Vector3 min{};
  Vector3 max{};
  int maxDeckCount = 0;
};

/// The deck that plays the rivals in a game of one or two. It moves a card by handing it to an animated
/// carrier, and the animation's events finish the move. The game is saved after each.
///
/// Of the cards in its piles only the top discard is active; the piles' pictures stand for the rest.
class MorrowDeck : public Component {
 public:
  /// The parameters of the deck's animator. A card's own animator takes the first two, and `turnDownParam`.
  static constexpr const char* drawParam = "Draw";
  static constexpr const char* undoParam = "Undo";
  static constexpr const char* verboseParam = "Verbose";
  static constexpr const char* shuffleParam = "Reshuffle";
  static constexpr const char* shuffleDiscardParam = "ReshuffleDiscard";
  static constexpr const char* smartPoliticsParam = "SmartPolitics";
  static constexpr const char* phoneParam = "Phone";
  /// For the card that an undo lays back on the deck.
  static constexpr const char* turnDownParam = "TurnDown";

  MorrowDeckDefinition GetDeckDefinition(int humanPlayers) const;

  void BuildDeck(int humanPlayers);
  /// Skips the ids that are not in the definition, or that it has met before.
  void LoadDeck(int humanPlayers, const std::vector<int>& deckIds, const std::vector<int>& discardIds,
                const std::vector<int>& boxIds);
  void LoadConcordChurn(const std::vector<ConcordChurnCardModel>& deckChurns,
                        const std::vector<ConcordChurnCardModel>& discardChurns);
  void Shuffle(bool initialBuild);
  /// Clears the table, even in the middle of a move, and saves nothing.
  void Cleanup();

  /// These two do nothing while a move is under way.
  void Draw();
  void Undo();
  /// Shuffles the discard and the face-up card back in, once the move that is under way has ended.
  Routine RebuildDeck(bool drawWhenDone);

  void UpdateVerboseMainCard(bool waitForTransition);

  const MorrowPile& Deck() const { return deck; }
  const MorrowPile& Discard() const { return discard; }
  /// The ids of the cards that are left out of this game.
  const std::vector<int>& Box() const { return box; }
  const Ref<MorrowCard>& ExtraCardToSave() const { return presented ? presented : drawn; }
  bool Initialized() const { return initialized; }
  bool CanManualReshuffle() const;
  bool MovingCard() const { return static_cast<bool>(drawn); }
  bool PresentingCard() const { return static_cast<bool>(presented); }
  bool PlacingCard() const { return static_cast<bool>(placed); }
  bool Shuffling() const { return waitingForShuffle > 0; }

  // For the animation. A draw raises the first two in this order, and an undo the next two.
  void Event_DrawHoldDiscard();
  void Event_DrawHoldPresent();
  void Event_UndoHoldDeck();
  void Event_UndoHoldPresent();
  void Event_DoneShuffling();
  void Event_HideDiscard();
  void Event_VerboseSwitchReady() { waitingForVerbose = false; }

  std::function<SceneObject&(const MorrowDeckDefinition::Card&)> templateOf;
  Ref<runtime::Animator> anim;
  Ref<SceneObject> deckArea;
  Ref<SceneObject> discardArea;
  Ref<SceneObject> presentArea;
  Ref<SceneObject> verboseInfoArea;
  /// They carry a card between the present area and one pile, and rest on that pile.
  Ref<SceneObject> deckPresentMover;
  Ref<SceneObject> discardPresentMover;
  Ref<SceneObject> fakeDeckRenderer;
  Ref<SceneObject> fakeDiscardRenderer;
  /// They show the top discards on their way into the deck.
  std::vector<Ref<SceneObject>> discardReshuffleCards;
  PositionRange deckPositionRange;
  PositionRange discardPositionRange;
  /// How long a card glides onto its carrier, and from it onto its pile.
  float premoveDelay = 0;
  float postmoveDelay = 0;

  /// The piles have changed.
  Event<> onPilesChanged;

 private:
  enum class Pile { Deck, Discard };

  void Start() override;

  Ref<MorrowCard> makeCard(const MorrowDeckDefinition::Card& card, SceneObject& area) const;
  void clearTable();
  void layOutNewPiles();
  void refreshPiles();
  void save() const;

  void beginDraw();
  void beginMove(const char* trigger, SceneObject& carrierAway);
  void putAway(Pile pile);
  Routine glideOntoPile();
  void landPlacedCard();
  void presentDrawnCard();

  Routine reshuffleWhenIdle(bool drawWhenDone);
  Routine reshuffle(bool drawWhenDone);

  void fillReshuffleSlots();

  void updateVerbose(const Ref<MorrowCard>& target, bool waitForTransition);
  Routine switchVerbose(Ref<SceneObject> panel);

  Ref<ZephyrDataController> dataController;
  Ref<ZephyrScreenController> screenController;

  MorrowPile deck;
  MorrowPile discard;
  std::vector<int> box;
  /// On its way to the present area, lying there, and on its way from there to `placedOn`.
  Ref<MorrowCard> drawn;
  Ref<MorrowCard> presented;
  Ref<MorrowCard> placed;
  Pile placedOn = Pile::Discard;
  bool initialized = false;
  /// The stages of the shuffle's animation that are still to end.
  int waitingForShuffle = 0;
  bool waitingForVerbose = false;
  RoutineHandle liftingCard;
  RoutineHandle placingCard;
  RoutineHandle switchingVerbose;
};

}  // namespace zephyr
