/*
 * Turns a deck's lists of archetype ids into Pile objects, in the deck's order.
 */
#include "serialization/records/deck.h"

namespace hfi::core::deck {

OrderedMap<std::string, Pile> GetPiles(const SerializableDeck& deck) {
  OrderedMap<std::string, Pile> piles;
  for (const auto& [name, ids] : deck.piles) {
    // The first name is the map key; the second goes to Pile's constructor along with the ids.
    piles.try_emplace(name, name, ids);
  }
  return piles;
}

}  // namespace hfi::core::deck
