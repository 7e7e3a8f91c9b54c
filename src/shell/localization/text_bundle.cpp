#include "shell/localization/text_bundle.h"

#include "storage/localization/text_localization.h"

using Tessel::utils::localization::LocalizableText;

LocalizableText TextBundle::Text() const {
  for (const auto locale : {TextLocalization::CurrentLocale(), TextLocalization::Locale::en_US}) {
    const std::string name = TextLocalization::ToString(locale);
    if (Bundle && Bundle->contains(name)) return LocalizableText(Bundle->at(name));
  }
  return LocalizableText(Token.value_or(""));
}
