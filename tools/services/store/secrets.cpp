#include "services/store/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace services {
namespace {

using Bytes = std::vector<unsigned char>;

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

int LengthOf(std::string_view text) { return static_cast<int>(text.size()); }

std::string ToHex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("OpenSSL failed.");
}

}  // namespace

std::string RandomSecret(int bytes) {
  Bytes secret(static_cast<std::size_t>(bytes));
  Require(RAND_bytes(secret.data(), bytes) == 1);
  return ToHex(secret);
}

std::string Sign(std::string_view key, std::string_view message) {
  Bytes signature(SHA256_DIGEST_LENGTH);
  Require(HMAC(EVP_sha256(), key.data(), LengthOf(key), BytesOf(message), message.size(), signature.data(),
               nullptr) != nullptr);
  return ToHex(signature);
}

std::string HashPassword(std::string_view password, std::string_view salt, int rounds) {
  Bytes hash(SHA256_DIGEST_LENGTH);
  Require(PKCS5_PBKDF2_HMAC(password.data(), LengthOf(password), BytesOf(salt), LengthOf(salt), rounds,
                            EVP_sha256(), SHA256_DIGEST_LENGTH, hash.data()) == 1);
  return ToHex(hash);
}

bool SecretsMatch(std::string_view left, std::string_view right) {
  return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace services
