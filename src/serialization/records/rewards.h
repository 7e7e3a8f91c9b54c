#pragma once

#include "serialization/wire_vocabulary.h"

namespace products::rewards {

/// The base of what an achievement or a match can award.
struct RewardDefinition : TypeHinted {
  std::optional<std::string> rewardType;
  int rewardAmount = 0;
  std::optional<std::string> flavor;

  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("rewardType", rewardType).Add("rewardAmount", rewardAmount).Add("flavor", flavor);
  }

 protected:
  RewardDefinition() = default;
};

struct NoReward : RewardDefinition {};

}  // namespace products::rewards
