#pragma once

#include <string>
#include <vector>

#include "runtime/vocabulary.h"

namespace zephyr {

/// A card of the deck that plays the rivals.
class MorrowCard : public Component {
 public:
  static constexpr int kNoCard = -1;
  /// The size of `UIVersion`, which sits in the middle of its parent.
  static constexpr Vector2 kTileSize{160, 208};

  const std::string& CardName();
  bool IsReplaceCard() const;
  bool IsReshuffleCard() const;

  int cardId = kNoCard;
  std::string cardKey;
  bool isSmartPolitics = false;
  /// Templates: a small flat picture of the card, and the panel that explains it.
  Ref<SceneObject> UIVersion;
  Ref<SceneObject> Verbose;

 private:
  std::string cardName;
};

/// Marks a card that changes the Concord row. A shuffle never puts two of them together.
class ReplaceMorrow : public Component {};

/// Marks a card after which the deck is reshuffled. A shuffle never leaves it on top.
class ReshuffleMorrow : public Component {};

/// From the bottom up.
using MorrowPile = std::vector<Ref<MorrowCard>>;

enum class ShuffleKind {
  /// For a new game, in which the replace cards come late.
  InitialBuild,
  Reshuffle,
};

/// Shuffles by the rules that the two markers describe, as far as the pile's cards allow.
void ShuffleCards(MorrowPile& pile, ShuffleKind kind);

}  // namespace zephyr
