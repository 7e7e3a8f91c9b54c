/*
 * Builds the text of exceptions, for one alone or for a whole chain of causes.
 */
#include "runtime/core/exceptions.h"

#include "runtime/core/type_info.h"

namespace runtime {

ArgumentNullException::ArgumentNullException(std::string_view parameter, std::string_view message)
    : ArgumentException(parameter.empty()
                            ? std::string(message)
                            : std::string(message) + "\nParameter name: " + std::string(parameter)),
      parameter(parameter) {}

std::string MessageOf(const std::exception_ptr& error) {
  if (!error) return "";
  // Stays valid while `error` holds the exception, so `what()` can be read after the lookup.
  const auto* standard = ExceptionAs<std::exception>(error);
  return standard ? standard->what() : "Unknown exception";
}

std::string Describe(const std::exception_ptr& error) {
  const auto* standard = ExceptionAs<std::exception>(error);
  if (!standard) return MessageOf(error);

  std::string text = TypeOf(*standard).ShortName() + ": " + standard->what();
  // Recurses along the causes and ends at one without a cause or of a foreign type, giving for
  // example "A: x ---> B: y".
  if (const auto* own = dynamic_cast<const Exception*>(standard); own && own->Cause()) {
    text += " ---> " + Describe(own->Cause());
  }
  return text;
}

}  // namespace runtime
