/*
 * Checks how the hub's attribute definitions answer for a core attribute, which can be found but
 * is not listed, and for a key nobody defined.
 */
#include "hub/startup/lodge_attributes.h"

#include "serialization/attributes/core_attributes.h"
#include "serialization/attributes/rq_attributes.h"
#include "support/runtime_test.h"

namespace {

using LodgeAttributesTest = RuntimeTest;

TEST_F(LodgeAttributesTest, CoreAttributesAreFoundButNotListedAndUnknownKeysOnlyWarn) {
  const auto definitions = LodgeAttributes::Definitions();
  const auto& entity = Tessel::attributes::CoreAttributes::EntityIDAttribute;
  EXPECT_EQ(definitions->All(), Tessel::RQAttributes::DefinitionsList());
  EXPECT_EQ(definitions->Find(entity.Key()), &entity);
  EXPECT_EQ(definitions->GetAttributeType(entity.Key()), entity.ValueType());

  EXPECT_EQ(definitions->Find(-7), nullptr);
  EXPECT_EQ(definitions->GetAttributeType(-7), TypeOf<Object>());
  // ElementsAre wants the whole list, so the two lookups of -7 above may leave one warning between
  // them, not two.
  EXPECT_THAT(log.Lines(runtime::LogType::Warning), testing::ElementsAre("Unknown attribute -7"));
}

}  // namespace
