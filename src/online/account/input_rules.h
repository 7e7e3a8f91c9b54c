#pragma once

#include <string_view>

/// What the forms check before they let the player send. The services have the last word.
namespace online::InputRules {

/// Some text, "@", some text, a dot and some more.
bool IsEmail(std::string_view text);

/// 8 to 63 characters, among them a small letter, a capital and a digit.
bool IsPassword(std::string_view text);

/// Some text, "+" and four digits.
bool IsNameWithFriendCode(std::string_view text);

}  // namespace online::InputRules
