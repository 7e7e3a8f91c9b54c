#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/localizer.h"
#include "runtime/core/unicode.h"
#include "runtime/device/device_info.h"

namespace Tessel::utils::localization::service {
struct Localization;
}

/// The app's locales, and the form in which texts are stored.
namespace Tessel::utils::localization::TextLocalization {

/// Files and requests carry these names, non-standard ones included, and a preference holds the number.
enum class Locale {
  /// None chosen.
  xx_XX = -1,
  en_US = 0,
  en_PH = 1,
  en_SG = 2,
  pt_BR = 3,
  de_DE = 4,
  dk_DK = 5,
  el_GR = 6,
  es_ES = 7,
  es_MX = 8,
  fr_FR = 9,
  fi_FI = 10,
  it_IT = 11,
  ko_KR = 12,
  nl_NL = 13,
  no_NO = 14,
  pl_PL = 15,
  ro_RO = 16,
  ru_RU = 17,
  se_SE = 18,
  th_TH = 19,
  tr_TR = 20,
  vn_VN = 21,
  zh_CN = 22,
  zh_MY = 23,
  zh_TW = 24,
  ja_JP = 25,
  cs_CZ = 26,
  uk_UA = 27,
};
BOOST_DESCRIBE_ENUM(Locale, xx_XX, en_US, en_PH, en_SG, pt_BR, de_DE, dk_DK, el_GR, es_ES, es_MX, fr_FR,
                    fi_FI, it_IT, ko_KR, nl_NL, no_NO, pl_PL, ro_RO, ru_RU, se_SE, th_TH, tr_TR, vn_VN, zh_CN,
                    zh_MY, zh_TW, ja_JP, cs_CZ, uk_UA)

/// "pt_BR"
std::string ToString(Locale locale);
/// "pt-BR"
std::string ToIETF(Locale locale);

/// The locale that the app shows; en_US until start-up has chosen.
Locale CurrentLocale();
void SetCurrentLocale(Locale locale);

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

namespace TextLocalization = Tessel::utils::localization::TextLocalization;
