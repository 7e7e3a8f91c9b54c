/*
 * Declares the rules engine's typed attribute keys for use with the attribute stores. A key's
 * number finds the entry, while its template argument fixes the value type that callers read and
 * write.
 */
#pragma once

#include "serialization/records/rules_records.h"

/// The attributes of the rules engine. The keys are part of the wire and save formats.
namespace Tessel::RQAttributes {

using attributes::AttributeDefinition;

// A const object at namespace scope is normally private to its file. These extern declarations
// give the definitions external linkage, so the source file must include this header.
extern const AttributeDefinition<OrderedMap<int, int>> AccountSettings;
extern const AttributeDefinition<LocalizableText> Name;
extern const AttributeDefinition<LocalizableText> Description;
extern const AttributeDefinition<AccountID> CurrentTurnPlayer;
// A scalar type such as int selects the GetAttributeValue overload of ObjectAttributes that
// returns a plain number: an unset Level reads as 0 unless the caller passes another fallback.
extern const AttributeDefinition<int> Level;
extern const AttributeDefinition<std::vector<StackModifier>> ModifierStack;
extern const AttributeDefinition<int> OnTurn;
extern const AttributeDefinition<OrderedMap<int, int>> ChallengeProgress;
extern const AttributeDefinition<std::string> ScreenName;
extern const AttributeDefinition<std::string> ScreenNameID;
extern const AttributeDefinition<int> Points;
extern const AttributeDefinition<std::vector<OpponentReaction>> Reactions;
extern const AttributeDefinition<int> TriggerPhases;
extern const AttributeDefinition<std::vector<IntentFitness>> Synergies;
extern const AttributeDefinition<OrderedMap<EntityID, StackModifier>> ModifierMap;
extern const AttributeDefinition<bool> IsAIPlayer;
extern const AttributeDefinition<std::vector<ArchetypeID>> NeighborArchs;
extern const AttributeDefinition<std::vector<EntityID>> NeighborEntities;
extern const AttributeDefinition<std::vector<std::shared_ptr<Trigger>>> Triggers;
extern const AttributeDefinition<int> SelectionCounter;
extern const AttributeDefinition<std::vector<std::string>> GeneralEvents;

/// All of the above, in that order.
std::vector<const attributes::IAttributeDefinition*> DefinitionsList();

}  // namespace Tessel::RQAttributes
