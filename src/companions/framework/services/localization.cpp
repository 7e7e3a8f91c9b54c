/*
 * Connects the stored locale and texts to components in a scene. The language menu keeps a pending
 * locale, which starts as the current one, follows the dropdown's index and takes effect only on
 * confirmation. The other pieces fill a label or picture once when their object starts, filter
 * typed characters, and locate the text database.
 */
#include "companions/framework/services/localization.h"

#include <algorithm>

#include "engine/files/paths.h"
#include "foundation/text/l.h"
#include "foundation/vocabulary.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/dropdown.h"
#include "runtime/ui/widgets/image.h"
#include "shell/localization/change_locale.h"
#include "storage/localization/text_localization.h"

using TextLocalization::CurrentLocale;

void game::ChangeLocale::OnEnable() {
  localeToConfirm = CurrentLocale();
  const auto current = std::ranges::find(supportedLocales, localeToConfirm);
  if (const auto dropdown = GetComponent<runtime::Dropdown>();
      dropdown && current != supportedLocales.end()) {
    // The position in `supportedLocales` is the dropdown's index, so fr_FR selects 1 by default. A
    // current locale outside the list leaves the dropdown as it was.
    dropdown->SetValueWithoutNotify(static_cast<int>(current - supportedLocales.begin()));
  }
}

void game::ChangeLocale::SetLocaleToConfirm(int localeIndex) {
  // An index that yields no locale keeps the earlier choice.
  localeToConfirm =
      ::ChangeLocale::SupportedLocaleAt(supportedLocales, localeIndex).value_or(localeToConfirm);
}

void game::ChangeLocale::ConfirmLocaleChange() {
  if (localeToConfirm == CurrentLocale()) return;
  CommandUtil::Execute(::ChangeLocale::SwitchTo(localeToConfirm));
}

void valdroo::TextInlineSpites::Awake() {
  const std::vector<runtime::FormatArgument> names(spriteNames.begin(), spriteNames.end());
  GetComponent<runtime::Label>()->SetText(runtime::FormatList(L::LT(locKey), names));
}

namespace companions {

void LocalizedImage::Start() {
  // The loop runs to the end, so the last of several entries for one locale wins. Without a match
  // the picture stays.
  for (const auto& [locale, sprite] : localeSprites) {
    if (locale == CurrentLocale()) {
      image->SetSprite(sprite);
    }
  }
}

char32_t ValdoroInputValidator::Validate(const std::string& /*text*/, int /*position*/,
                                         char32_t character) const {
  if (!validCharacters) return character;
  // The admitted text is converted to UTF-32 to compare whole characters, as one character may
  // take several bytes in UTF-8. A result of 0 stands for a refused character.
  return runtime::unicode::ToUtf32(validCharacters->text).find(character) == std::u32string::npos ? 0
                                                                                                  : character;
}

std::string ValdoroLocalizationDatabaseConfig::DbPath() const {
  return Paths::AppDataPath("LocalizationDB.db");
}

}  // namespace companions
