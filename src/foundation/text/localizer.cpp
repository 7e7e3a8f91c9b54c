/*
 * Holds the parts of a localizer that don't depend on how its texts are stored.
 */
#include "foundation/text/localizer.h"

#include "foundation/logging/debug.h"
#include "runtime/core/exceptions.h"

namespace Tessel::utils::localization {

bool ILocalizer::TryLocalize(std::string_view key, std::string& value, FormatArguments arguments) {
  std::string text = Localize(key, arguments);
  // Compared before `value` is assigned, so `key` may be a view into `value`.
  const bool differs = text != key;
  value = std::move(text);
  return differs;
}

std::string ILocalizer::formatText(std::string text, FormatArguments arguments) {
  if (arguments.empty()) return text;
  try {
    // `text` is not moved from here, since the handler still has to return it.
    return runtime::FormatList(text, arguments);
  } catch (const runtime::FormatException&) {
    Logging::Debug::LogException(std::current_exception());
    return text;
  }
}

}  // namespace Tessel::utils::localization
