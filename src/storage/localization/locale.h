#pragma once

#include <boost/describe/enum.hpp>

#include <string>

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

}  // namespace Tessel::utils::localization::TextLocalization

namespace TextLocalization = Tessel::utils::localization::TextLocalization;
