#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/versioned/read_only_dictionary.h"
#include "foundation/ids/ids.h"

namespace hfi::core::deck {

/// One named pile of a deck. As a dictionary it gives the number of copies of each archetype.
class Pile : public ReadOnlyDictionary<Tessel::utils::ids::ArchetypeID, int> {
 public:
  using ArchetypeID = Tessel::utils::ids::ArchetypeID;

  Pile(std::string name, std::vector<ArchetypeID> cards);
  Pile(std::string name, Entries counts);

  /// Every copy, in deck order.
  std::vector<ArchetypeID> ToArray() const { return ids; }

  std::string Name;

 private:
  std::vector<ArchetypeID> ids;
};

}  // namespace hfi::core::deck
