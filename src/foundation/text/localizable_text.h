#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/ordered_map.h"

namespace Tessel::utils::localization {

/// Values for the placeholders of a text. A placeholder is whatever its key says; there is no syntax.
struct TextVariables {
  template <class Value>
  using Map = std::optional<runtime::OrderedMap<std::string, Value>>;

  TextVariables() = default;
  TextVariables(const std::string& key, int number);
  TextVariables(const std::string& key, std::string text);
  TextVariables(Map<int> numberMap, Map<std::string> stringMap, Map<std::any> varMap);

  TextVariables& WithVar(const std::string& key, std::string value);
  TextVariables& WithObject(const std::string& key, std::any value);

  /// Replaces the placeholders of `varMap`, then of `stringMap`, then of `numberMap`, so a later pass also
  /// fills those that an earlier one brought in. An empty placeholder replaces nothing.
  std::string Apply(std::string text) const;
  /// Removes every '$' from the values of `stringMap`.
  void SanitizeStringMap();

  Map<int> numberMap;
  /// The values are localized when they are applied.
  Map<std::string> stringMap;
  /// An int, a string, a vector of strings or a localizable text; anything else replaces nothing.
  Map<std::any> varMap;
};

/// A text key as messages and content carry it. It is a value that keeps its variables, so a
/// `LocalizableTextVariables` may be stored as a `LocalizableText` without loss.
class LocalizableText {
 public:
  LocalizableText() = default;
  explicit LocalizableText(std::string_view id);

  static const LocalizableText& Empty();
  /// The key without any '$' at its ends.
  static std::string_view TrimKey(std::string_view key);

  const std::string& ID() const { return id; }
  const std::optional<TextVariables>& TextVars() const { return textVars; }
  /// Ignores case, and any '$' at the ends of `other`.
  bool HasId(std::string_view other) const;

  std::string DisplayText() const;
  std::string ToString() const { return DisplayText(); }

 protected:
  std::optional<TextVariables> textVars;

 private:
  std::string id;
};

/// A text key with values for its placeholders.
class LocalizableTextVariables : public LocalizableText {
 public:
  LocalizableTextVariables() = default;
  explicit LocalizableTextVariables(std::string_view id, std::optional<TextVariables> variables = {});

  LocalizableTextVariables& WithVar(const std::string& key, std::string value);
};

}  // namespace Tessel::utils::localization
