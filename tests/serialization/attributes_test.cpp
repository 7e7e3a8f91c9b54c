/*
 * Checks typed attributes, the registry of their definitions, the stores that hold them and their
 * JSON form. Besides its key an attribute has a value, an original value, a modifier and a version
 * that grows when one of those three changes. Keys missing from the registry get a shared
 * placeholder or are dropped. Views of a mutable store follow later changes, whereas the view of a
 * serializable set keeps its own values. In the JSON texts Level appears as name 10330.
 */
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

// Key 7 has to stay out of the registry: the checks on unknown keys rely on lookups failing for
// it.
constexpr AttributeDefinition<int> kUnregistered(7);

TEST_F(AttributesTest, ValueAndOriginalStandInForEachOther) {
  // The arguments are value, original value and modifier. A missing value is taken from the
  // original and the other way round, while a modifier alone leaves the attribute without a value.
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
  // Value, original value and modifier all differ from what was there, so three changes take the
  // version from 1 to 4.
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
  // Both lists are empty, but they are two objects, and that counts as a change. Equal text
  // doesn't.
  events->SetValue(std::make_shared<std::vector<std::string>>());
  EXPECT_EQ(events->Version(), 2u);

  const auto name = ScreenName.Factory("Wren");
  name->SetValue("Wren");
  EXPECT_EQ(name->Version(), 1u);
}

TEST_F(AttributesTest, CopyingRefusesAnotherKeyOrValueTypeAndChangesNothing) {
  const auto level = Level.Factory(4, {}, 1);
  const auto before = level->Version();
  level->Set(*level);
  EXPECT_EQ(level->Version(), before);

  const AttributeDefinition<int> sameKeyAsLevel(Level.Key());
  const AttributeDefinition<int> otherKey(Level.Key() + 1);
  const AttributeDefinition<std::string> sameKeyAsText(Level.Key());
  // Definitions are equal when key and value type both match, and equal ones must hash alike. The
  // same key with text as its type is another definition.
  EXPECT_EQ(Level, sameKeyAsLevel);
  EXPECT_EQ(std::hash<IAttributeDefinition>()(Level), std::hash<IAttributeDefinition>()(sameKeyAsLevel));
  EXPECT_FALSE(Level == sameKeyAsText);

  try {
    level->Set(*otherKey.Factory(9));
    ADD_FAILURE() << "another key was copied";
  } catch (const runtime::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "Attribute Names do not match.");
  }
  try {
    level->Set(*sameKeyAsText.Factory("nine"));
    ADD_FAILURE() << "another value type was copied";
  } catch (const runtime::ArgumentException& error) {
    EXPECT_THAT(error.what(), testing::StartsWith("Attribute ValueType for  "));
  }
  EXPECT_THROW(level->Set(*MissingAttributes::GetAttribute(Level.Key())), runtime::ArgumentException);
  EXPECT_THROW(Level.UntypedFactory(std::string("nine")), runtime::InvalidCastException);
  // Refused copies must leave nothing half written, so value, modifier and version are compared
  // with those from before.
  EXPECT_EQ(level->Value(), 4);
  EXPECT_EQ(level->ModValue(), 1);
  EXPECT_EQ(level->Version(), before);
}

TEST_F(AttributesTest, UnknownKeysShareOnePlaceholderAndTheFirstRegistryStays) {
  AttributeDefinitions::Initialize(
      std::make_shared<AttributeDefinitionMap>(std::vector<const IAttributeDefinition*>{&kUnregistered}));
  // The second Initialize has no effect: Level, which its map lacks, is still found, and key 7,
  // which it holds, isn't.
  EXPECT_EQ(AttributeDefinitions::Find(Level.Key()), &Level);
  EXPECT_EQ(AttributeDefinitions::Find(kUnregistered.Key()), nullptr);

  const auto placeholder = MissingAttributes::GetAttribute(kUnregistered.Key());
  EXPECT_EQ(MissingAttributes::GetAttribute(kUnregistered.Key()), placeholder);
  EXPECT_EQ(placeholder->Version(), 1u);
  EXPECT_EQ(placeholder->ValueType(), runtime::TypeOf<runtime::Object>());
  EXPECT_EQ(placeholder->ValueAsString(), "");
  EXPECT_FALSE(placeholder->UntypedValue().has_value() || placeholder->UntypedOriginalValue().has_value() ||
               placeholder->UntypedModValue().has_value());
  EXPECT_EQ(placeholder->AsReadOnly()->Name(), kUnregistered.Key());
  EXPECT_FALSE(placeholder->AsReadOnly()->HasValue());
  EXPECT_EQ(Level.Factory({})->ValueAsString(), "");
}

TEST_F(AttributesTest, TheCoreKeysAreFixedAndDistinct) {
  namespace fixed = CoreAttributes;
  const std::vector<const IAttributeDefinition*> table = {&fixed::ClientStorageVersion,
                                                          &fixed::Name,
                                                          &fixed::Rewards,
                                                          &fixed::AbilityIDAttribute,
                                                          &fixed::EntityIDAttribute,
                                                          &fixed::ReferencedArchetypeIDs,
                                                          &fixed::ArchID,
                                                          &fixed::ForceSelectionStepOne,
                                                          &fixed::ForceSelectionStepTwo,
                                                          &fixed::FilterSelectionStepOne,
                                                          &fixed::FilterSelectionStepTwo,
                                                          &fixed::ForceIntChoice,
                                                          &fixed::FilterIntChoice,
                                                          &fixed::FilterDone,
                                                          &fixed::ForceDone,
                                                          &fixed::TutorialScriptType,
                                                          &fixed::DialogType,
                                                          &fixed::Blocking,
                                                          &fixed::TutorialVisualHighlight,
                                                          &fixed::TutorialID,
                                                          &fixed::TutorialEventTriggers,
                                                          &fixed::SteamID};
  std::vector<int> keys;
  for (const auto* definition : table) {
    keys.push_back(definition->Key());
  }
  // Keys are what JSON stores as an attribute's name, so a changed number would give existing text
  // another meaning. ElementsAre ties each number to its place in the table above.
  EXPECT_THAT(keys, testing::ElementsAre(10497, 10140, 10630, 989898, 979797, 10001, 10000, 100050, 100051,
                                         100052, 100053, 100054, 100055, 100056, 100057, 100058, 100059,
                                         100060, 100061, 100062, 100063, 100065));

  products::rewards::NoReward reward;
  reward.rewardType = "Gems";
  reward.rewardAmount = 3;
  reward.flavor = "win";
  EXPECT_EQ(reward.ToString(), "[RewardDefinition] Type NoReward, RewardType Gems, Amount 3, Flavor win");
}

TEST_F(AttributesTest, StoresCreateRegisteredKeysAndDropTheOthers) {
  MutableAttributes store({Points.Factory(3), kUnregistered.Factory(1), nullptr});
  // The constructor drops the null entry and the unregistered key, so asking for key 7 returns the
  // placeholder.
  EXPECT_EQ(store.GetAttribute(kUnregistered.Key()), MissingAttributes::GetAttribute(kUnregistered.Key()));
  EXPECT_THROW(store.GetRegisteredAttribute(kUnregistered), InvalidCastException);
  EXPECT_FALSE(store.HasAttribute(Level.Key()));
  store.GetAttribute(Level.Key());
  EXPECT_TRUE(store.HasAttribute(Level.Key()));

  // Asking by definition rather than by bare key creates an attribute even for an unregistered
  // key, but a clone leaves it behind.
  store.GetAttribute(kUnregistered)->SetValue(1);
  EXPECT_TRUE(store.HasAttribute(kUnregistered.Key()));
  EXPECT_FALSE(store.Clone().HasAttribute(kUnregistered.Key()));
  EXPECT_THROW(MutableAttributes::Adopt({Level.Factory(), Level.Factory()}), ArgumentException);
}

TEST_F(AttributesTest, ReplacingKeepsKeysAndViewsStayLive) {
  MutableAttributes store({Points.Factory(3)});
  const ReadOnlyAttributes view = store.AsReadOnly();
  // The view reads from the store itself, so emptying the store before copying would lose the 3.
  store.ReplaceWith(view);
  EXPECT_EQ(view.GetAttribute(Points)->Value(), 3);

  store.ReplaceWith(ReadOnlyAttributes({Level.Factory(1)}));
  // Points isn't in the replacement. Its key stays without a value, which is why the JSON leaves
  // it out.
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

  // Removing the entity's own 5 uncovers the base's 2. OnTurn is set nowhere, so the fallback 9 is
  // returned.
  entity.RemoveAttribute(Points);
  EXPECT_EQ(entity.GetAttributeValue(Points), 2);
  EXPECT_EQ(entity.GetAttributeValue(OnTurn, 9), 9);
  // An attribute set without a value differs from a missing one: the fallback no longer applies,
  // and reading it throws.
  entity.SetAttribute(OnTurn, {});
  EXPECT_THROW(entity.GetAttributeValue(OnTurn, 9), InvalidOperationException);
  EXPECT_THROW(entity.SetAttribute(kUnregistered, 1), InvalidCastException);
}

TEST_F(AttributesTest, CollectionsReadBothFormsAndDropUnknownKeys) {
  const std::string level = R"([{"name":10330,"value":0,"originalValue":0}])";
  // In the first text a missing original is filled from the value, an unknown key is skipped with
  // its nested content, and an empty object is ignored. In the second, the later of two entries
  // with one key wins. In the object form the member names don't matter and null is ignored.
  for (const char* text : {R"([{"name":10330,"value":0},{"name":7,"value":{"a":{"b":[]}},"x":1},{}])",
                           R"([{"name":10330,"value":9},{"name":10330,"value":0}])",
                           R"({"any":{"name":10330,"originalValue":0},"other":null})"}) {
    EXPECT_EQ(Rewritten<MutableAttributes>(text), level) << text;
    EXPECT_EQ(Rewritten<SerializableAttributes>(text), level) << text;
  }
  EXPECT_EQ(Rewritten<ReadOnlyAttributes>(R"([{"name":10330,"originalValue":3,"modValue":2,"value":1}])"),
            R"([{"name":10330,"value":1,"modValue":2,"originalValue":3}])");
  EXPECT_EQ(Rewritten<MutableAttributes>("[]"), "[]");
  // The version of 3 fits a fresh attribute at 1 that then has its value and its original written;
  // the serializable set holds its attribute at 1.
  EXPECT_EQ(JSON::Deserialize<ReadOnlyAttributes>(level)->GetAttribute(Level)->Version(), 3u);
  EXPECT_EQ(JSON::Deserialize<SerializableAttributes>(level)->TryGetAttribute(Level)->Version(), 1u);

  // One bad entry turns the whole collection into null. The name has to come before the value, and
  // an unknown member is refused for a registered key although it is skipped for an unknown one.
  // 4294977626 is 2^32 + 10330 and would become Level's key if cut to 32 bits.
  for (const char* text :
       {"[1]", "[null]", R"([{"value":1,"name":10330}])", R"([{"name":10330,"value":1,"x":1}])",
        R"([{"name":"10330"}])", R"([{"name":4294977626}])", R"([{"name":10330,"value":[]}])"}) {
    EXPECT_EQ(Rewritten<MutableAttributes>(text), "null") << text;
  }
}

TEST_F(AttributesTest, ASerializableSetTellsAHeldKeyWithoutAValueFromAKeyItLacks) {
  const SerializableAttributes set({Level.Factory({}, {}, 2), kUnregistered.Factory(3)});
  // Starts at 8 so that a call leaving the value untouched would be noticed. A held key without a
  // value and a key the set lacks both reset it; the return value tells them apart.
  std::optional<int> value = 8;
  EXPECT_TRUE(set.TryGetValue(Level, value));
  EXPECT_EQ(value, std::nullopt);
  value = 8;
  EXPECT_FALSE(set.TryGetValue(kUnregistered, value));
  EXPECT_EQ(value, std::nullopt);

  const auto& view = set.AsReadOnly();
  // The write goes through the pointer the set holds, so the set shows 5, while the view keeps its
  // own empty value.
  std::dynamic_pointer_cast<MutableAttribute<int>>(set.All().front())->SetValue(5);
  EXPECT_EQ(set.TryGetValue(Level), 5);
  EXPECT_EQ(view.GetAttribute(Level)->Value(), std::nullopt);
}

TEST_F(AttributesTest, AMemberHoldingAnAttributeWithoutAValueIsLeftOut) {
  Tessel::messages::AttributeModified message;
  message.attribute = Level.Factory({}, {}, 2);
  EXPECT_EQ(JSON::ToJSON(message), R"({"name":"AttributeModified","value":{}})");
}

TEST_F(AttributesTest, ALoneAttributeOfAnUnknownKeyStillDeliversItsMessage) {
  // The text and the expected id both go through WithIds, so "@3" stands for the same id in each.
  // The nested value of key 7 is skipped without losing the rest of the message.
  const auto message = JSON::Deserialize<NetworkMessageEvent>(WithIds(
      R"({"name":"AttributeModified","value":{"entityID":"@3","attribute":{"name":7,"value":{"a":[{}]}}}})"));
  const auto modified = std::dynamic_pointer_cast<Tessel::messages::AttributeModified>(message);
  ASSERT_TRUE(modified);
  EXPECT_EQ(modified->entityID, EntityID(WithIds("@3")));
  EXPECT_EQ(modified->attribute, MissingAttributes::GetAttribute(kUnregistered.Key()));
}

TEST_F(AttributesTest, NamesAndClonedArchetypesFollowTheirAttributes) {
  hfi::core::archetypes::ArchetypeComponent archetype(ArchetypeID::New(), {});
  const auto clone = std::static_pointer_cast<hfi::core::archetypes::ArchetypeComponent>(archetype.Clone());
  // The name reads an attribute of the clone, and the update below goes through the original, so
  // the two must share their attributes for "fox" to arrive.
  const hfi::core::data::NameData name(clone->GetAttribute(Name));
  const auto versionBefore = name.Version();
  EXPECT_EQ(name.ToString(), "NameData - Name: ");

  archetype.UpdateAttributes(ReadOnlyAttributes({Name.Factory(std::make_shared<LocalizableText>("fox"))}));
  EXPECT_EQ(name.Name(), "fox");
  EXPECT_NE(name.Version(), versionBefore);
  EXPECT_THROW(hfi::core::data::NameData(nullptr), runtime::ArgumentNullException);
}

}  // namespace
