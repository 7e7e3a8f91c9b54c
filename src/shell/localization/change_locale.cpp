/*
 * Keeps a player's choice of language apart from the switch itself. Choosing an entry changes
 * `localeToConfirm` alone; confirming compares it with the saved locale and runs `SwitchTo`, which
 * loads texts, saves the locale and reloads the scene behind a fade. The saved preference is what
 * the dropdown, the button and the confirmation all measure against.
 */
#include "shell/localization/change_locale.h"

#include <algorithm>
#include <sstream>

#include "foundation/logging/debug.h"
#include "foundation/util/enum_util.h"
#include "runtime/assets/resources.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/dropdown.h"
#include "shell/localization/init_localization.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_transition.h"
#include "storage/settings/prefs.h"

// Static, with the locale taken by value, so the routine needs nothing from the menu, which
// belongs to the scene being replaced.
Routine ChangeLocale::SwitchTo(Locale locale) {
  co_yield Make<InitLocalization>(locale);
  Prefs().SavedLocale.Set(locale);
  co_yield AmberCameraFade::GetFadeToBlack();
  // Loading the active scene by its own name enables its objects afresh, so those that look up
  // their text in `OnEnable` pick up the new locale.
  co_yield Make<ChangeScene>(runtime::Scenes::ActiveName());
  co_yield AmberCameraFade::GetFadeFromBlack();
}

std::vector<ChangeLocale::Locale> ChangeLocale::TranslatedLocales() {
  // The default locale is added without consulting the list, so the result has an entry even when
  // the resource cannot be loaded.
  std::vector<Locale> locales{InitLocalization::DEFAULT_LOCALE};
  std::istringstream names(runtime::Resources::LoadText("Localization/translations").value_or(""));
  for (std::string name; names >> name;) {
    if (const std::optional<Locale> locale = Utils::EnumUtil::TryParse<Locale>(name)) {
      locales.push_back(*locale);
    }
  }
  return locales;
}

void ChangeLocale::OnEnable() {
  localeToConfirm = Prefs().SavedLocale.Get();
  if (const auto dropdown = GetComponent<runtime::Dropdown>()) {
    const auto saved = std::ranges::find(supportedLocales, localeToConfirm);
    // Setting the value silently keeps this from counting as a choice by the player. With the
    // initial list, a saved `it_IT` gives index 2; a locale outside the list gives -1.
    dropdown->SetValueWithoutNotify(
        saved == supportedLocales.end() ? -1 : static_cast<int>(saved - supportedLocales.begin()));
  }
  refreshConfirmButton();
}

void ChangeLocale::refreshConfirmButton() const {
  if (confirmButton) confirmButton->SetInteractable(localeToConfirm != Prefs().SavedLocale.Get());
}

std::optional<ChangeLocale::Locale> ChangeLocale::SupportedLocaleAt(const std::vector<Locale>& locales,
                                                                    int index) {
  if (index < 0 || index >= std::ssize(locales)) {
    Logging::Debug::LogError(
        "Attempting to select a locale that is not supported. Please ensure selected locale is in the "
        "supported locales list.");
    return std::nullopt;
  }
  return locales[index];
}

void ChangeLocale::SetLocaleToConfirm(int localeIndex) {
  // A rejected index leaves the earlier choice standing.
  localeToConfirm = SupportedLocaleAt(supportedLocales, localeIndex).value_or(localeToConfirm);
  refreshConfirmButton();
}

void ChangeLocale::ConfirmLocaleChange() {
  // Checked again here because `confirmButton` is optional, so a disabled button may not be there
  // to hold the call back.
  if (localeToConfirm != Prefs().SavedLocale.Get()) {
    CommandUtil::Execute(SwitchToLocale());
  }
}

Routine ChangeLocale::SwitchToLocale() const { return SwitchTo(localeToConfirm); }
