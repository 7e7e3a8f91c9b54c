/*
 * Checks typed text by its shape alone. The password rule counts UTF-16 units and looks for plain
 * a to z and A to Z, so an accented letter adds length but is neither the small letter nor the
 * capital.
 */
#include "online/account/input_rules.h"

#include <algorithm>

#include "runtime/core/unicode.h"

namespace online::InputRules {

namespace {

constexpr std::size_t kShortestPassword = 8;
constexpr std::size_t kLongestPassword = 63;
constexpr std::size_t kFriendCodeDigits = 4;

auto Between(char first, char last) {
  return [=](char character) { return character >= first && character <= last; };
}

}  // namespace

bool IsEmail(std::string_view text) {
  const std::size_t at = text.find('@', 1);
  if (at == std::string_view::npos) return false;
  const std::size_t dot = text.find('.', at + 2);
  return dot != std::string_view::npos && dot + 1 < text.size();
}

bool IsPassword(std::string_view text) {
  const std::size_t length = runtime::unicode::Utf16Length(text);
  return length >= kShortestPassword && length <= kLongestPassword &&
         std::ranges::any_of(text, Between('a', 'z')) && std::ranges::any_of(text, Between('A', 'Z')) &&
         std::ranges::any_of(runtime::unicode::ToUtf32(text), runtime::unicode::IsDigit);
}

bool IsNameWithFriendCode(std::string_view text) {
  // The last plus splits, so the name may hold one itself: "a+b+1234" passes.
  const std::size_t plus = text.rfind('+');
  if (plus == std::string_view::npos || plus == 0) return false;
  const std::string_view code = text.substr(plus + 1);
  return code.size() == kFriendCodeDigits && std::ranges::all_of(code, Between('0', '9'));
}

}  // namespace online::InputRules
