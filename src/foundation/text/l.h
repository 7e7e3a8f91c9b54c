#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/text/localizer.h"

namespace Tessel::utils::localization {

/// The way to every text that the app shows: `L::LT("login.loggedInAs", name)`. Main thread only.
struct L {
  /// An empty `LocalizationLookup` until another is set.
  static const std::shared_ptr<ILocalizer>& Localizer();
  static void SetLocalizer(std::shared_ptr<ILocalizer> localizer);

  /// Differs from an earlier reading when the localizer has changed or has been replaced since.
  struct Revision {
    std::uint64_t replacements = 0;
    std::uint64_t version = 0;
    bool operator==(const Revision&) const = default;
  };
  static Revision CurrentRevision();

  /// The key's text, or else the key itself, with the arguments in its "{0}" placeholders.
  template <class... Arguments>
  static std::string LT(std::string_view key, const Arguments&... arguments) {
    return Localizer()->Localize(key, pack(arguments...));
  }

  template <class... Arguments>
  static std::string Localize(std::string_view key, const Arguments&... arguments) {
    return LT(key, arguments...);
  }

  /// For a value that may be a key or a finished text.
  static std::string LocalizeIfNeeded(std::string_view keyOrText) { return LT(keyOrText); }

  template <class... Arguments>
  static bool TryLocalize(std::string_view key, std::string& value, const Arguments&... arguments) {
    return Localizer()->TryLocalize(key, value, pack(arguments...));
  }

  static bool Has(std::string_view key);
  /// Whether a text is written as a key is, such as "catalog.tundra.description", rather than as prose.
  static bool LooksLikeKey(std::string_view text);

 private:
  template <class... Arguments>
  static std::array<runtime::FormatArgument, sizeof...(Arguments)> pack(const Arguments&... arguments) {
    return {runtime::FormatArgument(arguments)...};
  }
};

}  // namespace Tessel::utils::localization

using Tessel::utils::localization::L;
