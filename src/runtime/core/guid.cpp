/*
 * Converts GUIDs to and from text, and draws and hashes them, by way of Boost's uuid type. Parsing
 * first reduces the accepted spellings to bare digits, with or without dashes, and leaves the
 * check of those characters to Boost. A spelling that fails early becomes a text of the wrong
 * length, which TryParse refuses, and Parse turns that refusal into an exception.
 */
#include "runtime/core/guid.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <stdexcept>

#include "runtime/core/exceptions.h"
#include "runtime/core/unicode.h"

namespace runtime {
namespace {

Guid FromUuid(const boost::uuids::uuid& uuid) {
  Guid::Bytes bytes{};
  std::ranges::copy(uuid, bytes.begin());
  return Guid(bytes);
}

boost::uuids::uuid ToUuid(const Guid& guid) {
  boost::uuids::uuid uuid{};
  std::ranges::copy(guid.ToBytes(), uuid.begin());
  return uuid;
}

/// Turns the field form into its 32 digits; anything else into the empty text.
std::string DigitsOfFields(std::string_view original) {
  struct Field {
    std::string_view lead;
    std::size_t width;
  };
  static constexpr Field kByte{",0x", 2};
  // The widths add up to 32 digits. Each field is padded on its own: "{0x1,0x2,0x3,{0x4," yields
  // 00000001, 0002, 0003 and 04.
  static constexpr std::array<Field, 11> kFields{
      {{"{0x", 8}, {",0x", 4}, {",0x", 4}, {",{0x", 2}, kByte, kByte, kByte, kByte, kByte, kByte, kByte}};

  std::string compact = unicode::ToLower(original);
  std::erase(compact, ' ');
  std::string_view text = compact;
  std::string digits;
  for (const auto& [lead, width] : kFields) {
    if (!text.starts_with(lead)) return {};
    text.remove_prefix(lead.size());
    // When digits run to the end of the text this is npos, which exceeds every width and so fails
    // below as well.
    const std::size_t length = text.find_first_not_of("0123456789abcdef");
    if (length == 0 || length > width) return {};
    digits.append(width - length, '0').append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return text == "}}" ? digits : "";
}

std::string BareDigits(std::string_view text) {
  // This must come before the test for a single pair of braces, which the field form would pass
  // too.
  if (text.ends_with("}}")) return DigitsOfFields(text);
  const bool enclosed =
      (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'));
  return std::string(enclosed ? text.substr(1, text.size() - 2) : text);
}

}  // namespace

Guid Guid::NewGuid() { return FromUuid(boost::uuids::random_generator()()); }

std::optional<Guid> Guid::TryParse(std::string_view text) {
  const std::string digits = BareDigits(unicode::Trim(text));
  // Boost's generator accepts an opening brace itself, so one that is left after the outer pair
  // was removed has to be refused here.
  if ((digits.size() != 32 && digits.size() != 36) || digits.starts_with('{')) return std::nullopt;
  try {
    return FromUuid(boost::uuids::string_generator()(digits));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

Guid Guid::Parse(std::string_view text) {
  const auto guid = TryParse(text);
  if (!guid) throw FormatException("Not a GUID: \"" + std::string(text) + "\"");
  return *guid;
}

std::string Guid::ToString() const { return boost::uuids::to_string(ToUuid(*this)); }

std::size_t Guid::Hash() const { return boost::uuids::hash_value(ToUuid(*this)); }

}  // namespace runtime
