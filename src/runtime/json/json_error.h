#pragma once

#include <string>

#include "runtime/core/exceptions.h"

namespace runtime {

/// A text could not be read as the requested type, or a value could not be written.
class JsonError : public Exception {
 public:
  explicit JsonError(std::string reason, std::string path = {})
      : Exception(path.empty() ? reason : path + ": " + reason),
        reason(std::move(reason)),
        path(std::move(path)) {}

  const std::string& Reason() const { return reason; }
  /// The entry at fault, such as "decks[2].cost". Empty at the top level and for syntax errors, whose reason
  /// gives line and column.
  const std::string& Path() const { return path; }

 private:
  std::string reason;
  std::string path;
};

}  // namespace runtime
