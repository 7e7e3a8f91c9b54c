#include "storage/localization/text_localizers.h"

#include "foundation/text/l.h"
#include "foundation/util/string_util.h"
#include "runtime/core/unicode.h"
#include "runtime/device/application.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/dropdown.h"

namespace Tessel::utils::localization {

using runtime::SystemLanguage;
using TextLocalization::Locale;

namespace {

Locale LocaleBeforeLoading(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::German:
      return Locale::de_DE;
    case SystemLanguage::French:
      return Locale::fr_FR;
    case SystemLanguage::Spanish:
      return Locale::es_ES;
    case SystemLanguage::Italian:
      return Locale::it_IT;
    default:
      return Locale::en_US;
  }
}

}  // namespace

void RichTextLocalizer::SetLocKey(std::string key) {
  locKey = std::move(key);
  localize();
}

void RichTextLocalizer::localize() {
  if (!substitutor && !std::exchange(*attemptedGetSubsitutor, true)) {
    substitutor = GetComponent<AbstractLocalizationSubstitutor>();
  }
  const std::string key =
      substitutor ? substitutor->Substitute(std::string(runtime::unicode::Trim(locKey))) : locKey;
  GetComponent<runtime::Label>()->SetText(Utils::StringUtil::Replace(L::LT(key), "<br>", "\n"));
}

void RichTextDropdownLocalizer::OnEnable() {
  if (localizedDropdownItems) return;
  const Ref<runtime::Dropdown> dropdown = GetComponent<runtime::Dropdown>();
  if (std::ssize(dropdownKeys) < dropdown->OptionCount()) {
    throw OutOfRangeException("The dropdown on " + sceneObject().Name() + " has more options than keys.");
  }
  for (int index = 0; index < dropdown->OptionCount(); ++index) {
    dropdown->SetOptionText(index, L::LT(dropdownKeys[index]));
  }
  localizedDropdownItems = true;
}

void PreLocalizationRichTextLocalizer::OnEnable() { GetComponent<runtime::Label>()->SetText(chooseText()); }

std::string PreLocalizationRichTextLocalizer::chooseText() const {
  const auto found = std::ranges::find(translations, LocaleBeforeLoading(runtime::Application::Language()),
                                       &LocPair::Locale);
  if (found != translations.end()) return found->LocaleText;
  return translations.empty() ? std::string() : translations.front().LocaleText;
}

}  // namespace Tessel::utils::localization
