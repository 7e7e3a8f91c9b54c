#pragma once

#include <string>
#include <string_view>

#include "foundation/text/localizer.h"
#include "foundation/vocabulary.h"
#include "storage/localization/locale.h"
#include "storage/sqlite/core_db.h"

/// The file that holds the app's texts.
class AmberLocalizationDatabaseConfig : public hfi::core::sqlite::IDatabaseConfig {
 public:
  int SchemaVersion() const override { return 3; }
  std::string DbPath() const override;
};

/// Opens the localization database, makes it the source of `L`, and fills it for one locale: first from the
/// texts that ship with the app, then from those that the publisher broadcasts. A locale that the app ships
/// no texts for gets the English ones.
class InitLocalization : public Command {
 public:
  static constexpr TextLocalization::Locale DEFAULT_LOCALE = TextLocalization::Locale::en_US;
  /// A locale's texts in a folder: the folder, then the locale's name.
  static constexpr char LOCALE_PATH_FORMAT[] = "{0}/{1}";

  /// Reads lines of "key=value". Keys go to lower case, "\n" in a value becomes a line break, and of two
  /// equal keys the later holds. A line without "=" is logged and skipped.
  static Tessel::utils::localization::TextPairs Parse(std::string_view text);

  explicit InitLocalization(TextLocalization::Locale locale, bool debugMode = false)
      : locale(locale), debugMode(debugMode) {}

 private:
  Routine execute() override;
  Routine replaceLocalizer();
  Routine readBuildTexts();
  Routine readBuildTexts(TextLocalization::Locale textsLocale);
  Routine readBroadcastTexts();
  void store() const;

  TextLocalization::Locale locale;
  bool debugMode;
  std::string texts;
};
