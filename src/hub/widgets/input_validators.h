#pragma once

#include <memory>
#include <string>

#include "runtime/assets/asset_request.h"
#include "runtime/ui/widgets/input_field.h"
#include "runtime/vocabulary.h"

namespace ldg::ui {

/// Decides which characters the text field on its object takes. Add it after the field.
class InputValidator : public Component {
 public:
  /// Answers the character, or 0 to refuse it. The field does the inserting.
  virtual char32_t Validate(const std::string& text, int& position, char32_t character) = 0;

 private:
  void OnAttached() override;
};

/// Refuses emoji, and with them every other character from the surrogates up.
class StripEmojisValidator : public InputValidator {
 public:
  static constexpr char32_t EmojiIndex = 0xD83D;

  /// From then on it also refuses what is typed at the field's character limit.
  void Init(Ref<runtime::InputField> input) { inputField = std::move(input); }
  bool isSelected() const { return inputField && inputField->Buffer().HasSelection(); }

  char32_t Validate(const std::string& text, int& position, char32_t character) override;

 private:
  Ref<runtime::InputField> inputField;
};

/// Introduces the field and the `StripEmojisValidator` on its object to each other.
class InputValidatorInitializer : public Component {
  void Start() override;
};

class LdgInputValidator : public InputValidator {
 public:
  char32_t Validate(const std::string& text, int& position, char32_t character) override;

  /// Without it, every character is taken.
  std::shared_ptr<const runtime::TextAsset> validCharacters;
};

}  // namespace ldg::ui
