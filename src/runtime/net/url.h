#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// Escapes a query or form value: a space becomes "+", and every other byte but letters, digits and
/// "-._~" becomes "%XX". Throws NotSupportedException, as the other functions here do, when the web client
/// library cannot be loaded.
std::string EscapeUrl(std::string_view text);

/// The "file://" address of a local path, for requests that allow local files.
std::string FileUrl(std::string_view absolutePath);

/// The body of a form post, with its fields in the order in which they were added.
class WebForm {
 public:
  static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

  WebForm& AddField(std::string_view name, std::string_view value);
  const std::string& Data() const { return data; }

 private:
  std::string data;
};

}  // namespace runtime
