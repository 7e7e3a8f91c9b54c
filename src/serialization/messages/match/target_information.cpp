/*
 * Copies and prints two of the entity-list questions.
 */
#include "serialization/messages/match/target_information.h"

#include "foundation/util/string_util.h"

using Utils::StringUtil::JoinString;

namespace Networking::selection::targetinformation {

// Copies as exactly this class, so a derived class must override it, or its extra fields would be
// cut off.
std::shared_ptr<EntityListTargetInformation> EntityListTargetInformation::Clone() const {
  return std::make_shared<EntityListTargetInformation>(*this);
}

std::string EntityListTargetInformation::ToString() const {
  return "[EntityListTargetInformation] ValidTargets " + JoinString(validTargets, ", ");
}

// The return type stays that of the base because shared_ptr return types cannot be covariant; the
// object behind it is of the derived class.
std::shared_ptr<EntityListTargetInformation> RevealEntityListTargetInformation::Clone() const {
  return std::make_shared<RevealEntityListTargetInformation>(*this);
}

std::string RevealEntityListTargetInformation::ToString() const {
  return "[RevealEntityListTargetInformation] AllTargets " + JoinString(allTargets, ", ") +
         ", ValidTargets " + JoinString(validTargets, ", ");
}

}  // namespace Networking::selection::targetinformation
