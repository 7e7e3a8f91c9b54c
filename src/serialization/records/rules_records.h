#pragma once

#include "serialization/attributes/attribute_definition.h"
#include "serialization/wire_vocabulary.h"

namespace Tessel {

/// A change to one attribute.
struct StackModifierItem {
  int amount = 0;
  int attribute = 0;
  bool persist = false;

  void Describe(MemberList& members) {
    members.Add("amount", amount).Add("attribute", attribute).Add("persist", persist);
  }
};

/// The changes that one entity makes to another. Modifiers are equal when their sources are.
struct StackModifier {
  std::optional<EntityID> source;
  std::optional<LocalizableTextVariables> description;
  std::optional<std::vector<StackModifierItem>> modifiers;

  /// The first item for the attribute, or null.
  const StackModifierItem* GetModifierForAttribute(const attributes::IAttributeDefinition& definition) const;
  bool operator==(const StackModifier& other) const { return source == other.source; }

  void Describe(MemberList& members) {
    members.Add("source", source).Add("description", description).Add("modifiers", modifiers);
  }
};

/// A reaction that is waiting to be resolved.
struct OpponentReaction {
  std::optional<EntityID> ability;
  std::optional<EntityID> source;
  int amount = 0;
  std::optional<EntityID> card;

  std::string ToString() const { return runtime::Format("[OpponentReaction ability={0}]", ability); }

  void Describe(MemberList& members) {
    members.Add("ability", ability).Add("source", source).Add("amount", amount).Add("Card", card);
  }
};

/// How well something serves an intent of a computer player.
struct IntentFitness {
  std::optional<std::string> intent;
  int fitness = 0;

  void Describe(MemberList& members) { members.Add("intent", intent).Add("fitness", fitness); }
};

/// An entity's subscription to a phase. Triggers are shared, and compare by identity.
struct Trigger {
  int phase = 0;
  std::optional<EntityID> source;

  void Describe(MemberList& members) { members.Add("phase", phase).Add("source", source); }
};

}  // namespace Tessel
