/*
 * Checks a factory that picks among registered classes by flavour and base type, then builds the
 * winner with the given arguments. Classes take part only once registered together with their
 * constructor's argument types.
 */
#include "data/flavored_class_factory.h"

#include "support/runtime_test.h"

namespace {

using namespace hfi::core::data;

struct Step : Object {
  Step(std::shared_ptr<Step> previous, bool fresh) : previous(std::move(previous)), fresh(fresh) {}
  std::shared_ptr<Step> previous;
  bool fresh;
};

struct AnyPick : Step {
  using Step::Step;
  // The repeated name counts once, so this class has one distinct flavour against the two of
  // CardPick, despite its longer list.
  static inline const FlavoredClassAttribute Flavored{{"Pick", "Pick", "Pick"}};
};

struct CardPick : Step {
  using Step::Step;
  static inline const FlavoredClassAttribute Flavored{{"Pick", "Card"}};
};

using FlavoredClassFactoryTest = RuntimeTest;

TEST_F(FlavoredClassFactoryTest, BuildsTheFittingClassWithTheMostDistinctFlavours) {
  const auto previous = std::make_shared<AnyPick>(nullptr, false);
  EXPECT_EQ(FlavoredClassFactory::Create<Step>({"Pick"}, previous, true), nullptr);
  FlavoredClassFactory::Register<AnyPick, std::shared_ptr<Step>, bool>();
  FlavoredClassFactory::Register<CardPick, std::shared_ptr<Step>, bool>();

  const auto step = FlavoredClassFactory::Create<Step>({"Pick"}, previous, true);
  ASSERT_TRUE(std::dynamic_pointer_cast<CardPick>(step));
  EXPECT_EQ(step->previous, previous);
  EXPECT_TRUE(step->fresh);

  // CardPick has more flavours but is no AnyPick, so the requested type rules it out first.
  EXPECT_NE(FlavoredClassFactory::Create<AnyPick>({"Pick"}, previous, true), nullptr);
  EXPECT_EQ(FlavoredClassFactory::Create<Step>({"pick"}, previous, true), nullptr);
  // A double does not stand in for the registered bool; the mismatch throws instead of converting
  // or giving null.
  EXPECT_THROW(FlavoredClassFactory::Create<Step>({"Pick"}, previous, 1.5), ArgumentException);
}

}  // namespace
