/*
 * Formats a reward as text under the wire name of its dynamic type, so a NoReward appears as
 * itself.
 */
#include "serialization/records/rewards.h"

#include "runtime/core/format.h"

namespace products::rewards {

std::string RewardDefinition::ToString() const {
  return runtime::Format("[RewardDefinition] Type {0}, RewardType {1}, Amount {2}, Flavor {3}",
                         runtime::WireNameOf(typeid(*this)), rewardType, rewardAmount, flavor);
}

}  // namespace products::rewards
