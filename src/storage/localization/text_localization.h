#pragma once

#include <string>
#include <vector>

#include "foundation/text/localizer.h"
#include "runtime/core/unicode.h"
#include "runtime/device/device_info.h"
#include "storage/localization/locale.h"

namespace Tessel::utils::localization::service {
struct Localization;
}

/// The app's locales, and the form in which texts are stored.
namespace Tessel::utils::localization::TextLocalization {

/// The locale that the app shows; en_US until start-up has chosen.
Locale CurrentLocale();
void SetCurrentLocale(Locale locale);

/// A text from a map by locale name: the current locale's, else the en_US one; none where it has neither.
/// The result points into the map.
const std::string* InCurrentLocale(const runtime::OrderedMap<std::string, std::string>& texts);

/// Logs, and answers en_US, for a language that the app does not choose by itself.
Locale SystemLanguageToLocale(runtime::SystemLanguage language);
Locale SystemLocale();

/// A language's conventions, by its tag. An unknown tag gives the language-neutral ones.
struct CultureInfo {
  runtime::unicode::Collator CompareInfo() const { return runtime::unicode::Collator(Name); }

  std::string Name;
};

CultureInfo EnglishCulture();
CultureInfo ToCultureInfo(Locale locale);
CultureInfo CurrentCultureInfo();
std::string GetIetfLanguageTag(const CultureInfo& info);
/// The order of the locale that is current at the first call; a later change of locale does not replace it.
const runtime::unicode::Collator& CurrentCompareInfo();

/// Keys in lower case, and texts with their marks for a new line turned into line breaks.
/// Throws ArgumentException for an entry that lacks its key or text.
TextPairs LocEnumerator(const std::vector<service::Localization>& texts);
TextPairs LocEnumerator(const runtime::OrderedMap<std::string, std::string>& texts);
std::vector<std::string> LocEnumerator(const std::vector<std::string>& keys);

}  // namespace Tessel::utils::localization::TextLocalization
