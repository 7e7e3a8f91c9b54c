/*
 * Defines the answers to the questions of a target selection, a list of entities or a number,
 * which are gathered in TargetResponses. Equality and hash look at the same content and leave out
 * name, so a change to one needs the same change to the other.
 */
#pragma once

#include "serialization/wire_vocabulary.h"

namespace Networking::selection::targetresponse {

/// The base of the answers to a TargetInformation.
struct TargetResponse : TypeHinted {
 protected:
  TargetResponse() = default;
};

/// The chosen entities. Their order plays no role in equality or hash.
struct EntityListTargetResponse : TargetResponse {
  std::vector<EntityID> entityList;
  // Described as an ordinary field; the constructors leave it at this value.
  std::string name = "EntityListTargetResponse";

  EntityListTargetResponse() = default;
  explicit EntityListTargetResponse(std::vector<EntityID> entityList) : entityList(std::move(entityList)) {}

  // Not virtual, so it needs two objects of this class. Comparing the shared_ptr elements of
  // TargetResponses compares addresses instead.
  bool operator==(const EntityListTargetResponse& other) const;
  std::size_t Hash() const;
  std::string ToString() const override;

  void Describe(MemberList& members) override { members.Add("entityList", entityList).Add("name", name); }
};

/// The chosen number.
struct IntTargetResponse : TargetResponse {
  int amount = 0;
  std::string name = "IntTargetResponse";

  IntTargetResponse() = default;
  explicit IntTargetResponse(int amount) : amount(amount) {}

  bool operator==(const IntTargetResponse& other) const { return amount == other.amount; }
  std::size_t Hash() const { return std::hash<int>()(amount); }

  void Describe(MemberList& members) override { members.Add("amount", amount).Add("name", name); }
};

using TargetResponses = std::vector<std::shared_ptr<TargetResponse>>;

}  // namespace Networking::selection::targetresponse
