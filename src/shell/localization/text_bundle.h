#pragma once

#include <optional>
#include <string>

#include "foundation/text/localizable_text.h"
#include "runtime/core/ordered_map.h"
#include "runtime/json/members.h"

/// One text in several languages, as servers and content files carry it.
struct TextBundle {
  /// The entry for the current locale, else the English one, else the token.
  Tessel::utils::localization::LocalizableText Text() const;

  void Describe(runtime::MemberList& members) { members.Add("token", Token).Add("bundle", Bundle); }

  std::optional<std::string> Token;
  /// Texts or keys, by the locale's name.
  std::optional<runtime::OrderedMap<std::string, std::string>> Bundle;
};
