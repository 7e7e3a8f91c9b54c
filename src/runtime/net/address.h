#pragma once

#include <optional>
#include <string>

namespace runtime {

/// An absolute URL, taken apart.
struct Address {
  /// None for text that is no URL or holds control characters. Spaces are escaped. Throws
  /// NotSupportedException when the web client library cannot be loaded.
  static std::optional<Address> Parse(const std::string& url);

  bool IsLoopback() const;

  /// The whole URL, normalised.
  std::string text;
  /// In lower case.
  std::string scheme;
  /// An IPv6 address is given without its brackets.
  std::string host;
  /// Empty when the URL states none.
  std::string port;
  /// Path and query.
  std::string target;
};

}  // namespace runtime
