/*
 * Writes a date through ICU in a locale's own style.
 */
#include "runtime/core/date_format.h"

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace runtime {

std::string ShortDate(std::int64_t unixMilliseconds, std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale language = icu::Locale::forLanguageTag(std::string(locale), status);
  // The skeleton names only the fields; the locale decides their order and separators.
  const std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createInstanceForSkeleton(u"yMd", language, status));
  if (U_FAILURE(status)) return "";
  // Without this the host's time zone could shift the day.
  format->setTimeZone(*icu::TimeZone::getGMT());
  icu::UnicodeString date;
  std::string text;
  return format->format(static_cast<UDate>(unixMilliseconds), date).toUTF8String(text);
}

}  // namespace runtime
