/*
 * Checks that the translator is a typed view over a map its caller owns: what is added or removed
 * through the view shows in the source, and a value of another type is refused.
 */
#include "serialization/records/cheat_archetype_translator.h"

#include "support/runtime_test.h"

namespace {

using game::src::cheats::CheatArchetypeTranslator;
using CheatArchetypeTranslatorTest = RuntimeTest;

TEST_F(CheatArchetypeTranslatorTest, WritesThroughToItsSourceAndTakesOnlyArchetypes) {
  CheatArchetypeTranslator::Archetypes source;
  CheatArchetypeTranslator view(source);
  const auto id = ArchetypeID::New();
  const auto archetype = std::make_shared<hfi::core::archetypes::ArchetypeComponent>(
      id, Tessel::attributes::MutableAttributes());

  view.Add(id, archetype);
  EXPECT_THROW(view.Add(id, archetype), ArgumentException);
  // The refused write must leave the first archetype in place, which the next check reads from the
  // source.
  EXPECT_THROW(view.Set(id, std::make_shared<DataComponent>()), InvalidCastException);
  EXPECT_EQ(source.at(id), archetype);
  EXPECT_EQ(view.Entries().front(), CheatArchetypeTranslator::Entry(id, archetype));

  EXPECT_TRUE(view.Remove(id));
  EXPECT_FALSE(view.TryGetValue(id));
  EXPECT_TRUE(source.empty());
}

}  // namespace
