/*
 * Checks that a pile keeps duplicates whether built from a list or from counts, and that
 * directions turn into vector factors.
 */
#include <gmock/gmock.h>

#include "data/records/direction.h"
#include "data/records/pile.h"
#include "data/records/platform_ids.h"

namespace {

using namespace hfi::core::deck;
using namespace hfi::core::direction;
using testing::ElementsAre;

TEST(Pile, KeepsEveryCopyWhicheverWayItIsMade) {
  const auto fox = Pile::ArchetypeID::New();
  const auto owl = Pile::ArchetypeID::New();

  const Pile listed("main", std::vector{fox, owl, fox});
  EXPECT_EQ(listed[fox], 2);
  // A listed pile keeps its given order, so the two foxes stay apart; the counted one below yields
  // them side by side.
  EXPECT_THAT(listed.ToArray(), ElementsAre(fox, owl, fox));

  const Pile counted("side", Pile::Entries{{fox, 2}, {owl, 1}});
  EXPECT_THAT(counted.ToArray(), ElementsAre(fox, fox, owl));
}

TEST(Direction, BecomesAFactorOnEachAxis) {
  EXPECT_EQ(DirectionUtil::ToScaler(Direction3{Direction::Positive, Direction::Negative, Direction::Fixed}),
            runtime::Vector3(1, -1, 0));
}

}  // namespace
