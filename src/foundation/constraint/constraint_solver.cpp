/*
 * Checks a rule set against all subjects and repairs it greedily. Solve changes the subjects in
 * place, and with no subjects every rule counts as solved.
 */
#include "foundation/constraint/constraint_solver.h"

#include <algorithm>
#include <iterator>

namespace hfi::constraint::ConstraintSolver {
namespace {

bool holdsForAll(const ConstraintRule& rule, const Subjects& subjects) {
  return std::ranges::all_of(subjects,
                             [&](const auto& subject) { return rule.HoldsFor(subjects, *subject); });
}

}  // namespace

bool IsSolved(const Subjects& subjects, const Rules& rules) {
  return std::ranges::all_of(rules, [&](const ConstraintRule& rule) { return holdsForAll(rule, subjects); });
}

Rules GetFailingRules(const Subjects& subjects, const Rules& rules) {
  Rules failing;
  std::ranges::copy_if(rules, std::back_inserter(failing),
                       [&](const ConstraintRule& rule) { return !holdsForAll(rule, subjects); });
  return failing;
}

bool Solve(const Subjects& subjects, const Rules& rules) {
  if (IsSolved(subjects, rules)) return true;
  for (const ConstraintRule& rule : rules) {
    for (const auto& subject : subjects) {
      if (rule.HoldsFor(subjects, *subject)) continue;
      // AttemptSolve looks for the first failing subject itself, which need not be `subject`. Its
      // success covers one subject and one rule, so the whole set is checked again before the
      // search ends.
      if (rule.AttemptSolve(subjects) && IsSolved(subjects, rules)) return true;
    }
  }
  return false;
}

}  // namespace hfi::constraint::ConstraintSolver
