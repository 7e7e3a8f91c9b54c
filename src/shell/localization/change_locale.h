#pragma once

#include <optional>
#include <vector>

#include "foundation/vocabulary.h"
#include "storage/localization/locale.h"

namespace runtime {
class Button;
}

/// The language menu. It sits on the object of a dropdown whose options are `supportedLocales`.
class ChangeLocale : public Component {
 public:
  using Locale = TextLocalization::Locale;

  /// Those with texts of their own. Every other locale is given the English ones.
  static std::vector<Locale> TranslatedLocales();
  /// Logs an error for an index outside the list.
  static std::optional<Locale> SupportedLocaleAt(const std::vector<Locale>& locales, int index);
  /// Loads and saves a locale, and loads the active scene again.
  static Routine SwitchTo(Locale locale);

  /// Also lets the confirming button be pressed only while the choice differs from the saved locale.
  void SetLocaleToConfirm(int localeIndex);
  /// Switches, unless the chosen locale is the saved one.
  void ConfirmLocaleChange();
  /// Loads and saves the chosen locale, and loads the active scene again. It outlives this component.
  Routine SwitchToLocale() const;

  /// Confirms the choice; none is fine.
  Ref<runtime::Button> confirmButton;
  std::vector<Locale> supportedLocales{Locale::en_US, Locale::fr_FR, Locale::it_IT, Locale::de_DE,
                                       Locale::es_ES, Locale::zh_CN, Locale::ja_JP, Locale::cs_CZ,
                                       Locale::ru_RU, Locale::pl_PL, Locale::uk_UA, Locale::ko_KR};

 private:
  void OnEnable() override;
  void refreshConfirmButton() const;

  Locale localeToConfirm = Locale::xx_XX;
};
