/*
 * Declares the answers to a SelectionMessage and the factories that make them.
 * SelectionWithTargets and GameCustomChoice carry a counter and expose it through
 * ISelectionCounter. Describe() passes the fields with their wire names to a MemberList, so a new
 * field has to be added there as well to become part of the described message.
 */
#pragma once

#include "serialization/json/json.h"
#include "serialization/messages/match/selection_requests.h"
#include "serialization/messages/match/target_responses.h"

namespace Networking::selection::messages::outgoing {

using targetresponse::TargetResponses;

/// A chosen entity with the answers to its questions.
struct EntityIDTargetResponses {
  // The constructor of SelectionWithTargets fills this struct with designated initializers, which
  // need an aggregate with its fields in this order; a constructor added here would break that.
  std::optional<EntityID> entityID;
  TargetResponses targetResponses;

  std::string ToString() const;

  void Describe(MemberList& members) {
    members.Add("entityID", entityID).Add("targetResponses", targetResponses);
  }
};

/// Answers a SelectionWithTargetsRequired. Without an entity it declines.
struct SelectionWithTargets : JsonMessage, ISelectionCounter {
  // The base is JsonMessage and not GameMessage, so this struct holds its own gameID and lists it
  // in Describe().
  std::optional<GameID> gameID;
  // Unset means that no entity was chosen, which differs from an entity with an empty list of
  // responses.
  std::optional<EntityIDTargetResponses> selection;
  int counter = 0;

  SelectionWithTargets() = default;
  SelectionWithTargets(const SelectionMessage& request, std::optional<EntityID> entityID,
                       TargetResponses responses);

  int GetCounter() const override { return counter; }
  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("gameID", gameID).Add("selection", selection).Add("counter", counter);
  }
};

// Adds no fields, so the type itself is all that it says beyond GameMessage.
struct SelectionFinished : Tessel::messages::GameMessage {};

/// Builds the answers to selection requests.
namespace Outgoing {

using Answer = std::shared_ptr<WireObject>;

Answer SelectionWithTargets(const SelectionMessage& request, std::optional<EntityID> entityID,
                            TargetResponses responses);
/// Throws ArgumentException for an entity without an ability.
Answer SelectionWithTargetsAndActions(const SelectionMessage& request, std::optional<EntityID> entityID,
                                      std::optional<AbilityID> abilityID, const TargetResponses& responses);
Answer GameMulliganChoice(const SelectionMessage& request, bool mulligan);
Answer MultipleSelectionWithTargets(const SelectionMessage& request,
                                    const OrderedMap<EntityID, std::vector<EntityID>>& targets);
Answer CustomChoice(const SelectionMessage& request, int choice);

}  // namespace Outgoing

}  // namespace Networking::selection::messages::outgoing

namespace hfi::core::match::messages::outgoing {

/// Answers a CustomChoiceRequired with the index of a button.
struct GameCustomChoice : Tessel::messages::GameMessage,
                          Networking::selection::messages::outgoing::ISelectionCounter {
  int selection = 0;
  int counter = 0;

  GameCustomChoice() = default;
  GameCustomChoice(std::optional<GameID> game, int selection, int counter)
      : selection(selection), counter(counter) {
    // gameID belongs to a base class, so it cannot stand in the initializer list and is assigned
    // here.
    gameID = game;
  }

  int GetCounter() const override { return counter; }
  std::string ToString() const override {
    return runtime::Format("[GameCustomChoice], Counter {0}, Selection {1}", counter, selection);
  }

  void Describe(MemberList& members) override {
    members.Add("selection", selection).Add("counter", counter);
    GameMessage::Describe(members);
  }
};

}  // namespace hfi::core::match::messages::outgoing
