/*
 * Builds short readable texts for an entity and for match events. Each event's text starts with
 * its type in square brackets, and none of them includes the gameID.
 */
#include "serialization/messages/match/game_state.h"

using runtime::Format;

namespace Tessel::messages {

std::string SerializedEntity::ToString() const {
  return Format("SerializedEntity ({0}, {1})", entityName, entityID);
}

std::string AttributeModified::ToString() const {
  // The attribute pointer may be null, in which case name and value are both left empty. The name
  // prints as a number.
  return Format("[AttributeModified] EntityID: {0}, Attribute: {1}, Value: {2}", entityID,
                attribute ? std::to_string(attribute->Name()) : "",
                attribute ? attribute->ValueAsString() : "");
}

std::string EntityAdded::ToString() const {
  return Format("[EntityAdded] EntityID: {0}, OwningPlayerID: {1}, ParentEntityID: {2}", entityID,
                owningPlayerID, parentEntityID);
}

std::string EntityDestroyed::ToString() const { return Format("[EntityDestroyed] EntityID: {0}", entityID); }

std::string EntityIntroduced::ToString() const {
  return Format("[EntityIntroduced] EntityID: {0}, EntityName: {1}", entityID, entityName);
}

std::string EntityMoved::ToString() const {
  // Omits positionInParent, so moves to different places under one parent read alike.
  return Format("[EntityMoved] EntityID: {0}, DestinationID: {1}", entityID, destinationID);
}

}  // namespace Tessel::messages

std::string AttributesReset::ToString() const { return Format("[AttributesReset] EntityID: {0}", entityID); }
