#pragma once

#include "serialization/attributes/attribute_definition.h"
#include "serialization/records/rewards.h"

/// The attributes that match, selection, tutorial, achievement and account code share. The keys are part of
/// the wire format.
namespace Tessel::attributes::CoreAttributes {

using RewardList = std::vector<std::shared_ptr<products::rewards::RewardDefinition>>;

extern const AttributeDefinition<int> ClientStorageVersion;
extern const AttributeDefinition<LocalizableText> Name;
extern const AttributeDefinition<RewardList> Rewards;
extern const AttributeDefinition<AbilityID> AbilityIDAttribute;
extern const AttributeDefinition<EntityID> EntityIDAttribute;
extern const AttributeDefinition<std::vector<ArchetypeID>> ReferencedArchetypeIDs;
extern const AttributeDefinition<ArchetypeID> ArchID;
extern const AttributeDefinition<EntityID> ForceSelectionStepOne;
extern const AttributeDefinition<EntityID> ForceSelectionStepTwo;
extern const AttributeDefinition<EntityID> FilterSelectionStepOne;
extern const AttributeDefinition<EntityID> FilterSelectionStepTwo;
extern const AttributeDefinition<int> ForceIntChoice;
extern const AttributeDefinition<int> FilterIntChoice;
extern const AttributeDefinition<bool> FilterDone;
extern const AttributeDefinition<bool> ForceDone;
extern const AttributeDefinition<std::string> TutorialScriptType;
extern const AttributeDefinition<std::string> DialogType;
extern const AttributeDefinition<bool> Blocking;
extern const AttributeDefinition<std::string> TutorialVisualHighlight;
extern const AttributeDefinition<int> TutorialID;
extern const AttributeDefinition<std::vector<int>> TutorialEventTriggers;
extern const AttributeDefinition<std::string> SteamID;

}  // namespace Tessel::attributes::CoreAttributes
