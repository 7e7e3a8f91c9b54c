/*
 * Attaching a validator adds a callback to the field's list, which forwards each character to the
 * virtual Validate. Subclasses supply only the decision.
 */
#include "hub/widgets/input_validators.h"

#include "runtime/core/unicode.h"

namespace ldg::ui {

using runtime::InputField;

void InputValidator::OnAttached() {
  GetComponent<InputField>()->validators.emplace_back(
      [self = Ref(this)](const std::string& text, int position, char32_t character) {
        return self ? self->Validate(text, position, character) : character;
      });
}

char32_t StripEmojisValidator::Validate(const std::string& /*text*/, int& position, char32_t character) {
  constexpr char32_t kFirstSurrogate = 0xD800;
  // A limit of 0, or no field yet, means no limit. With a limit of 5, a character at position 4 is
  // taken and moves the position to 5, where the next is refused.
  const int limit = inputField ? inputField->characterLimit : 0;
  if (character >= kFirstSurrogate || (limit != 0 && position >= limit)) return 0;
  ++position;
  return character;
}

void InputValidatorInitializer::Start() {
  if (const auto validator = GetComponent<StripEmojisValidator>()) {
    validator->Init(GetComponent<InputField>());
  }
}

char32_t LdgInputValidator::Validate(const std::string& /*text*/, int& /*position*/, char32_t character) {
  if (!validCharacters) return character;
  return runtime::unicode::ToUtf32(validCharacters->text).find(character) != std::u32string::npos ? character
                                                                                                  : 0;
}

}  // namespace ldg::ui
