#include "serialization/attributes/missing_attribute.h"
#include "serialization/attributes/name_data.h"
#include "serialization/attributes/object_attributes.h"
#include "serialization/messages/match/game_state.h"
#include "serialization/records/archetype.h"
#include "serialization/serialization_test.h"

namespace {

using namespace Tessel::attributes;
using namespace Tessel::RQAttributes;

using AttributesTest = SerializationTest;

constexpr AttributeDefinition<int> kUnregistered(7);

TEST_F(AttributesTest, ValueAndOriginalStandInForEachOther) {
  EXPECT_EQ(Level.Factory({}, 5)->Value(), 5);
  EXPECT_EQ(Level.Factory(5, {}, 2)->OriginalValue(), 5);
  EXPECT_EQ(Level.Factory(5, 7)->OriginalValue(), 7);
  EXPECT_FALSE(Level.Factory({}, {}, 2)->HasValue());
  EXPECT_THROW(Level.UntypedFactory(std::optional<bool>(true)), InvalidCastException);
}

TEST_F(AttributesTest, EveryChangingWriteCountsAndShowsInTheView) {
  auto level = Level.Factory(1);
  const auto view = level->AsReadOnly();
  level->SetValue(1);
  EXPECT_EQ(view->Version(), 1u);
  level->Set(*Level.Factory(2, 3, 4));
  EXPECT_EQ(view->Version(), 4u);

  EXPECT_THROW(level->Set(*Points.Factory(9)), ArgumentException);
  EXPECT_THROW(level->Set(*AttributeDefinition<bool>(Level.Key()).Factory(true)), ArgumentException);
  EXPECT_EQ(level->AsReadOnly(), view);
  level.reset();
  EXPECT_EQ(view->ValueAsString(), "2");
}

TEST_F(AttributesTest, ListsCompareByIdentityAndTextsByContent) {
  const auto events = GeneralEvents.Factory(std::make_shared<std::vector<std::string>>());
  events->SetValue(std::make_shared<std::vector<std::string>>());
  EXPECT_EQ(events->Version(), 2u);

  const auto name = ScreenName.Factory("Wren");
  name->SetValue("Wren");
  EXPECT_EQ(name->Version(), 1u);
}

TEST_F(AttributesTest, StoresCreateRegisteredKeysAndDropTheOthers) {
  MutableAttributes store({Points.Factory(3), kUnregistered.Factory(1), nullptr});
  EXPECT_EQ(store.GetAttribute(kUnregistered.Key()), MissingAttributes::GetAttribute(kUnregistered.Key()));
  EXPECT_THROW(store.GetRegisteredAttribute(kUnregistered), InvalidCastException);
  EXPECT_FALSE(store.HasAttribute(Level.Key()));
  store.GetAttribute(Level.Key());
  EXPECT_TRUE(store.HasAttribute(Level.Key()));

  store.GetAttribute(kUnregistered)->SetValue(1);
  EXPECT_TRUE(store.HasAttribute(kUnregistered.Key()));
  EXPECT_FALSE(store.Clone().HasAttribute(kUnregistered.Key()));
  EXPECT_THROW(MutableAttributes::Adopt({Level.Factory(), Level.Factory()}), ArgumentException);
}

TEST_F(AttributesTest, ReplacingKeepsKeysAndViewsStayLive) {
  MutableAttributes store({Points.Factory(3)});
  const ReadOnlyAttributes view = store.AsReadOnly();
  store.ReplaceWith(view);
  EXPECT_EQ(view.GetAttribute(Points)->Value(), 3);

  store.ReplaceWith(ReadOnlyAttributes({Level.Factory(1)}));
  EXPECT_TRUE(view.HasAttribute(Points.Key()));
  EXPECT_EQ(JSON::ToJSON(view), R"([{"name":10330,"value":1,"originalValue":1}])");
}

TEST_F(AttributesTest, ObjectsSeeTheirAncestorsUntilTheySetTheirOwn) {
  const auto base = std::make_shared<ObjectAttributes>();
  base->Has(Level, 1).Has(Points, 2);
  ObjectAttributes entity(std::make_shared<ObjectAttributes>(std::shared_ptr<const ObjectAttributes>(base)));
  entity.Has(Points, 5).Has(ScreenName, "Fox");

  const MutableAttributes flat = entity.SerializeAttributes();
  EXPECT_EQ(flat.All().size(), 3u);
  EXPECT_EQ(flat.GetAttribute(Level)->Value(), 1);
  EXPECT_EQ(flat.GetAttribute(Points)->Value(), 5);

  entity.RemoveAttribute(Points);
  EXPECT_EQ(entity.GetAttributeValue(Points), 2);
  EXPECT_EQ(entity.GetAttributeValue(OnTurn, 9), 9);
  entity.SetAttribute(OnTurn, {});
  EXPECT_THROW(entity.GetAttributeValue(OnTurn, 9), InvalidOperationException);
  EXPECT_THROW(entity.SetAttribute(kUnregistered, 1), InvalidCastException);
}

TEST_F(AttributesTest, CollectionsReadBothFormsAndDropUnknownKeys) {
  const std::string level = R"([{"name":10330,"value":0,"originalValue":0}])";
  for (const char* text : {R"([{"name":10330,"value":0},{"name":7,"value":{"a":{"b":[]}},"x":1},{}])",
                           R"([{"name":10330,"value":9},{"name":10330,"value":0}])",
                           R"({"any":{"name":10330,"originalValue":0},"other":null})"}) {
    EXPECT_EQ(Rewritten<MutableAttributes>(text), level) << text;
    EXPECT_EQ(Rewritten<SerializableAttributes>(text), level) << text;
  }
  EXPECT_EQ(JSON::Deserialize<ReadOnlyAttributes>(level)->GetAttribute(Level)->Version(), 3u);
  EXPECT_EQ(JSON::Deserialize<SerializableAttributes>(level)->TryGetAttribute(Level)->Version(), 1u);

  for (const char* text :
       {"[1]", "[null]", R"([{"value":1,"name":10330}])", R"([{"name":10330,"value":1,"x":1}])",
        R"([{"name":"10330"}])", R"([{"name":4294977626}])", R"([{"name":10330,"value":[]}])"}) {
    EXPECT_EQ(Rewritten<MutableAttributes>(text), "null") << text;
  }
}

TEST_F(AttributesTest, AMemberHoldingAnAttributeWithoutAValueIsLeftOut) {
  Tessel::messages::AttributeModified message;
  message.attribute = Level.Factory({}, {}, 2);
  EXPECT_EQ(JSON::ToJSON(message), R"({"name":"AttributeModified","value":{}})");
}

TEST_F(AttributesTest, NamesAndClonedArchetypesFollowTheirAttributes) {
  hfi::core::archetypes::ArchetypeComponent archetype(ArchetypeID::New(), {});
  const auto clone = std::static_pointer_cast<hfi::core::archetypes::ArchetypeComponent>(archetype.Clone());
  const hfi::core::data::NameData name(clone->GetAttribute(Name));
  const auto versionBefore = name.Version();
  EXPECT_EQ(name.ToString(), "NameData - Name: ");

  archetype.UpdateAttributes(ReadOnlyAttributes({Name.Factory(std::make_shared<LocalizableText>("fox"))}));
  EXPECT_EQ(name.Name(), "fox");
  EXPECT_NE(name.Version(), versionBefore);
  EXPECT_THROW(hfi::core::data::NameData(nullptr), runtime::ArgumentNullException);
}

}  // namespace
