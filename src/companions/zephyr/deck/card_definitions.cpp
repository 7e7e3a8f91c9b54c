/*
 * Describes how cards are read from content, checks the catalogue, and cuts from it the deck for
 * an expansion level and a player count. The catalogue's check goes over ids first, then builds
 * the deck of each playable level for one and for two players through `DeckFor` and holds it to
 * the limits that shuffling relies on. A deck holds only pointers to designs and copies, so it is
 * cheap to make but tied to the catalogue it came from.
 */
#include "companions/zephyr/deck/card_definitions.h"

#include <algorithm>

namespace zephyr {
namespace {

using companions::ContentCheck;

constexpr int kMostGains = 3;

void CheckDeck(const ContentCheck& check, const MorrowDeckDefinition& deck) {
  const auto count = [&deck](auto test) {
    return std::ranges::count_if(deck.Cards, test, [](const auto& card) { return card.design; });
  };
  const auto replaceCards = count(&CardDesign::IsReplaceCard);
  const auto plainCards = count([](const CardDesign* design) { return design->marker == CardMarker::None; });
  check.Require(deck.CardCount() <= CardCatalog::kLargestDeck, "It has too many cards.");
  check.Require(replaceCards <= CardCatalog::kMostReplaceCards, "It has too many replace cards.");
  // A reshuffle card has a marker too, so it does not count as plain. With 3 replace cards a deck
  // needs at least 7 plain ones, and with none it still needs 1.
  check.Require(plainCards > 2 * replaceCards, "It has too few plain cards to keep the replace cards apart.");
}

}  // namespace

void CardDesign::Copy::Describe(runtime::MemberList& members) {
  members.AddRequired("id", id).Add("squall", squall).Add("players", players);
}

void CardDesign::Describe(runtime::MemberList& members) {
  members.AddRequired("key", key)
      .Add("needs", needs)
      .Add("marker", marker)
      .Add("smartPolitics", smartPolitics);
  members.Add("gains", gains).AddRequired("copies", copies);
}

void CardDesign::Check(const ContentCheck& check) const {
  check.At("key").RequireText(NameKey());
  check.At("key").RequireText(VerboseKey());
  check.At("key").RequireArt(Art());
  check.At("gains").RequireBetween(static_cast<int>(gains.size()), 0, kMostGains);
  if (gains.empty()) {
    check.At("key").RequireText(RuleKey());
  }
}

const MorrowDeckDefinition::Card* MorrowDeckDefinition::Find(int id) const {
  const auto found = std::ranges::find(Cards, id, [](const Card& card) { return card.copy->id; });
  return found == Cards.end() ? nullptr : &*found;
}

// Ids in the piles that the deck lacks, or that come twice, make no difference. A deck without
// cards is covered by anything.
bool MorrowDeckDefinition::IsCoveredBy(std::initializer_list<std::span<const int>> piles) const {
  return std::ranges::all_of(Cards, [piles](const Card& card) {
    return std::ranges::any_of(
        piles, [&card](const auto& ids) { return std::ranges::count(ids, card.copy->id) > 0; });
  });
}

void CardCatalog::Check(const ContentCheck& check) const {
  check.Each("designs", designs);
  // Shared by all designs, because `Find` goes by the id alone and would return only the first of
  // two copies with the same one.
  std::set<int> ids;
  check.Each("designs", designs, [&ids](const CardDesign& design, const ContentCheck& entry) {
    entry.Each("copies", design.copies, [&ids](const CardDesign::Copy& copy, const ContentCheck& place) {
      place.Require(copy.id >= 0, "A negative id stands for no card.");
      place.Require(ids.insert(copy.id).second, fmt::format("{} is used twice.", copy.id));
    });
  });
  for (const ZephyrExpansionLevel level : kPlayableLevels) {
    for (const int players : {1, 2}) {
      CheckDeck(check.At(fmt::format("the deck for {} ({})", players, ToString(level))),
                DeckFor(level, players));
    }
  }
}

MorrowDeckDefinition CardCatalog::DeckFor(ZephyrExpansionLevel level, int humanPlayers) const {
  const int players = std::clamp(humanPlayers, 1, 2);
  MorrowDeckDefinition deck;
  for (const CardDesign& design : designs) {
    if (!HasFlag(PlayableLevel(level), design.needs)) continue;
    for (const CardDesign::Copy& copy : design.copies) {
      // A copy without a number takes on the count asked for and so always fits. One marked 2 is
      // in the deck for four players, whose count is clamped to 2, but not in the solo deck.
      if (copy.players.value_or(players) == players) {
        deck.Cards.push_back({&design, &copy});
      }
    }
  }
  return deck;
}

}  // namespace zephyr
