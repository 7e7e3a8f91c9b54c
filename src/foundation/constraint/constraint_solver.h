#pragma once

#include <vector>

#include "foundation/constraint/constraint_rule.h"

namespace hfi::constraint::ConstraintSolver {

using Rules = std::vector<ConstraintRule>;

bool IsSolved(const Subjects& subjects, const Rules& rules);

/// The rules that fail for at least one subject, in their order.
Rules GetFailingRules(const Subjects& subjects, const Rules& rules);

/// Goes through the rules once and tries one repair per failure, until all rules hold. It does not
/// backtrack: repairs stay even when the result is false.
bool Solve(const Subjects& subjects, const Rules& rules);

}  // namespace hfi::constraint::ConstraintSolver
