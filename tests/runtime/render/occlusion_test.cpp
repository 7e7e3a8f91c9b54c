/*
 * Checks which rectangle of a 200 by 100 screen is left once covers hide parts of it: a cover
 * counts when it spans a whole side of what is still uncovered.
 */
#include "runtime/render/occlusion.h"

#include <gtest/gtest.h>

#include <vector>

namespace runtime {
namespace {

struct UncoveredCase {
  const char* name;
  std::vector<Rect> covers;
  Rect left;
};

TEST(Occlusion, OnlyStripsRightAlongASideAreCutOff) {
  const Rect screen{0, 0, 200, 100};
  // In the side bar case the bottom bar starts at x = 40 and is listed first, so it can cut off a
  // strip only after the side bar has.
  const std::vector<UncoveredCase> cases{
      {"nothing over it", {}, screen},
      {"a bar along the bottom", {{0, 0, 200, 20}}, {0, 20, 200, 80}},
      {"a bar wider than the picture, along the top", {{-10, 90, 300, 30}}, {0, 0, 200, 90}},
      {"a panel in the middle", {{50, 20, 100, 60}}, screen},
      {"a bar that stops short of one side", {{0, 0, 199, 20}}, screen},
      {"a side bar, then a bottom bar across what is left",
       {{40, 0, 160, 20}, {0, 0, 40, 100}},
       {40, 20, 160, 80}},
      {"bars that meet", {{0, 0, 200, 60}, {0, 50, 200, 50}}, {}},
  };
  for (const UncoveredCase& item : cases) {
    const Rect left = UncoveredPart(screen, item.covers);
    // Empty rectangles may differ in their numbers, so just the emptiness is compared.
    if (item.left.IsEmpty()) {
      EXPECT_TRUE(left.IsEmpty()) << item.name;
    } else {
      EXPECT_EQ(left, item.left) << item.name;
    }
  }
}

}  // namespace
}  // namespace runtime
