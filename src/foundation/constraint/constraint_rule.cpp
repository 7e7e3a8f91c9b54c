/*
 * Evaluates rules as small expression trees and repairs them by trial. HoldsFor asks both operands
 * for integers, and an operand may hold another rule, so evaluation recurses through Evaluate or a
 * count until it reaches variables and constants. AttemptSolve collects the property names from
 * the same tree and tries the values that a subject allows, testing the whole rule after each
 * change.
 */
#include "foundation/constraint/constraint_rule.h"

#include <algorithm>

#include "foundation/util/enum_util.h"
#include "foundation/util/list_util.h"
#include "runtime/core/unicode.h"
#include "runtime/json/members.h"

namespace hfi::constraint {
namespace {

using OperandType = ConstraintOperand::OperandType;

// Expects a Child or Count operand: any type other than Child is read as a count.
const ConstraintRule& nestedRule(const ConstraintOperand& operand) {
  const auto& rule = operand.operandType == OperandType::Child ? operand.childRule : operand.countPredicate;
  if (!rule) throw runtime::InvalidOperationException("A child or count operand has no rule.");
  return *rule;
}

std::vector<std::string> propertiesOf(const ConstraintOperand& operand) {
  switch (operand.operandType) {
    case OperandType::Variable:
      return {operand.variableName};
    case OperandType::Child:
    case OperandType::Count:
      return nestedRule(operand).GetMutableProperties();
    default:
      return {};
  }
}

// Leaves the first value that makes the rule hold in place and returns true. The test covers this
// subject only, so the change may make this rule or another fail elsewhere.
bool repairProperty(const ConstraintRule& rule, const Subjects& allSubjects, IConstraintSubject& subject,
                    const std::string& property) {
  const auto domain = subject.GetDomainForProperty(property);
  if (!domain) return false;
  const int original = subject.GetPropertyValue(property);
  for (const int candidate : *domain) {
    // The rule already fails with the current value, so trying it again is pointless.
    if (candidate == original) continue;
    subject.SetPropertyValue(property, candidate);
    if (rule.HoldsFor(allSubjects, subject)) return true;
  }
  // The original goes back even when it is not in the domain, so the next property is tried from
  // an unchanged subject.
  subject.SetPropertyValue(property, original);
  return false;
}

}  // namespace

int ConstraintOperand::GetValue(const Subjects& allSubjects, const IConstraintSubject& currentSubject) const {
  switch (operandType) {
    case OperandType::Variable:
      return currentSubject.GetPropertyValue(variableName);
    case OperandType::Child:
      return nestedRule(*this).Evaluate(allSubjects, currentSubject);
    case OperandType::Constant:
      return constantValue;
    case OperandType::Count:
      // Each subject in turn becomes the current one, so the count is the same whichever subject
      // asked. With colors 1, 0, 2, 2 and the predicate "color equals 2" the result is 2; without
      // subjects it is 0.
      return static_cast<int>(std::ranges::count_if(allSubjects, [&](const auto& subject) {
        return nestedRule(*this).HoldsFor(allSubjects, *subject);
      }));
  }
  return 0;
}

std::string ConstraintOperand::ToString() const {
  switch (operandType) {
    case OperandType::Variable:
      return variableName;
    case OperandType::Child:
      return "(" + nestedRule(*this).ToString() + ")";
    case OperandType::Constant:
      return std::to_string(constantValue);
    case OperandType::Count:
      return "Count of (" + nestedRule(*this).ToString() + ")";
  }
  return {};
}

int ConstraintRule::Evaluate(const Subjects& allSubjects, const IConstraintSubject& currentSubject) const {
  return HoldsFor(allSubjects, currentSubject) ? ConstraintTrue : ConstraintFalse;
}

bool ConstraintRule::HoldsFor(const Subjects& allSubjects, const IConstraintSubject& currentSubject) const {
  const int left = l.GetValue(allSubjects, currentSubject);
  // Deferred so that And, Or and Implies can skip it once the left side decides. A right operand
  // that lacks its rule then throws only when it is reached.
  const auto right = [&] { return r.GetValue(allSubjects, currentSubject); };
  switch (op) {
    case ConstraintOperator::Equals:
      return left == right();
    case ConstraintOperator::NotEquals:
      return left != right();
    case ConstraintOperator::LessThan:
      return left < right();
    case ConstraintOperator::LessThanOrEqual:
      return left <= right();
    case ConstraintOperator::GreaterThan:
      return left > right();
    case ConstraintOperator::GreaterThanOrEqual:
      return left >= right();
    case ConstraintOperator::And:
      return left == ConstraintTrue && right() == ConstraintTrue;
    case ConstraintOperator::Or:
      return left == ConstraintTrue || right() == ConstraintTrue;
    case ConstraintOperator::Implies:
      // Numbers other than 0 and 1 are neither true nor false. A left side of 5 does not satisfy
      // the implication by itself, so the right side must be exactly 1; under And the same 5 gives
      // false.
      return left == ConstraintFalse || right() == ConstraintTrue;
  }
  return false;
}

bool ConstraintRule::AttemptSolve(const Subjects& allSubjects) const {
  const std::vector<std::string> properties = GetMutableProperties();
  for (const auto& subject : allSubjects) {
    if (HoldsFor(allSubjects, *subject)) continue;
    for (const std::string& property : properties) {
      // Stops at the first repaired subject; later failing subjects are left for another call.
      if (repairProperty(*this, allSubjects, *subject, property)) return true;
    }
  }
  return false;
}

std::vector<std::string> ConstraintRule::GetMutableProperties() const {
  std::vector<std::string> properties = propertiesOf(l);
  Utils::ListUtil::NonAllocatingUnionWith(properties, propertiesOf(r));
  return properties;
}

std::string ConstraintRule::ToString() const {
  // A variable operand "color", Equals and the constant 2 read as "color equals 2"; nested rules
  // appear in parentheses.
  return runtime::Format("{0} {1} {2}", l, runtime::unicode::ToLower(Utils::EnumUtil::NameOrNumber(op)), r);
}

void ConstraintOperand::Describe(runtime::MemberList& members) {
  members.Add("operandType", operandType)
      .Add("variableName", variableName)
      .Add("childRule", childRule)
      .Add("constantValue", constantValue)
      .Add("countPredicate", countPredicate);
}

void ConstraintRule::Describe(runtime::MemberList& members) {
  // These member names differ from the fields l, op and r, so renaming a field need not change the
  // data format.
  members.Add("leftOperand", l)
      .Add("operator", op)
      .Add("rightOperand", r)
      .Add("failedMessage", failedMessage);
}

}  // namespace hfi::constraint
