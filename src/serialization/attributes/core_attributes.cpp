#include "serialization/attributes/core_attributes.h"

namespace Tessel::attributes::CoreAttributes {

constinit const AttributeDefinition<int> ClientStorageVersion(10497);
constinit const AttributeDefinition<LocalizableText> Name(10140);
constinit const AttributeDefinition<RewardList> Rewards(10630);
constinit const AttributeDefinition<AbilityID> AbilityIDAttribute(989898);
constinit const AttributeDefinition<EntityID> EntityIDAttribute(979797);
constinit const AttributeDefinition<std::vector<ArchetypeID>> ReferencedArchetypeIDs(10001);
constinit const AttributeDefinition<ArchetypeID> ArchID(10000);
constinit const AttributeDefinition<EntityID> ForceSelectionStepOne(100050);
constinit const AttributeDefinition<EntityID> ForceSelectionStepTwo(100051);
constinit const AttributeDefinition<EntityID> FilterSelectionStepOne(100052);
constinit const AttributeDefinition<EntityID> FilterSelectionStepTwo(100053);
constinit const AttributeDefinition<int> ForceIntChoice(100054);
constinit const AttributeDefinition<int> FilterIntChoice(100055);
constinit const AttributeDefinition<bool> FilterDone(100056);
constinit const AttributeDefinition<bool> ForceDone(100057);
constinit const AttributeDefinition<std::string> TutorialScriptType(100058);
constinit const AttributeDefinition<std::string> DialogType(100059);
constinit const AttributeDefinition<bool> Blocking(100060);
constinit const AttributeDefinition<std::string> TutorialVisualHighlight(100061);
constinit const AttributeDefinition<int> TutorialID(100062);
constinit const AttributeDefinition<std::vector<int>> TutorialEventTriggers(100063);
constinit const AttributeDefinition<std::string> SteamID(100065);

}  // namespace Tessel::attributes::CoreAttributes
