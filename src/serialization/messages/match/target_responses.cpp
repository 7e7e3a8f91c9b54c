/*
 * Compares, hashes and prints lists of chosen entities.
 */
#include "serialization/messages/match/target_responses.h"

#include <algorithm>

#include "foundation/util/string_util.h"

using Utils::StringUtil::JoinString;

namespace Networking::selection::targetresponse {

bool EntityListTargetResponse::operator==(const EntityListTargetResponse& other) const {
  // Duplicates count: {A, A, B} equals {B, A, A} but not {A, B, B}.
  return std::ranges::is_permutation(entityList, other.entityList);
}

std::size_t EntityListTargetResponse::Hash() const {
  std::size_t sum = 0;
  for (const EntityID& entity : entityList) {
    // Addition gives the same sum in any order, which keeps the hash in step with operator==.
    // Overflow wraps, as size_t is unsigned, and an empty list gives 0.
    sum += entity.ToGuid().Hash();
  }
  return sum;
}

std::string EntityListTargetResponse::ToString() const {
  return "[EntityListTargetResponse " + JoinString(entityList, ", ") + "]";
}

}  // namespace Networking::selection::targetresponse
