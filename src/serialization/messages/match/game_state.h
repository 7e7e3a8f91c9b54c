#pragma once

#include "serialization/attributes/attributes.h"
#include "serialization/messages/match/game_message.h"

namespace Tessel::messages {

/// One node of a match's tree of entities.
struct SerializedEntity {
  std::optional<EntityID> entityID;
  std::optional<EntityID> parentID;
  std::optional<AccountID> owningPlayerID;
  std::optional<std::string> entityName;
  std::optional<Tessel::attributes::ReadOnlyAttributes> attributes;
  std::optional<std::vector<std::shared_ptr<SerializedEntity>>> children;

  /// Whether the receiver may see what the entity is.
  bool Introduced() const { return attributes.has_value(); }
  std::string ToString() const;

  void Describe(MemberList& members) {
    members.Add("entityID", entityID)
        .Add("parentID", parentID)
        .Add("owningPlayerID", owningPlayerID)
        .Add("entityName", entityName)
        .Add("attributes", attributes)
        .Add("children", children);
  }
};

/// The whole state of a match.
struct SerializedGameState : GameMessage {
  std::shared_ptr<SerializedEntity> entities;
  std::optional<std::vector<AccountID>> playerAccounts;
  std::optional<StringMap> gameOptions;

  void Describe(MemberList& members) override {
    members.Add("entities", entities).Add("playerAccounts", playerAccounts).Add("gameOptions", gameOptions);
    GameMessage::Describe(members);
  }
};

/// Says whose turn it is.
struct ActivePlayerSet : GameMessage {
  std::optional<AccountID> accountID;

  void Describe(MemberList& members) override {
    members.Add("accountID", accountID);
    GameMessage::Describe(members);
  }
};

/// One attribute of an entity has changed.
struct AttributeModified : GameMessage {
  std::optional<EntityID> entityID;
  std::shared_ptr<attributes::IAttribute> attribute;

  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("entityID", entityID).Add("attribute", attribute);
    GameMessage::Describe(members);
  }
};

/// An entity has entered the tree, not yet introduced.
struct EntityAdded : GameMessage {
  std::optional<EntityID> entityID;
  std::optional<AccountID> owningPlayerID;
  std::optional<EntityID> parentEntityID;

  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("entityID", entityID)
        .Add("owningPlayerID", owningPlayerID)
        .Add("parentEntityID", parentEntityID);
    GameMessage::Describe(members);
  }
};

/// An entity has left the tree.
struct EntityDestroyed : GameMessage {
  std::optional<EntityID> entityID;

  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("entityID", entityID);
    GameMessage::Describe(members);
  }
};

/// Reveals what an entity is.
struct EntityIntroduced : GameMessage {
  std::optional<Tessel::attributes::ReadOnlyAttributes> attributeMap;
  std::optional<EntityID> entityID;
  std::optional<std::string> entityName;

  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("attributeMap", attributeMap).Add("entityID", entityID).Add("entityName", entityName);
    GameMessage::Describe(members);
  }
};

/// An entity has a new parent or place.
struct EntityMoved : GameMessage {
  std::optional<EntityID> entityID;
  std::optional<EntityID> destinationID;
  int positionInParent = 0;
  int animDuration = 0;

  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("entityID", entityID)
        .Add("destinationID", destinationID)
        .Add("positionInParent", positionInParent)
        .Add("animDuration", animDuration);
    GameMessage::Describe(members);
  }
};

/// An entity's children have been shuffled.
struct Shuffled : GameMessage {
  std::optional<EntityID> entityID;

  void Describe(MemberList& members) override {
    members.Add("entityID", entityID);
    GameMessage::Describe(members);
  }
};

struct IdleResignFromGame : GameMessage {};

}  // namespace Tessel::messages

/// An entity's attributes are no longer known.
struct AttributesReset : Tessel::messages::GameMessage {
  std::optional<EntityID> entityID;

  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("entityID", entityID);
    GameMessage::Describe(members);
  }
};
