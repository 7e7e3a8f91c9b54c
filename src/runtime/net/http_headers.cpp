/*
 * Keeps headers in a flat list and finds names by linear search, ignoring case. The initializer
 * list goes through `Set` too, so its entries are validated, and a repeated name keeps its last
 * value.
 */
#include "runtime/net/http_headers.h"

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>

#include "runtime/core/exceptions.h"

namespace runtime {
namespace {

bool IsTokenCharacter(char character) {
  constexpr std::string_view kSeparators = "\"(),/:;<=>?@[\\]{}";
  // The range test also rejects bytes above 126, whether `char` is signed and they turn negative
  // or not.
  return character > ' ' && character <= '~' && kSeparators.find(character) == std::string_view::npos;
}

auto Named(std::string_view name) {
  return [name](const HttpHeaders::Entry& entry) {
    return boost::iequals(entry.first, name, std::locale::classic());
  };
}

}  // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Entry> initial) {
  for (const auto& [name, value] : initial) {
    Set(name, value);
  }
}

bool HttpHeaders::IsValid(std::string_view name, std::string_view value) {
  // The length is given because the view would otherwise end before the NUL and leave it out of
  // the set.
  constexpr std::string_view kForbidden("\r\n\0", 3);
  return !name.empty() && std::ranges::all_of(name, IsTokenCharacter) &&
         value.find_first_of(kForbidden) == std::string_view::npos;
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
  if (!IsValid(name, value)) {
    // Without the value, which may be a secret.
    throw ArgumentException("The header \"" + std::string(name) + "\" holds a forbidden character.");
  }
  if (const auto found = std::ranges::find_if(entries, Named(name)); found != entries.end()) {
    // The entry keeps its place and the first spelling of its name.
    found->second = value;
  } else {
    entries.emplace_back(name, value);
  }
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(entries, Named(name));
  if (found == entries.end()) return std::nullopt;
  return found->second;
}

}  // namespace runtime
