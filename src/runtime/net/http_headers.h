#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

/// HTTP headers in the order in which they were first set. Names match without regard to case.
class HttpHeaders {
 public:
  using Entry = std::pair<std::string, std::string>;

  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<Entry> initial);

  /// False for a name that is not an HTTP token, and for a value with a line break or a NUL.
  static bool IsValid(std::string_view name, std::string_view value);

  /// Replaces an earlier value. Throws `ArgumentException` unless the header `IsValid`.
  void Set(std::string_view name, std::string_view value);
  std::optional<std::string> Find(std::string_view name) const;

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
};

}  // namespace runtime
