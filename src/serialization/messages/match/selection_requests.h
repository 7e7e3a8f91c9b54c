/*
 * Defines the requests that ask a player to choose something, and the interfaces they share.
 * SelectionMessage holds what the requests have in common, above all the counter that
 * ISelectionCounter exposes on requests and answers alike. A request with fields of its own adds
 * them in Describe() and then calls the base, so the chain runs from the derived class through
 * SelectionMessage to GameMessage. Requests with game-defined values also expose them through
 * ISelectionParams.
 */
#pragma once

#include "serialization/attributes/serializable_attributes.h"
#include "serialization/messages/match/target_information.h"

namespace Networking::selection::messages::outgoing {

/// Carries the counter that pairs a response with its request.
class ISelectionCounter {
 public:
  virtual ~ISelectionCounter() = default;
  virtual int GetCounter() const = 0;
};

}  // namespace Networking::selection::messages::outgoing

namespace Networking::selection::messages {

/// A request with values whose meaning is up to the game.
class ISelectionParams {
 public:
  using Parameters = std::optional<OrderedMap<std::string, JsonValue>>;

  virtual ~ISelectionParams() = default;
  // The reference points into the message and is valid only as long as the message lives. The
  // optional may be unset, so test it before use.
  virtual const Parameters& Params() const = 0;
};

/// The base of the requests that a player choose something.
struct SelectionMessage : Tessel::messages::GameMessage, outgoing::ISelectionCounter {
  int counter = 0;
  std::optional<LocalizableTextVariables> prompt;
  std::int64_t offerLength = 0;
  std::optional<Tessel::attributes::ReadOnlyAttributes> attributes;

  int GetCounter() const override { return counter; }

  void Describe(MemberList& members) override {
    members.Add("counter", counter)
        .Add("prompt", prompt)
        .Add("offerLength", offerLength)
        .Add("attributes", attributes);
    // Dropping this call would lose the fields of GameMessage for every request derived from this
    // struct.
    GameMessage::Describe(members);
  }

 protected:
  // Protected, so only derived requests can be created.
  SelectionMessage() = default;
};

/// Asks for one of several buttons.
struct CustomChoiceRequired : SelectionMessage {
  std::optional<std::string> sortType;
  std::optional<std::vector<LocalizableText>> buttons;
  std::optional<EntityID> sourceEntity;
  std::optional<std::string> kind;

  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("sortType", sortType)
        .Add("buttons", buttons)
        .Add("sourceEntity", sourceEntity)
        .Add("kind", kind);
    SelectionMessage::Describe(members);
  }
};

/// Asks for a number.
struct IntChoiceRequired : SelectionMessage {
  int amount = 0;
  int min = 0;
  std::optional<EntityID> sourceEntity;
  std::optional<std::string> kind;
  // Starts as true here, while the flag starts as false in SelectionWithTargetsRequired and
  // MultipleSelectionWithTargetsRequired; code that builds a request by hand must set it where the
  // default does not fit.
  bool forced = true;

  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("amount", amount)
        .Add("min", min)
        .Add("sourceEntity", sourceEntity)
        .Add("kind", kind)
        .Add("forced", forced);
    SelectionMessage::Describe(members);
  }
};

using TargetMap = OrderedMap<EntityID, std::vector<std::shared_ptr<targetinformation::TargetInformation>>>;

/// Asks for an entity, and for the answers to the questions that go with it.
struct SelectionWithTargetsRequired : SelectionMessage, ISelectionParams {
  // Starts as an empty map and not as unset, so a new request can be filled without creating the
  // map first. It can still become unset later, which is why ToString() checks it.
  std::optional<TargetMap> targetMap = TargetMap();
  // A list of pairs, so one entity may occur more than once and finding an entity takes a search.
  // It travels as optimalPlayMap, a key that must stay as it is if the field is renamed.
  std::optional<std::vector<std::pair<EntityID, targetinformation::TargetPreference>>> targetPreferences;
  bool forced = false;
  std::optional<std::string> targetType;
  bool ignoreFirst = false;
  Parameters selectionParams;
  std::optional<EntityID> sourceID;

  const Parameters& Params() const override { return selectionParams; }
  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("targetMap", targetMap)
        .Add("optimalPlayMap", targetPreferences)
        .Add("forced", forced)
        .Add("targetType", targetType)
        .Add("ignoreFirst", ignoreFirst)
        .Add("selectionParams", selectionParams)
        .Add("sourceID", sourceID);
    SelectionMessage::Describe(members);
  }
};

}  // namespace Networking::selection::messages

/// Asks for one of several archetypes.
struct ArchetypeCustomChoiceRequired : Networking::selection::messages::SelectionMessage,
                                       Networking::selection::messages::ISelectionParams {
  std::optional<std::vector<Tessel::attributes::SerializableAttributes>> buttons;
  std::optional<EntityID> sourceEntity;
  std::optional<std::string> kind;
  Parameters selectionParams;
  // Has three states: unset, false and true. The forced flags of the other requests are plain
  // bools with a default.
  std::optional<bool> forced;

  const Parameters& Params() const override { return selectionParams; }

  void Describe(MemberList& members) override {
    members.Add("buttons", buttons)
        .Add("sourceEntity", sourceEntity)
        .Add("kind", kind)
        .Add("selectionParams", selectionParams)
        .Add("forced", forced);
    SelectionMessage::Describe(members);
  }
};

// Adds nothing to SelectionMessage; the type alone tells it apart from other requests.
struct MulliganChoiceRequired : Networking::selection::messages::SelectionMessage {};

/// One possible target in a multiple selection.
struct TargetInfo : TypeHinted {
  std::optional<EntityID> entity;
  bool noDupe = false;
  bool pickFirst = false;

  void Describe(MemberList& members) override {
    members.Add("entity", entity).Add("noDupe", noDupe).Add("pickFirst", pickFirst);
  }
};

/// The targets of one entity in a multiple selection.
struct MultipleTargetInformation {
  std::optional<LocalizableTextVariables> targetPrompt;
  // Held by shared_ptr because TargetInfo is polymorphic, so an element may be of a derived class
  // and may also be null.
  std::optional<std::vector<std::shared_ptr<TargetInfo>>> targets;
  int numberToSelect = 0;
  bool mustBeSelectedAlone = false;
  std::optional<AccountID> accountID;
  std::optional<Tessel::attributes::ReadOnlyAttributes> attributes;

  void Describe(MemberList& members) {
    members.Add("targetPrompt", targetPrompt)
        .Add("targets", targets)
        .Add("numberToSelect", numberToSelect)
        .Add("mustBeSelectedAlone", mustBeSelectedAlone)
        .Add("accountID", accountID)
        .Add("attributes", attributes);
  }
};

/// Asks for several entities, each with its targets.
struct MultipleSelectionWithTargetsRequired : Networking::selection::messages::SelectionMessage {
  std::optional<std::vector<EntityID>> forcedTargets;
  std::optional<OrderedMap<EntityID, MultipleTargetInformation>> targetMap;
  bool forced = false;

  void Describe(MemberList& members) override {
    members.Add("forcedTargets", forcedTargets).Add("targetMap", targetMap).Add("forced", forced);
    SelectionMessage::Describe(members);
  }
};

/// An ability that a player may choose.
struct SelectableAction {
  // Each field here is optional, so a missing value can be told from an empty string or a default
  // ID.
  std::optional<GameID> gameID;
  std::optional<AbilityID> actionID;
  std::optional<std::string> description;
  std::optional<std::string> selectionType;

  void Describe(MemberList& members) {
    members.Add("gameID", gameID)
        .Add("actionID", actionID)
        .Add("description", description)
        .Add("selectionType", selectionType);
  }
};
