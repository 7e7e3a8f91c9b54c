/*
 * Gives the platform, device and language enumerations their text names, and derives two facts
 * from plain values: a language from a locale name and a device type from a platform. The names
 * come from Boost.Describe, which knows just the enumerators listed to it. Values without a match
 * fall back to a default instead of raising an error.
 */
#include "runtime/device/device_info.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <utility>

namespace runtime {

// These lists must follow the enumerations in the header: an enumerator left out here still
// compiles, but `ToString` calls it "Unknown".
BOOST_DESCRIBE_ENUM(DeviceType, Unknown, Handheld, Console, Desktop)
BOOST_DESCRIBE_ENUM(SystemLanguage, Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Czech,
                    Danish, Dutch, English, Finnish, French, German, Greek, Hebrew, Hungarian, Indonesian,
                    Italian, Japanese, Korean, Norwegian, Polish, Portuguese, Romanian, Russian, Spanish,
                    Swedish, Thai, Turkish, Ukrainian, Vietnamese)

std::string_view ToString(RuntimePlatform platform) {
  return boost::describe::enum_to_string(platform, "Unknown");
}

std::string_view ToString(DeviceType type) { return boost::describe::enum_to_string(type, "Unknown"); }

std::string_view ToString(SystemLanguage language) {
  return boost::describe::enum_to_string(language, "Unknown");
}

SystemLanguage LanguageOfLocale(std::string_view localeName) {
  using enum SystemLanguage;
  // The first match wins, so the Chinese entries with a region must stand before plain "zh", which
  // would otherwise match "zh_TW" by its bare language.
  static constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
      {"zh_CN", ChineseSimplified},
      {"zh_SG", ChineseSimplified},
      {"zh_TW", ChineseTraditional},
      {"zh_HK", ChineseTraditional},
      {"zh", Chinese},
      {"cs", Czech},
      {"da", Danish},
      {"nl", Dutch},
      {"en", English},
      {"C", English},
      {"POSIX", English},
      {"fi", Finnish},
      {"fr", French},
      {"de", German},
      {"el", Greek},
      {"it", Italian},
      {"ja", Japanese},
      {"ko", Korean},
      {"nb", Norwegian},
      {"nn", Norwegian},
      {"no", Norwegian},
      {"pl", Polish},
      {"pt", Portuguese},
      {"ro", Romanian},
      {"ru", Russian},
      {"es", Spanish},
      {"sv", Swedish},
      {"th", Thai},
      {"tr", Turkish},
      {"uk", Ukrainian},
      {"vi", Vietnamese},
      {"ar", Arabic},
      {"he", Hebrew},
      {"hu", Hungarian},
      {"id", Indonesian},
  };
  // Drops the encoding and modifier, then the region: "de_AT.UTF-8" becomes "de_AT" and then "de",
  // which gives German. "C.UTF-8" becomes "C" and gives English. An empty name matches no entry
  // and ends as Unknown.
  const std::string_view withRegion = localeName.substr(0, localeName.find_first_of(".@"));
  const std::string_view bare = withRegion.substr(0, withRegion.find('_'));
  for (const auto& [code, language] : kLanguages) {
    if (code == withRegion || code == bare) return language;
  }
  return Unknown;
}

DeviceType SystemInfo::Type() const {
  switch (platform) {
    case RuntimePlatform::Android:
    case RuntimePlatform::IPhonePlayer:
      return DeviceType::Handheld;
    case RuntimePlatform::Switch:
      return DeviceType::Console;
    // Takes in the editors and desktop players, and also a platform added later without a case of
    // its own. `DeviceType::Unknown` is never returned.
    default:
      return DeviceType::Desktop;
  }
}

}  // namespace runtime
