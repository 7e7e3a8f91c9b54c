/*
 * Exercises rules built from operands and operators, from evaluating one comparison to letting a
 * solver change the pawns until the rules hold. Small helpers build the operands and rules, so
 * that a test reads like the rule it checks; nested rules are copied into a shared pointer. Each
 * test starts with three fresh pawns of colors 1, 2, 2 and seats 0, 1, 2. Solving writes into the
 * pawns themselves, which is why the solving tests read the colors after a call and depend on the
 * order of their steps.
 */
#include <gmock/gmock.h>

#include "foundation/constraint/constraint_solver.h"
#include "runtime/core/exceptions.h"

namespace hfi::constraint {
namespace {

using Operator = ConstraintRule::ConstraintOperator;
using Type = ConstraintOperand::OperandType;
using testing::ElementsAre;

/// Its "color" may be changed, its "seat" may not.
struct Pawn : IConstraintSubject {
  Pawn(int color, int seat) : values{{"color", color}, {"seat", seat}} {}

  // at() throws for a name that is not in the map, here and in the setter, so a misspelled
  // property fails loudly instead of adding an entry.
  int GetPropertyValue(const std::string& name) const override { return values.at(name); }
  void SetPropertyValue(const std::string& name, int value) override { values.at(name) = value; }
  // nullopt tells the solver to leave the property alone. The expected colors depend on 0 being
  // chosen before 1, since either would satisfy a rule that forbids 2.
  std::optional<std::vector<int>> GetDomainForProperty(const std::string& name) const override {
    if (name != "color") return std::nullopt;
    return std::vector{0, 1, 2};
  }

  std::map<std::string, int> values;
};

ConstraintOperand Variable(std::string name) { return {.variableName = std::move(name)}; }
ConstraintOperand Constant(int value) { return {.operandType = Type::Constant, .constantValue = value}; }
ConstraintRule Rule(ConstraintOperand left, Operator op, ConstraintOperand right) {
  return {.l = std::move(left), .op = op, .r = std::move(right)};
}
ConstraintOperand Child(const ConstraintRule& rule) {
  return {.operandType = Type::Child, .childRule = std::make_shared<ConstraintRule>(rule)};
}
ConstraintOperand Count(const ConstraintRule& rule) {
  return {.operandType = Type::Count, .countPredicate = std::make_shared<ConstraintRule>(rule)};
}

struct ConstraintTest : testing::Test {
  std::vector<int> Colors() const {
    std::vector<int> colors;
    for (const auto& pawn : pawns) {
      colors.push_back(pawn->GetPropertyValue("color"));
    }
    return colors;
  }

  Subjects pawns{std::make_shared<Pawn>(1, 0), std::make_shared<Pawn>(2, 1), std::make_shared<Pawn>(2, 2)};
  ConstraintRule noGreen = Rule(Variable("color"), Operator::NotEquals, Constant(2));
};

TEST_F(ConstraintTest, OperatorsCompareAndTakeOnlyZeroAndOneAsTruthValues) {
  // A number other than 0 and 1 is neither true nor false. So 2 fails in And and Or, yet it does
  // not make an implication hold as a false left side would: 2 implies 0 gives 0. The last case
  // passes the raw number 42 as operator and expects 0, not an exception.
  const std::tuple<int, Operator, int, int> cases[] = {
      {2, Operator::Equals, 2, 1},      {2, Operator::LessThan, 2, 0},
      {1, Operator::LessThan, 2, 1},    {2, Operator::LessThanOrEqual, 2, 1},
      {2, Operator::GreaterThan, 2, 0}, {2, Operator::GreaterThanOrEqual, 2, 1},
      {1, Operator::And, 1, 1},         {2, Operator::And, 1, 0},
      {2, Operator::Or, 0, 0},          {0, Operator::Or, 1, 1},
      {2, Operator::Implies, 0, 0},     {2, Operator::Implies, 1, 1},
      {1, Operator{42}, 1, 0}};
  for (const auto& [left, op, right, expected] : cases) {
    const ConstraintRule rule = Rule(Constant(left), op, Constant(right));
    EXPECT_EQ(rule.Evaluate(pawns, *pawns[0]), expected) << rule.ToString();
  }
}

TEST_F(ConstraintTest, TheRightOperandIsReadOnlyWhenItMatters) {
  // A Child operand without a rule throws when it is read, which reveals whether the right side
  // was touched: a left side of 0 settles the implication alone, 1 does not.
  const ConstraintOperand broken{.operandType = Type::Child};
  EXPECT_TRUE(Rule(Constant(0), Operator::Implies, broken).HoldsFor(pawns, *pawns[0]));
  EXPECT_THROW(Rule(Constant(1), Operator::Implies, broken).HoldsFor(pawns, *pawns[0]),
               runtime::InvalidOperationException);
}

TEST_F(ConstraintTest, NestedRulesCountDescribeThemselvesAndNameTheirProperties) {
  const auto seated = Rule(Variable("seat"), Operator::LessThan, Variable("color"));
  const auto rule = Rule(Child(seated), Operator::And, Count(noGreen));
  // Counts over all pawns, whichever one is the subject: 0 < 1 and 1 < 2 hold, 2 < 2 does not.
  EXPECT_EQ(Count(seated).GetValue(pawns, *pawns[2]), 2);
  EXPECT_EQ(rule.ToString(), "(seat lessthan color) and Count of (color notequals 2)");
  // The names come from the rule alone, without asking a pawn, so "seat" is listed although it has
  // no domain. "color" occurs in both halves but is listed once.
  EXPECT_THAT(rule.GetMutableProperties(), ElementsAre("seat", "color"));
}

TEST_F(ConstraintTest, AnAttemptRepairsOneSubjectAndSolveTheRest) {
  // Two pawns break the rule, but the result lists rules and not subjects.
  EXPECT_EQ(ConstraintSolver::GetFailingRules(pawns, {noGreen}).size(), 1U);
  EXPECT_TRUE(noGreen.AttemptSolve(pawns));
  EXPECT_THAT(Colors(), ElementsAre(1, 0, 2));

  EXPECT_TRUE(ConstraintSolver::Solve(pawns, {noGreen}));
  EXPECT_THAT(Colors(), ElementsAre(1, 0, 0));
  EXPECT_TRUE(ConstraintSolver::Solve(pawns, {noGreen})) << "solved on entry";
}

TEST_F(ConstraintTest, FailedAttemptsChangeNothingButEarlierRepairsStay) {
  const auto beyondDomain = Rule(Variable("color"), Operator::Equals, Constant(7));
  const auto fixedProperty = Rule(Variable("seat"), Operator::Equals, Constant(0));
  EXPECT_FALSE(ConstraintSolver::Solve(pawns, {beyondDomain, fixedProperty}));
  EXPECT_THAT(Colors(), ElementsAre(1, 2, 2));

  // The repairs for noGreen are not rolled back when the second rule turns out to be unsolvable,
  // so false does not mean that the pawns are unchanged.
  EXPECT_FALSE(ConstraintSolver::Solve(pawns, {noGreen, fixedProperty}));
  EXPECT_THAT(Colors(), ElementsAre(1, 0, 0));
}

}  // namespace
}  // namespace hfi::constraint
