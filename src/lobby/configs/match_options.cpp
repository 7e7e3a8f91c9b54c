/*
 * Carries an option's value into a create or join message: its configurer converts it, the text is
 * remembered on the value, and a text that is not empty goes into a map under the option's key.
 * The helpers at the end read such entries back.
 */
#include "lobby/configs/match_options.h"

#include "foundation/util/dictionary_util.h"
#include "runtime/core/unicode.h"

namespace ldg::data::configs {

namespace {

std::string Convert(IMatchConfigValue& value, CreateLobbyGame* message) {
  const auto converted = value.Configurer ? value.Configurer->Convert(value, message) : std::nullopt;
  // Only a missing result falls back to the value's own text. An empty one stays empty and keeps
  // the entry out of the message.
  std::string text = converted.value_or(value.ValueText());
  value.SetConvertedValue(text);
  return text;
}

}  // namespace

void CreateMatchOption::UpdateMessage(CreateLobbyGame& message) {
  write(message, Convert(*BaseOption(), &message));
}

void CreateMatchOption::write(CreateLobbyGame& message, const std::string& text) const {
  // With `EntryType::None` the text is dropped, but a configurer that has already run keeps its
  // effects, such as counted seats.
  if (text.empty() || entryType == EntryType::None) return;
  Utils::DictionaryUtil::Put(entryType == EntryType::Options ? message.options : message.playerMetadata,
                             BaseOption()->Key, text);
}

void JoinMatchOption::UpdateMessage(JoinLobbyGame& message) {
  const std::string text = Convert(*BaseOption(), nullptr);
  if (!text.empty()) {
    Utils::DictionaryUtil::Put(message.metadata, BaseOption()->Key, text);
  }
}

std::string EntryOf(const StringMap& map, const std::string& key) {
  return map.contains(key) ? map.at(key) : "";
}

std::string EntryOf(const std::optional<StringMap>& map, const std::string& key) {
  return Utils::DictionaryUtil::ValueOr(map, key);
}

bool IsTrue(std::string_view entry) {
  return runtime::unicode::EqualsIgnoreCase(runtime::unicode::Trim(entry), "true");
}

bool Lists(std::string_view entry, std::string_view part) {
  // The commas make whole parts match: "1" is not found in "11,3", because ",11,3," does not
  // contain ",1,". Blanks around a part would prevent a match.
  const auto enclosed = [](std::string_view text) { return "," + std::string(text) + ","; };
  return enclosed(entry).find(enclosed(part)) != std::string::npos;
}

}  // namespace ldg::data::configs
