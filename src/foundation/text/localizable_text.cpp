/*
 * Turns a text key and its placeholder values into the text that is shown. DisplayText localizes
 * the id through L and, when there are variables, passes the result to TextVariables::Apply, which
 * runs one substitute pass over each of its three maps. A value in varMap may be a localizable
 * text itself; textOf then calls its DisplayText, so texts can nest. The maps and textVars stay
 * absent until a first value is put into them, and an absent one is skipped.
 */
#include "foundation/text/localizable_text.h"

#include <vector>

#include "foundation/text/l.h"
#include "foundation/util/dictionary_util.h"
#include "foundation/util/string_util.h"
#include "runtime/core/unicode.h"

namespace Tessel::utils::localization {
namespace {

namespace DictionaryUtil = Utils::DictionaryUtil;
namespace StringUtil = Utils::StringUtil;

// The pointer form of any_cast matches the exact stored type and gives null otherwise. A
// LocalizableTextVariables is therefore not found by the cast to its base and needs its own line,
// and a long or a string_view ends in nullopt.
std::optional<std::string> textOf(const std::any& value) {
  if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* literal = std::any_cast<const char*>(&value)) return *literal;
  if (const auto* text = std::any_cast<LocalizableText>(&value)) return text->DisplayText();
  if (const auto* text = std::any_cast<LocalizableTextVariables>(&value)) return text->DisplayText();
  if (const auto* texts = std::any_cast<std::vector<std::string>>(&value)) {
    return StringUtil::JoinString(*texts, ", ");
  }
  return std::nullopt;
}

template <class Value, class ToText>
void substitute(std::string& text, const TextVariables::Map<Value>& map, ToText toText) {
  if (!map) return;
  for (const auto& [placeholder, value] : *map) {
    // Variables arrive with messages and news tiles, where one may come without a name. It stands for
    // nothing in the text, and must not keep the rest of the text from being shown.
    if (placeholder.empty()) continue;
    // Without a replacement the placeholder stays visible in the text. Each replacement works on
    // the text as it stands so far, so the order of the entries matters when one value contains
    // the placeholder of another.
    if (const std::optional<std::string> replacement = toText(value)) {
      text = StringUtil::Replace(text, placeholder, *replacement);
    }
  }
}

}  // namespace

TextVariables::TextVariables(const std::string& key, int number) {
  DictionaryUtil::Put(numberMap, key, number);
}

TextVariables::TextVariables(const std::string& key, std::string text) { WithVar(key, std::move(text)); }

// The parameters hide the members of the same name, so each std::move here takes from the
// parameter.
TextVariables::TextVariables(Map<int> numberMap, Map<std::string> stringMap, Map<std::any> varMap)
    : numberMap(std::move(numberMap)), stringMap(std::move(stringMap)), varMap(std::move(varMap)) {}

TextVariables& TextVariables::WithVar(const std::string& key, std::string value) {
  DictionaryUtil::Put(stringMap, key, std::move(value));
  return *this;
}

TextVariables& TextVariables::WithObject(const std::string& key, std::any value) {
  DictionaryUtil::Put(varMap, key, std::move(value));
  return *this;
}

std::string TextVariables::Apply(std::string text) const {
  // With "{who}" as "{n} guests" in varMap and "{n}" as 3 in numberMap, "Hi {who}" becomes "Hi {n}
  // guests" and then "Hi 3 guests". With the numbers first, "{n}" would be left in the result.
  substitute(text, varMap, textOf);
  // A value that has no text comes back as it is, so a finished text can be given here as well as
  // a key.
  substitute(text, stringMap, [](const std::string& key) { return L::LT(key); });
  substitute(text, numberMap, [](int number) { return std::to_string(number); });
  return text;
}

void TextVariables::SanitizeStringMap() {
  if (!stringMap) return;
  for (auto& [placeholder, value] : *stringMap) {
    std::erase(value, '$');
  }
}

// The id is stored trimmed, which is why HasId trims only the other side.
LocalizableText::LocalizableText(std::string_view id) : id(TrimKey(id)) {}

const LocalizableText& LocalizableText::Empty() {
  static const LocalizableText empty;
  return empty;
}

// For "$$shop.title$" first is 2 and the last other character is at 11, so 10 characters remain:
// "shop.title". A key that is empty or all '$' has to return early, since substr would throw for
// npos. The result is a view into the characters of `key` and must not outlive them.
std::string_view LocalizableText::TrimKey(std::string_view key) {
  const auto first = key.find_first_not_of('$');
  if (first == std::string_view::npos) return {};
  return key.substr(first, key.find_last_not_of('$') - first + 1);
}

bool LocalizableText::HasId(std::string_view other) const {
  if (id.empty() || other.empty()) return id.empty() && other.empty();
  return runtime::unicode::EqualsIgnoreCase(id, TrimKey(other));
}

// The key is localized without arguments, so braces in its text survive for Apply to use as
// placeholders. Nothing is cached: each call localizes again and follows the current localizer.
std::string LocalizableText::DisplayText() const { return textVars ? textVars->Apply(L::LT(id)) : L::LT(id); }

LocalizableTextVariables::LocalizableTextVariables(std::string_view id,
                                                   std::optional<TextVariables> variables)
    : LocalizableText(id) {
  // textVars belongs to the base class, so it can't be set in the initializer list.
  textVars = std::move(variables);
}

LocalizableTextVariables& LocalizableTextVariables::WithVar(const std::string& key, std::string value) {
  if (!textVars) {
    textVars.emplace();
  }
  textVars->WithVar(key, std::move(value));
  return *this;
}

}  // namespace Tessel::utils::localization
