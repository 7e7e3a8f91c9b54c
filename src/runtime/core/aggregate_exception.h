#pragma once

#include <exception>
#include <vector>

#include "runtime/core/exceptions.h"

namespace runtime {

/// Several failures at once. Aggregates among them are dissolved, and the first failure counts as the cause.
class AggregateException : public Exception {
 public:
  explicit AggregateException(const std::vector<std::exception_ptr>& carried);

  const std::vector<std::exception_ptr>& Failures() const { return failures; }

 private:
  std::vector<std::exception_ptr> failures;
};

}  // namespace runtime
