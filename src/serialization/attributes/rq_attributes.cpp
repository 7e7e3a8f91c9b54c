/*
 * Defines the rules engine's attribute keys, each tied to a value type, and lists their addresses
 * so that code can go through them without naming them. The objects have static storage, so the
 * listed pointers stay valid while the program runs. A definition and its header declaration must
 * agree on the type, or the file does not compile.
 */
#include "serialization/attributes/rq_attributes.h"

namespace Tessel::RQAttributes {

// The compiler rejects a constinit object that needs run-time initialization, so static
// initializers in other files can use these keys whatever order they run in. The numbers must stay
// distinct, because the stores look attributes up by number alone.
constinit const AttributeDefinition<OrderedMap<int, int>> AccountSettings(10230);
constinit const AttributeDefinition<LocalizableText> Name(10140);
constinit const AttributeDefinition<LocalizableText> Description(10141);
constinit const AttributeDefinition<AccountID> CurrentTurnPlayer(1200110);
constinit const AttributeDefinition<int> Level(10330);
constinit const AttributeDefinition<std::vector<StackModifier>> ModifierStack(300037);
constinit const AttributeDefinition<int> OnTurn(1200070);
constinit const AttributeDefinition<OrderedMap<int, int>> ChallengeProgress(1200140);
constinit const AttributeDefinition<std::string> ScreenName(10360);
constinit const AttributeDefinition<std::string> ScreenNameID(10361);
constinit const AttributeDefinition<int> Points(1200100);
constinit const AttributeDefinition<std::vector<OpponentReaction>> Reactions(300076);
constinit const AttributeDefinition<int> TriggerPhases(300035);
constinit const AttributeDefinition<std::vector<IntentFitness>> Synergies(300075);
constinit const AttributeDefinition<OrderedMap<EntityID, StackModifier>> ModifierMap(300090);
constinit const AttributeDefinition<bool> IsAIPlayer(300093);
constinit const AttributeDefinition<std::vector<ArchetypeID>> NeighborArchs(600000);
constinit const AttributeDefinition<std::vector<EntityID>> NeighborEntities(600001);
constinit const AttributeDefinition<std::vector<std::shared_ptr<Trigger>>> Triggers(300104);
constinit const AttributeDefinition<int> SelectionCounter(600002);
constinit const AttributeDefinition<std::vector<std::string>> GeneralEvents(1200101);

// Nothing fills this list automatically: a new attribute needs a declaration, a definition and an
// entry here.
std::vector<const attributes::IAttributeDefinition*> DefinitionsList() {
  return {&AccountSettings, &Name,          &Description,       &CurrentTurnPlayer, &Level,
          &ModifierStack,   &OnTurn,        &ChallengeProgress, &ScreenName,        &ScreenNameID,
          &Points,          &Reactions,     &TriggerPhases,     &Synergies,         &ModifierMap,
          &IsAIPlayer,      &NeighborArchs, &NeighborEntities,  &Triggers,          &SelectionCounter,
          &GeneralEvents};
}

}  // namespace Tessel::RQAttributes
