/*
 * Computes digests, keyed codes and derived keys through OpenSSL, with one function choosing the
 * algorithm for all of them. A Hasher takes its input in pieces, while Digest wraps the same steps
 * for input that is at hand in full.
 */
#include "runtime/crypto/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "runtime/crypto/library.h"

namespace runtime::crypto {
namespace {

using namespace library;

const EVP_MD* Algorithm(Hash hash) {
  switch (hash) {
    case Hash::Md5:
      return EVP_md5();
    case Hash::Sha1:
      return EVP_sha1();
    case Hash::Sha256:
      return EVP_sha256();
  }
  // Reached just for a value outside the enumeration.
  return nullptr;
}

}  // namespace

Hasher::Hasher(Hash hash) : context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  Require(context && EVP_DigestInit_ex(context.get(), Algorithm(hash), nullptr) == 1, "a digest");
}

void Hasher::Add(std::string_view bytes) {
  Require(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) == 1, "a digest");
}

std::string Hasher::Finish() {
  std::string digest(static_cast<std::size_t>(EVP_MD_CTX_get_size(context.get())), '\0');
  Require(EVP_DigestFinal_ex(context.get(), Output(digest), nullptr) == 1, "a digest");
  // A finished context takes no more input until it is initialised again. Passing null keeps the
  // algorithm, so the same Hasher can go on to another message.
  Require(EVP_DigestInit_ex(context.get(), nullptr, nullptr) == 1, "a digest");
  return digest;
}

std::string Digest(Hash hash, std::string_view bytes) {
  Hasher hasher(hash);
  hasher.Add(bytes);
  return hasher.Finish();
}

std::string Hmac(Hash hash, std::string_view key, std::string_view message) {
  // Sized beforehand, because OpenSSL writes the full code into the buffer: 16 bytes for MD5, 20
  // for SHA-1, 32 for SHA-256.
  std::string code(static_cast<std::size_t>(EVP_MD_get_size(Algorithm(hash))), '\0');
  const unsigned char* written =
      HMAC(Algorithm(hash), Input(key), Length(key), Input(message), message.size(), Output(code), nullptr);
  Require(written != nullptr, "an HMAC");
  return code;
}

std::string Pbkdf2(Hash hash, std::string_view password, std::string_view salt, int iterations, int length) {
  std::string key(static_cast<std::size_t>(length), '\0');
  // The length need not match the digest: 48 bytes with SHA-256 come from two blocks of 32, the
  // second cut short. Each block costs the full number of iterations.
  const int result = PKCS5_PBKDF2_HMAC(password.data(), Length(password), Input(salt), Length(salt),
                                       iterations, Algorithm(hash), length, Output(key));
  Require(result == 1, "a derived key");
  return key;
}

}  // namespace runtime::crypto
