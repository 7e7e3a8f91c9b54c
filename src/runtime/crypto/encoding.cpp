/*
 * Turns raw bytes into hex through Boost, and into base64 and back by letting OpenSSL write into a
 * string sized beforehand.
 */
#include "runtime/crypto/encoding.h"

#include <boost/algorithm/hex.hpp>
#include <openssl/evp.h>

#include <algorithm>

#include "runtime/crypto/library.h"

namespace runtime::crypto {

using namespace library;

std::string ToHex(std::string_view bytes) { return boost::algorithm::hex_lower(std::string(bytes)); }

std::string ToBase64(std::string_view bytes) {
  // Four characters for each started group of three bytes, plus one for the NUL that OpenSSL
  // appends: 4 bytes need 9, cut to 8 below.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Output(text), Input(bytes), Length(bytes))));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL lets padding stand anywhere and decodes it as zero bytes.
  const std::size_t digits = std::min(compact.find('='), compact.size());
  const std::size_t padding = compact.size() - digits;
  if (compact.size() % 4 != 0 || padding > 2 || compact.find_first_not_of('=', digits) != std::string::npos) {
    return std::nullopt;
  }
  std::string bytes(compact.size() / 4 * 3, '\0');
  // A stray character makes this return -1, which equals no size.
  if (EVP_DecodeBlock(Output(bytes), Input(compact), Length(compact)) != static_cast<int>(bytes.size())) {
    return std::nullopt;
  }
  // "TQ==" fills 3 bytes, and its padding of 2 leaves 1.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace runtime::crypto
