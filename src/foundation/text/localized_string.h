#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/l.h"
#include "foundation/text/localizable_text.h"
#include "foundation/versioned_model.h"

namespace Tessel::utils::localization {

/// A text that follows the language. Its `Version` moves only when the text really reads differently.
class LocalizedString : public VersionedModel {
 public:
  LocalizedString() = default;
  LocalizedString(const char* key) : key(key) {}
  LocalizedString(std::string key) : key(std::move(key)) {}
  /// Takes the key alone, without variables.
  LocalizedString(const LocalizableText& text) : key(text.ID()) {}

  template <class First, class... Rest>
  LocalizedString(std::string_view key, const First& first, const Rest&... rest) {
    Set(key, first, rest...);
  }

  const std::string& Key() const { return key; }
  /// Unlike `Set`, this leaves the text as it is until the localizer next changes.
  void SetKey(std::string value) { key = std::move(value); }

  /// Keeps the arguments when the key is the present one, and drops them otherwise.
  void Set(std::string_view newKey);
  void Set(const LocalizableText& text) { Set(text.ID()); }

  template <class First, class... Rest>
  void Set(std::string_view newKey, const First& first, const Rest&... rest) {
    reset(newKey, {keep(first), keep(rest)...});
  }

  void Clear() { reset({}, {}); }

  const std::string& DisplayText() const;
  std::string ToString() const { return DisplayText(); }
  std::uint64_t Version() const override;

  bool IsEmpty() const { return key.empty(); }
  static bool IsNullOrEmpty(const LocalizedString* text) { return !text || text->IsEmpty(); }

 private:
  using Argument = std::function<runtime::FormatArgument()>;

  // An argument that is localized itself has to follow the language too.
  template <class T>
  static Argument keep(const T& argument) {
    if constexpr (requires { argument.DisplayText(); } || requires { argument.get()->DisplayText(); }) {
      return [argument] { return runtime::FormatArgument(argument); };
    } else {
      return [value = runtime::FormatArgument(argument)] { return value; };
    }
  }

  void reset(std::string_view newKey, std::vector<Argument> newArguments);
  void refresh() const;

  std::string key;
  std::vector<Argument> arguments;
  mutable std::string displayText;
  mutable std::optional<L::Revision> cachedDisplay;
};

}  // namespace Tessel::utils::localization
