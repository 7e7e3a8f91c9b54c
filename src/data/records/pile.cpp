/*
 * Builds a pile from a card list or from counts, filling both forms either way.
 */
#include "data/records/pile.h"

#include <algorithm>

namespace hfi::core::deck {
namespace {

Pile::Entries CountCopies(const std::vector<Pile::ArchetypeID>& cards) {
  Pile::Entries counts;
  for (const Pile::ArchetypeID& card : cards) {
    ++counts[card];
  }
  return counts;
}

}  // namespace

// The base is initialized before the members, so the cards are counted before they are moved away.
Pile::Pile(std::string name, std::vector<ArchetypeID> cards)
    : ReadOnlyDictionary(CountCopies(cards)), Name(std::move(name)), ids(std::move(cards)) {}

Pile::Pile(std::string name, Entries counts) : ReadOnlyDictionary(std::move(counts)), Name(std::move(name)) {
  for (const auto& [card, copies] : *this) {
    // A negative count adds no cards, though the dictionary keeps it.
    ids.insert(ids.end(), std::max(copies, 0), card);
  }
}

}  // namespace hfi::core::deck
