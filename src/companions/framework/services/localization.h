#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/asset_request.h"
#include "runtime/assets/sprite.h"
#include "runtime/vocabulary.h"
#include "storage/localization/locale.h"
#include "storage/sqlite/core_db.h"

namespace runtime {
class Image;
}

namespace game {

/// A companion's language menu. It may sit on a dropdown whose options are `supportedLocales`.
class ChangeLocale : public Component {
 public:
  using Locale = TextLocalization::Locale;

  void SetLocaleToConfirm(int localeIndex);
  /// Switches and loads the scene again, unless the chosen locale is the one on show.
  void ConfirmLocaleChange();

  std::vector<Locale> supportedLocales{Locale::en_US, Locale::fr_FR, Locale::pl_PL, Locale::cs_CZ,
                                       Locale::es_ES};

 private:
  void OnEnable() override;

  Locale localeToConfirm = Locale::en_US;
};

}  // namespace game

namespace valdroo {

/// Gives the label on its object a text whose placeholders are filled with the names of sprites.
class TextInlineSpites : public Component {
 public:
  std::string locKey;
  std::vector<std::string> spriteNames;

 private:
  void Awake() override;
};

}  // namespace valdroo

namespace companions {

/// Shows a picture that has words in it, if there is one for the current locale.
class LocalizedImage : public Component {
 public:
  struct LocaleSprite {
    TextLocalization::Locale locale;
    runtime::SpritePtr sprite;
  };

  Ref<runtime::Image> image;
  std::vector<LocaleSprite> localeSprites;

 private:
  void Start() override;
};

/// A validator for an input field that admits the characters of one text, or all without it.
struct ValdoroInputValidator {
  char32_t Validate(const std::string& text, int position, char32_t character) const;

  std::shared_ptr<const runtime::TextAsset> validCharacters;
};

class ValdoroLocalizationDatabaseConfig : public hfi::core::sqlite::IDatabaseConfig {
 public:
  int SchemaVersion() const override { return 3; }
  std::string DbPath() const override;
};

}  // namespace companions
