/*
 * Feeds the solver a small fixed example. Start builds the subjects, reads the rules from JSON,
 * logs the failing ones and then lets the solver change the subjects. The subjects expose their
 * fields as integers by name, which is how the rules reach them.
 */
#include "foundation/constraint/constraint_tester.h"

#include "foundation/constraint/constraint_solver.h"
#include "runtime/core/log.h"
#include "runtime/json/json.h"

namespace hfi::constraint {

namespace Log = runtime::Log;
using Subject = ConstraintTester::ConstraintSubjectTestData;

Subject::ConstraintSubjectTestData(ConstraintTestData data, int index)
    : data(std::make_shared<ConstraintTestData>(data)), index(index) {}

Subject::ConstraintSubjectTestData(const IConstraintSubject& other) {
  // Shares the other subject's data, so a later change through either is seen by both. Otherwise
  // the default data and index 0 remain.
  if (const auto* same = dynamic_cast<const Subject*>(&other)) {
    *this = *same;
  }
}

int Subject::GetPropertyValue(const std::string& propertyName) const {
  if (propertyName == "id") return data->id;
  if (propertyName == "color") return static_cast<int>(data->color);
  if (propertyName == "index") return index;
  Log::Error("Unrecognized property " + propertyName);
  return 0;
}

// Any other name, "index" included, is ignored without a log entry.
void Subject::SetPropertyValue(const std::string& propertyName, int newValue) {
  if (propertyName == "id") {
    data->id = newValue;
  } else if (propertyName == "color") {
    data->color = static_cast<ConstraintTestColor>(newValue);
  }
}

std::optional<std::vector<int>> Subject::GetDomainForProperty(const std::string& propertyName) const {
  // A repair picks only from these values. The first test subject's id 6 is not among them, so it
  // can be replaced or put back but never chosen.
  if (propertyName == "id") return std::vector{1234, 3333, 6886, 9999};
  if (propertyName == "color") return std::vector{0, 1, 2};
  return std::nullopt;
}

void ConstraintTester::Start() {
  using enum ConstraintTestColor;
  Subjects subjects;
  for (const ConstraintTestData data :
       {ConstraintTestData{6, Blue}, {6886, Red}, {6886, Green}, {9999, Green}}) {
    // The size before the push serves as the index, giving 0 to 3.
    subjects.push_back(std::make_shared<Subject>(data, static_cast<int>(subjects.size())));
  }

  const auto rules = runtime::ReadJson<ConstraintSolver::Rules>(rulesJson, runtime::JsonDialect::Wire);
  if (!rules) return Log::Error("The constraint tester has no rules.", this);

  // Must run before Solve, whose repairs would change which rules fail.
  for (const ConstraintRule& rule : ConstraintSolver::GetFailingRules(subjects, *rules)) {
    Log::Info(rule.failedMessage);
    Log::Info("Rule failed: " + rule.ToString());
  }
  if (ConstraintSolver::Solve(subjects, *rules)) {
    Log::Info("Solver has succeeded in solving, yay!");
  }
}

}  // namespace hfi::constraint
