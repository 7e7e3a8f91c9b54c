/*
 * Defines the questions that follow the choice of an entity, from texts and numbers to entity
 * lists and groups. They derive from TargetInformation, whose GetKind() names them by override or
 * by class. Describe() starts at the most derived class, where each level adds its own fields and
 * then calls its base, down to TargetInformation. Entity lists can also be copied through Clone()
 * by code that does not know their exact class.
 */
#pragma once

#include "serialization/messages/match/game_state.h"

namespace Networking::selection {

// Serves as the key of the hintTargetMap fields. Each enumerator must also be listed in the
// BOOST_DESCRIBE_ENUM below, or Boost.Describe will not report it.
enum class TargetStrength { Strong, Weak, Negative, Forced, Enhanced, Depleted, Super, CanAutoSelect, Any };
BOOST_DESCRIBE_ENUM(TargetStrength, Strong, Weak, Negative, Forced, Enhanced, Depleted, Super, CanAutoSelect,
                    Any)

}  // namespace Networking::selection

namespace Networking::selection::targetinformation {

enum class TargetPreference { Optimal, Suboptimal, ForcedAttacker, Depleted, Super };
BOOST_DESCRIBE_ENUM(TargetPreference, Optimal, Suboptimal, ForcedAttacker, Depleted, Super)

/// The base of the questions that choosing an entity leads to.
struct TargetInformation : TypeHinted {
  bool selected = true;
  std::optional<AccountID> accountID;
  // Wins in GetKind() whenever it is set, even to an empty string. While it is unset,
  // typeid(*this) gives the dynamic class, so an XTargetInformation is named after itself and not
  // after TargetInformation.
  std::optional<std::string> overrideKind;
  std::optional<Tessel::attributes::ReadOnlyAttributes> attributes;
  std::optional<LocalizableTextVariables> targetPrompt;

  /// The override if there is one, else the short class name.
  std::string GetKind() const { return overrideKind.value_or(runtime::WireNameOf(typeid(*this))); }

  void Describe(MemberList& members) override {
    members.Add("selected", selected)
        .Add("accountID", accountID)
        .Add("overrideKind", overrideKind)
        .Add("attributes", attributes)
        .Add("targetPrompt", targetPrompt);
  }

 protected:
  TargetInformation() = default;
};

/// Asks for one of several texts.
struct CustomChoiceTargetInformation : TargetInformation {
  std::optional<std::string> sortType;
  std::optional<std::vector<LocalizableText>> choices;
  std::optional<std::vector<LocalizableText>> titles;

  void Describe(MemberList& members) override {
    members.Add("sortType", sortType).Add("choices", choices).Add("titles", titles);
    TargetInformation::Describe(members);
  }
};

/// Asks for groups of entities.
struct EntityGroupingTargetInformation : TargetInformation {
  // A struct instead of a bare vector, so each group is described as an object with an items
  // member.
  struct Grouping {
    std::optional<std::vector<EntityID>> items;

    void Describe(MemberList& members) { members.Add("items", items); }
  };

  std::optional<std::vector<Grouping>> validTargets;
  int numberToSelect = 0;
  bool forced = false;
  // Zero by default, like numberToSelect; the struct keeps both numbers as set and does not
  // compare them.
  int minimumToSelect = 0;
  // Keyed by strength, so finding the strength of one entity means searching the lists, and an
  // entity may be in several of them.
  std::optional<OrderedMap<TargetStrength, std::vector<EntityID>>> hintTargetMap;

  void Describe(MemberList& members) override {
    members.Add("validTargets", validTargets)
        .Add("numberToSelect", numberToSelect)
        .Add("forced", forced)
        .Add("minimumToSelect", minimumToSelect)
        .Add("hintTargetMap", hintTargetMap);
    TargetInformation::Describe(members);
  }
};

/// Asks for entities from a list.
struct EntityListTargetInformation : TargetInformation {
  std::optional<std::vector<EntityID>> validTargets;
  int numberToSelect = 0;
  bool forced = false;
  int minimumToSelect = 0;
  std::optional<OrderedMap<TargetStrength, std::vector<EntityID>>> hintTargetMap;

  /// A copy of the same class.
  virtual std::shared_ptr<EntityListTargetInformation> Clone() const;
  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("validTargets", validTargets)
        .Add("numberToSelect", numberToSelect)
        .Add("forced", forced)
        .Add("minimumToSelect", minimumToSelect)
        .Add("hintTargetMap", hintTargetMap);
    TargetInformation::Describe(members);
  }
};

/// Asks for entities from a list that the question itself reveals.
struct RevealEntityListTargetInformation : EntityListTargetInformation {
  std::optional<std::vector<EntityID>> allTargets;
  std::optional<EntityID> undoTarget;
  // Maps entity IDs to attributes. RevealDetailedEntityListTargetInformation has a field of the
  // same name that holds whole entities instead.
  std::optional<OrderedMap<EntityID, Tessel::attributes::ReadOnlyAttributes>> revealEntities;

  std::shared_ptr<EntityListTargetInformation> Clone() const override;
  std::string ToString() const override;

  void Describe(MemberList& members) override {
    members.Add("allTargets", allTargets).Add("undoTarget", undoTarget).Add("revealEntities", revealEntities);
    // Continues the chain: allTargets, undoTarget and revealEntities come first, then validTargets
    // and its siblings, then selected and the rest of TargetInformation.
    EntityListTargetInformation::Describe(members);
  }
};

/// Asks for a number.
struct XTargetInformation : TargetInformation {
  bool forced = true;
  int min = 0;
  int max = 0;

  void Describe(MemberList& members) override {
    members.Add("forced", forced).Add("min", min).Add("max", max);
    TargetInformation::Describe(members);
  }
};

}  // namespace Networking::selection::targetinformation

/// Asks for entities that come with the question as whole trees.
struct RevealDetailedEntityListTargetInformation
    : Networking::selection::targetinformation::EntityListTargetInformation {
  // Travels as validTargetEntities and not under the field name. The pointers are shared, so
  // Clone() copies the list while both copies refer to the same entities.
  std::optional<std::vector<std::shared_ptr<Tessel::messages::SerializedEntity>>> revealEntities;
  std::optional<OrderedMap<EntityID, int>> validTargetCounts;

  // Needed to keep revealEntities and validTargetCounts; the inherited Clone() would return a
  // plain EntityListTargetInformation.
  std::shared_ptr<EntityListTargetInformation> Clone() const override {
    return std::make_shared<RevealDetailedEntityListTargetInformation>(*this);
  }

  void Describe(MemberList& members) override {
    members.Add("validTargetEntities", revealEntities).Add("validTargetCounts", validTargetCounts);
    EntityListTargetInformation::Describe(members);
  }
};
