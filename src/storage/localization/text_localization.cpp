#include "storage/localization/text_localization.h"

#include <optional>

#include "foundation/util/enum_util.h"
#include "foundation/util/string_util.h"
#include "runtime/core/log.h"
#include "runtime/core/statics.h"
#include "runtime/device/application.h"
#include "serialization/messages/localization.h"

namespace Tessel::utils::localization::TextLocalization {

using namespace runtime;

namespace {

constexpr Locale kFallback = Locale::en_US;

constexpr std::pair<SystemLanguage, Locale> kLocaleOfLanguage[] = {
    {SystemLanguage::Chinese, Locale::zh_CN},
    {SystemLanguage::ChineseSimplified, Locale::zh_CN},
    {SystemLanguage::ChineseTraditional, Locale::zh_CN},
    {SystemLanguage::Danish, Locale::dk_DK},
    {SystemLanguage::Dutch, Locale::nl_NL},
    {SystemLanguage::English, Locale::en_US},
    {SystemLanguage::Finnish, Locale::fi_FI},
    {SystemLanguage::French, Locale::fr_FR},
    {SystemLanguage::German, Locale::de_DE},
    {SystemLanguage::Greek, Locale::el_GR},
    {SystemLanguage::Italian, Locale::it_IT},
    {SystemLanguage::Japanese, Locale::ja_JP},
    {SystemLanguage::Korean, Locale::ko_KR},
    {SystemLanguage::Norwegian, Locale::no_NO},
    {SystemLanguage::Polish, Locale::pl_PL},
    {SystemLanguage::Portuguese, Locale::pt_BR},
    {SystemLanguage::Romanian, Locale::ro_RO},
    {SystemLanguage::Russian, Locale::ru_RU},
    {SystemLanguage::Spanish, Locale::es_ES},
    {SystemLanguage::Swedish, Locale::se_SE},
    {SystemLanguage::Thai, Locale::th_TH},
    {SystemLanguage::Turkish, Locale::tr_TR},
    {SystemLanguage::Ukrainian, Locale::uk_UA},
};

struct Current {
  Locale locale = kFallback;
  std::optional<unicode::Collator> compareInfo;
};

TextPairs::value_type Normalized(std::string_view key, std::string_view text) {
  return {unicode::ToLower(key), Utils::StringUtil::ParseNewLines(text)};
}

}  // namespace

std::string ToString(Locale locale) { return Utils::EnumUtil::NameOrNumber(locale); }

std::string ToIETF(Locale locale) { return Utils::StringUtil::Replace(ToString(locale), "_", "-"); }

Locale CurrentLocale() { return Static<Current>().locale; }

void SetCurrentLocale(Locale locale) { Static<Current>().locale = locale; }

Locale SystemLanguageToLocale(SystemLanguage language) {
  for (const auto& [known, locale] : kLocaleOfLanguage) {
    if (known == language) return locale;
  }
  if (language == SystemLanguage::Unknown) {
    Log::Error(Format("SystemLanguage unknown, falling back to {0}", kFallback));
  } else if (language > SystemLanguage::Unknown && language <= SystemLanguage::Vietnamese) {
    Log::Warning(Format("Unsupported SystemLanguage {0}, falling back to {1}", language, kFallback));
  } else {
    Log::Error(
        Format("Unexpected SystemLanguage: {0}, falling back to {1}", static_cast<int>(language), kFallback));
  }
  return kFallback;
}

Locale SystemLocale() { return SystemLanguageToLocale(Application::Language()); }

CultureInfo EnglishCulture() { return ToCultureInfo(Locale::en_US); }

CultureInfo ToCultureInfo(Locale locale) { return {ToIETF(locale)}; }

CultureInfo CurrentCultureInfo() { return ToCultureInfo(CurrentLocale()); }

std::string GetIetfLanguageTag(const CultureInfo& info) {
  if (info.Name == "zh-CHS") return "zh-Hans";
  if (info.Name == "zh-CHT") return "zh-Hant";
  return info.Name;
}

const unicode::Collator& CurrentCompareInfo() {
  auto& compareInfo = Static<Current>().compareInfo;
  if (!compareInfo) {
    compareInfo = CurrentCultureInfo().CompareInfo();
  }
  return *compareInfo;
}

const std::string* InCurrentLocale(const OrderedMap<std::string, std::string>& texts) {
  for (const Locale locale : {CurrentLocale(), kFallback}) {
    if (const auto found = texts.find(ToString(locale)); found != texts.end()) return &found->second;
  }
  return nullptr;
}

TextPairs LocEnumerator(const std::vector<service::Localization>& texts) {
  TextPairs pairs;
  for (const auto& [key, text] : texts) {
    if (!key || !text) throw ArgumentException("A localization lacks its key or its value.");
    pairs.push_back(Normalized(*key, *text));
  }
  return pairs;
}

TextPairs LocEnumerator(const OrderedMap<std::string, std::string>& texts) {
  TextPairs pairs;
  for (const auto& [key, text] : texts) {
    pairs.push_back(Normalized(key, text));
  }
  return pairs;
}

std::vector<std::string> LocEnumerator(const std::vector<std::string>& keys) {
  std::vector<std::string> lowered;
  for (const std::string& key : keys) {
    lowered.push_back(unicode::ToLower(key));
  }
  return lowered;
}

}  // namespace Tessel::utils::localization::TextLocalization
