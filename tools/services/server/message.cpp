/*
 * Takes requests apart and builds answers: query and form fields, percent escapes, JSON and plain
 * text. The accessors of `Request` parse the target or the body anew on each call and store
 * nothing. Bad numbers and bad JSON are thrown as `HttpError`, which `Router::Dispatch` turns into
 * an answer.
 */
#include "services/server/message.h"

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>
#include <charconv>

namespace services {
namespace {

constexpr int kMaxJsonDepth = 128;

std::string FormDecode(std::string_view encoded) {
  std::string text(encoded);
  // Pluses are replaced before the escapes are decoded, so "a%2Bb+c" gives "a+b c". The other way
  // round, the escaped plus would become a space too.
  std::ranges::replace(text, '+', ' ');
  return PercentDecode(text);
}

std::optional<std::string> FindField(const Fields& fields, std::string_view name) {
  // The first of several fields with the same name wins, and case counts.
  const auto found = std::ranges::find(fields, name, &Fields::value_type::first);
  if (found == fields.end()) return std::nullopt;
  return found->second;
}

std::optional<char> EscapeAtStartOf(std::string_view text) {
  if (text.size() < 3 || text.front() != '%') return std::nullopt;
  unsigned char byte = 0;
  const char* end = text.data() + 3;
  // Both digits have to be read: "%4G" stops at the G and is no escape.
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

}  // namespace

// Without a query `find` gives `npos`, and `substr` then returns the whole target.
std::string Request::Path() const { return target.substr(0, target.find('?')); }

std::optional<std::string> Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (boost::iequals(key, name)) return value;
  }
  return std::nullopt;
}

std::optional<std::string> Request::Query(std::string_view name) const {
  const std::size_t mark = target.find('?');
  if (mark == std::string::npos) return std::nullopt;
  return FindField(ParseForm(target.substr(mark + 1)), name);
}

int Request::Number(const std::string& name) const {
  // A missing member becomes empty text, which fails below like any other text that is no number.
  const std::string text = Query(name).value_or("");
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Also refuses numbers too large for an `int`, and "12a", where reading stops before the end.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw HttpError(400, "\"" + name + "\" must be a number.");
  }
  return number;
}

std::optional<std::string> Request::FormField(std::string_view name) const {
  return FindField(ParseForm(body), name);
}

Response TextResponse(std::string text, int status) {
  return {
      .status = status, .headers = {{"Content-Type", "text/plain; charset=utf-8"}}, .body = std::move(text)};
}

Response JsonResponse(const Json& value, int status) {
  return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = ToText(value)};
}

Json ParseJson(std::string_view text) {
  // Throwing from the callback ends the parse at once, even though the parser's own exceptions are
  // off. Returning true keeps the value.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxJsonDepth) {
      throw HttpError(400, "The JSON is nested too deeply.");
    }
    return true;
  };
  Json value = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
  // The parser takes a NUL byte for the end of the text.
  if (value.is_discarded() || text.find('\0') != std::string_view::npos) {
    throw HttpError(400, "The text is not JSON.");
  }
  return value;
}

std::string ToText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Anything that is no full escape is copied as it stands, so "100%" stays "100%". Pluses are left
// alone, as paths need; `FormDecode` handles them.
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const std::optional<char> escaped = EscapeAtStartOf(text);
    decoded += escaped.value_or(text.front());
    text.remove_prefix(escaped ? 3 : 1);
  }
  return decoded;
}

Fields ParseForm(std::string_view text) {
  Fields fields;
  while (!text.empty()) {
    const std::string_view pair = text.substr(0, text.find('&'));
    const std::string_view name = pair.substr(0, pair.find('='));
    // In a pair without "=", such as "a", the name is the whole pair and the start would be 2 of
    // 1, which `substr` refuses by throwing; the minimum makes the value empty. Only the first "="
    // splits, so "a=b=c" has the value "b=c".
    const std::string_view value = pair.substr(std::min(name.size() + 1, pair.size()));
    fields.emplace_back(FormDecode(name), FormDecode(value));
    // Steps over the pair and its "&". The last pair has none, and removing more than is left
    // would be undefined.
    text.remove_prefix(std::min(pair.size() + 1, text.size()));
  }
  return fields;
}

}  // namespace services
