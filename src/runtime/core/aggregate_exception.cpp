/*
 * Gathers several failures into one exception with a flat list.
 */
#include "runtime/core/aggregate_exception.h"

namespace runtime {
namespace {

std::vector<std::exception_ptr> Flatten(const std::vector<std::exception_ptr>& carried) {
  std::vector<std::exception_ptr> flat;
  for (const std::exception_ptr& failure : carried) {
    // One level is enough, because a nested aggregate flattened its own list when it was made.
    if (const auto* nested = ExceptionAs<AggregateException>(failure)) {
      flat.insert(flat.end(), nested->Failures().begin(), nested->Failures().end());
    } else {
      flat.push_back(failure);
    }
  }
  return flat;
}

std::exception_ptr FirstOf(const std::vector<std::exception_ptr>& failures) {
  return failures.empty() ? nullptr : failures.front();
}

}  // namespace

// Flattened separately for the cause, since the base is initialised before `failures`.
AggregateException::AggregateException(const std::vector<std::exception_ptr>& carried)
    : Exception("One or more errors occurred.", FirstOf(Flatten(carried))), failures(Flatten(carried)) {}

}  // namespace runtime
