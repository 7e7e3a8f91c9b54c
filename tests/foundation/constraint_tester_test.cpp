/*
 * Runs the tester as a component that reads its rules from JSON text, and judges it by the log
 * alone: the message of a failing rule, the success of the solver, or an error for unusable text.
 */
#include "foundation/constraint/constraint_tester.h"

#include "support/runtime_test.h"

namespace {

using hfi::constraint::ConstraintTester;
using ConstraintTesterTest = RuntimeTest;

TEST_F(ConstraintTesterTest, ReportsTheFailingRulesOfItsTextAndSolvesThem) {
  Spawn<ConstraintTester>().rulesJson = R"([{
    "leftOperand": {"operandType": "Variable", "variableName": "id"},
    "operator": "GreaterThan",
    "rightOperand": {"operandType": "Constant", "constantValue": 1000},
    "failedMessage": "Ids have four digits."
  }])";
  RunFrames();
  EXPECT_TRUE(log.Contains("Ids have four digits."));
  EXPECT_TRUE(log.Contains("Solver has succeeded in solving, yay!"));
}

TEST_F(ConstraintTesterTest, LogsATextThatHoldsNoRules) {
  // The unknown operator name must surface in exactly one logged error.
  Spawn<ConstraintTester>().rulesJson = R"([{"operator": "Resembles"}])";
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Resembles")));
}

}  // namespace
