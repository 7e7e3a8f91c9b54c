#pragma once

#include <boost/describe/enum.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/json/member_list.h"

namespace hfi::constraint {

/// Something with named integer properties for rules to test and repair.
class IConstraintSubject {
 public:
  virtual ~IConstraintSubject() = default;

  virtual int GetPropertyValue(const std::string& propertyName) const = 0;
  virtual void SetPropertyValue(const std::string& propertyName, int newValue) = 0;
  /// The values that a repair may try; nothing when the property must not be changed.
  virtual std::optional<std::vector<int>> GetDomainForProperty(const std::string& propertyName) const = 0;
};

using Subjects = std::vector<std::shared_ptr<IConstraintSubject>>;

struct ConstraintRule;

/// One side of a rule. Its type says which of the other fields counts; a child or a count that lacks its
/// rule throws InvalidOperationException when used.
struct ConstraintOperand {
  enum class OperandType { Variable, Child, Constant, Count };
  BOOST_DESCRIBE_NESTED_ENUM(OperandType, Variable, Child, Constant, Count)

  OperandType operandType = OperandType::Variable;
  std::string variableName;
  std::shared_ptr<ConstraintRule> childRule;
  int constantValue = 0;
  /// A count is the number of subjects for which this holds.
  std::shared_ptr<ConstraintRule> countPredicate;

  int GetValue(const Subjects& allSubjects, const IConstraintSubject& currentSubject) const;
  std::string ToString() const;

  void Describe(runtime::MemberList& members);
};

/// A comparison of two operands. The logical operators take exactly 1 for true and exactly 0 for false.
struct ConstraintRule {
  enum class ConstraintOperator {
    Equals,
    NotEquals,
    LessThan,
    LessThanOrEqual,
    GreaterThan,
    GreaterThanOrEqual,
    And,
    Or,
    Implies,
  };
  BOOST_DESCRIBE_NESTED_ENUM(ConstraintOperator, Equals, NotEquals, LessThan, LessThanOrEqual, GreaterThan,
                             GreaterThanOrEqual, And, Or, Implies)

  static constexpr int ConstraintTrue = 1;
  static constexpr int ConstraintFalse = 0;

  ConstraintOperand l;
  ConstraintOperator op = ConstraintOperator::Equals;
  ConstraintOperand r;
  std::string failedMessage;

  int Evaluate(const Subjects& allSubjects, const IConstraintSubject& currentSubject) const;
  bool HoldsFor(const Subjects& allSubjects, const IConstraintSubject& currentSubject) const;

  /// Makes the rule hold for one failing subject by changing one of its properties. When no single change
  /// does, the result is false and nothing has changed.
  bool AttemptSolve(const Subjects& allSubjects) const;

  /// The properties that the rule reads, nested rules included: each once, in the order of first mention.
  std::vector<std::string> GetMutableProperties() const;
  std::string ToString() const;

  void Describe(runtime::MemberList& members);
};

}  // namespace hfi::constraint
