#pragma once

#include <vector>

#include "companions/framework/content.h"
#include "companions/zephyr/game/enums.h"

namespace zephyr {

/// Which leaders may be chosen in which games.
struct LeaderPools {
  static const LeaderPools& Get() { return companions::LoadContent<LeaderPools>("zephyr/leader_pools.json"); }

  void Describe(runtime::MemberList& members);
  void Check(const companions::ContentCheck& check) const;

  std::vector<ZephyrLeaders> baseGameLeaders;
  std::vector<ZephyrLeaders> gearworksLeaders;
  std::vector<ZephyrLeaders> tidefallLeaders;
  /// Those that "all leaders" adds.
  std::vector<ZephyrLeaders> compatibleLeaders;
  std::vector<ZephyrLeaders> neverRivals;
};

}  // namespace zephyr
