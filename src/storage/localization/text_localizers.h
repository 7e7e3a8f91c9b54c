#pragma once

#include <string>
#include <vector>

#include "runtime/vocabulary.h"
#include "storage/localization/locale.h"

namespace Tessel::utils::localization {

/// Chooses the key that the `RichTextLocalizer` on the same object looks up in place of its own.
class AbstractLocalizationSubstitutor : public Component {
 public:
  virtual std::string Substitute(const std::string& key) = 0;
};

/// Shows the text of a key in the label on its object, each time it is enabled.
class RichTextLocalizer : public Component {
 public:
  explicit RichTextLocalizer(std::string key = {}) : locKey(std::move(key)) {}

  const std::string& LocKey() const { return locKey; }
  /// Updates the label at once, even while disabled.
  void SetLocKey(std::string key);

 private:
  void OnEnable() override { localize(); }
  void localize();

  std::string locKey;
  Ref<AbstractLocalizationSubstitutor> substitutor;
  /// A template's look-up must not count for its instances, which may have been given a substitutor since.
  Transient<bool> attemptedGetSubsitutor;
};

/// Localizes the options of the dropdown on its object, once, when it is first enabled.
class RichTextDropdownLocalizer : public Component {
 public:
  explicit RichTextDropdownLocalizer(std::vector<std::string> keys = {}) : dropdownKeys(std::move(keys)) {}

  /// One for each option, by position.
  std::vector<std::string> dropdownKeys;

 private:
  void OnEnable() override;

  bool localizedDropdownItems = false;
};

/// Shows one of its own texts, chosen by the device's language, on screens that appear before the
/// localization database is loaded.
class PreLocalizationRichTextLocalizer : public Component {
 public:
  struct LocPair {
    TextLocalization::Locale Locale;
    std::string LocaleText;
  };

  explicit PreLocalizationRichTextLocalizer(std::vector<LocPair> translations = {})
      : translations(std::move(translations)) {}

  /// The first one also serves every language that has none.
  std::vector<LocPair> translations;

 private:
  void OnEnable() override;
  std::string chooseText() const;
};

}  // namespace Tessel::utils::localization
