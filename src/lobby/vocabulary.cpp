/*
 * Compares accounts and title codes and reads whole numbers, treating missing input as an ordinary
 * case.
 */
#include "lobby/vocabulary.h"

#include "runtime/core/format.h"
#include "runtime/core/unicode.h"

namespace lobby {

bool IsLocalAccount(const std::optional<AccountID>& account) {
  // Without the first test, a missing id would equal the missing id of a signed-out player.
  return account && account == online::SignedInAccountID();
}

std::string ClientCode(const std::optional<std::string>& game) {
  return runtime::unicode::ToLower(game.value_or(""));
}

std::optional<int> ParseInt(std::string_view text) {
  return runtime::ParseWhole<int>(runtime::unicode::Trim(text));
}

}  // namespace lobby
