/*
 * Resolves a bundle when called, so a text taken before a change of locale keeps its earlier
 * entry.
 */
#include "shell/localization/text_bundle.h"

#include "storage/localization/text_localization.h"

using Tessel::utils::localization::LocalizableText;

LocalizableText TextBundle::Text() const {
  if (Bundle) {
    if (const std::string* text = TextLocalization::InCurrentLocale(*Bundle)) return LocalizableText(*text);
  }
  return LocalizableText(Token.value_or(""));
}
