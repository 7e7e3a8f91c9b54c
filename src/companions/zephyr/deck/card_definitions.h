#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "companions/framework/content.h"
#include "companions/zephyr/game/enums.h"

namespace zephyr {

/// What a card does beyond moving a rival.
enum class CardMarker { None, Replace, Churn, Reshuffle };
BOOST_DESCRIBE_ENUM(CardMarker, None, Replace, Churn, Reshuffle)

/// What all copies of one Morrow card have in common.
struct CardDesign {
  struct Gain {
    void Describe(runtime::MemberList& members) {
      members.AddRequired("symbol", symbol).Add("amount", amount);
    }

    Symbol symbol = Symbol::Coin;
    int amount = 1;
  };
  /// One copy. Save files know it by its id.
  struct Copy {
    void Describe(runtime::MemberList& members);

    int id = 0;
    /// What it adds to a rival's strength when it is turned up for a squall.
    int squall = 0;
    /// Without a number it is in the decks for one and for two.
    std::optional<int> players;
  };

  void Describe(runtime::MemberList& members);
  void Check(const companions::ContentCheck& check) const;

  bool IsReplaceCard() const { return marker == CardMarker::Replace || marker == CardMarker::Churn; }
  std::string NameKey() const { return "zephyr.card." + key; }
  std::string VerboseKey() const { return NameKey() + ".verbose"; }
  /// The short rule on a card that gains nothing.
  std::string RuleKey() const { return NameKey() + ".rule"; }
  std::string Art() const { return "art/zephyr/cards/" + key; }

  std::string key;
  ZephyrExpansionLevel needs{};
  CardMarker marker = CardMarker::None;
  /// On the higher difficulties, a solo game's rivals choose their guild with care when this comes up.
  bool smartPolitics = false;
  std::vector<Gain> gains;
  std::vector<Copy> copies;
};

/// The cards of one deck, in the order of the content file, which must outlive it.
struct MorrowDeckDefinition {
  struct Card {
    const CardDesign* design;
    const CardDesign::Copy* copy;
  };

  int CardCount() const { return static_cast<int>(Cards.size()); }
  /// Null for an id that is not in this deck.
  const Card* Find(int id) const;
  /// Whether each of its cards is in one of the lists of ids.
  bool IsCoveredBy(std::initializer_list<std::span<const int>> piles) const;

  std::vector<Card> Cards;
};

/// The Morrow cards of all expansions together.
struct CardCatalog {
  /// No deck has more, so that many slots show any pile.
  static constexpr int kLargestDeck = 40;
  /// With more, a shuffle would take many tries to keep them apart.
  static constexpr int kMostReplaceCards = 6;

  static const CardCatalog& Get() { return companions::LoadContent<CardCatalog>("zephyr/cards.json"); }

  void Describe(runtime::MemberList& members) { members.AddRequired("designs", designs); }
  void Check(const companions::ContentCheck& check) const;

  /// More than two players get the deck for two.
  MorrowDeckDefinition DeckFor(ZephyrExpansionLevel level, int humanPlayers) const;

  std::vector<CardDesign> designs;
};

}  // namespace zephyr
