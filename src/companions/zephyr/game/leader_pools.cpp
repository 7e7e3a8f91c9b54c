/*
 * Maps the leader pools to the keys of their JSON content and checks what was read.
 */
#include "companions/zephyr/game/leader_pools.h"

namespace zephyr {

void LeaderPools::Describe(runtime::MemberList& members) {
  members.AddRequired("baseGameLeaders", baseGameLeaders)
      .AddRequired("gearworksLeaders", gearworksLeaders)
      .AddRequired("tidefallLeaders", tidefallLeaders)
      .AddRequired("compatibleLeaders", compatibleLeaders)
      .AddRequired("neverRivals", neverRivals);
}

void LeaderPools::Check(const companions::ContentCheck& check) const {
  const auto checkPool = [&check](std::string_view name, const std::vector<ZephyrLeaders>& pool, int fewest) {
    check.At(name).Require(std::ssize(pool) >= fewest, "There are too few for a full table.");
    check.RequireUnique(name, pool, [](ZephyrLeaders leader) { return NameKeyOf(leader); });
    check.Each(name, pool,
               [](ZephyrLeaders leader, const auto& place) { place.RequireText(NameKeyOf(leader)); });
  };
  // Each of these two must fill a table of four by itself: three leaders fail, four pass. The
  // other pools may be empty, so their minimum is 0, but their leaders are still checked for
  // repeats and for a name text.
  checkPool("baseGameLeaders", baseGameLeaders, kMostPlayers);
  checkPool("tidefallLeaders", tidefallLeaders, kMostPlayers);
  checkPool("gearworksLeaders", gearworksLeaders, 0);
  checkPool("compatibleLeaders", compatibleLeaders, 0);
  checkPool("neverRivals", neverRivals, 0);
}

}  // namespace zephyr
