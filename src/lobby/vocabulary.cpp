#include "lobby/vocabulary.h"

#include <charconv>

#include "runtime/core/unicode.h"

namespace lobby {

bool IsLocalAccount(const std::optional<AccountID>& account) {
  return account && account == online::SignedInAccountID();
}

std::string ClientCode(const std::optional<std::string>& game) {
  return runtime::unicode::ToLower(game.value_or(""));
}

std::optional<int> ParseInt(std::string_view text) {
  const std::string digits(runtime::unicode::Trim(text));
  const char* end = digits.data() + digits.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace lobby
