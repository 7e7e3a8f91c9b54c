/*
 * Formats three of the selection requests as readable text, treating unset lists as empty.
 */
#include "serialization/messages/match/selection_requests.h"

#include "foundation/util/string_util.h"

using Utils::StringUtil::JoinString;

namespace Networking::selection::messages {

using runtime::Format;

std::string CustomChoiceRequired::ToString() const {
  std::vector<std::string> keys;
  // Only the ID of each button's text is shown; unset buttons leave the list empty.
  if (buttons) {
    std::ranges::transform(*buttons, std::back_inserter(keys), &LocalizableText::ID);
  }
  return Format("[CustomChoiceRequired] Counter {0}, Kind {1}, Buttons {2}", counter, kind,
                JoinString(keys, ", "));
}

std::string IntChoiceRequired::ToString() const {
  return Format("[IntChoiceRequired] Counter {0}, Kind {1}, Amount {2}", counter, kind, amount);
}

std::string SelectionWithTargetsRequired::ToString() const {
  std::vector<std::string> lines;
  if (targetMap) {
    for (const auto& [entity, informations] : *targetMap) {
      // One line per entity: entity E with informations A and B gives "E: A, B".
      lines.push_back(entity.ToString() + ": " + JoinString(informations, ", "));
    }
  }
  // The Kind slot is filled from targetType, as this request has no kind field.
  return Format("[SelectionWithTargetsRequired] Counter {0}, Kind {1}, SourceID {2}), TargetMap {3}", counter,
                targetType, sourceID, JoinString(lines, "\n"));
}

}  // namespace Networking::selection::messages
