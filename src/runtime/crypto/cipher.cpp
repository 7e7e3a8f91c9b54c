/*
 * Encrypts and decrypts whole byte strings with OpenSSL and draws random bytes from it. Both
 * directions share one routine, which makes a fresh cipher context for each call, so calls leave
 * no state behind for one another.
 */
#include "runtime/crypto/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <utility>

#include "runtime/core/exceptions.h"
#include "runtime/crypto/library.h"

namespace runtime::crypto {

using namespace library;

Aes256Cbc::Aes256Cbc(std::string key, std::string initialisationVector)
    : key(std::move(key)), initialisationVector(std::move(initialisationVector)) {
  // `this->` matters: the parameters have the same names as the members and have already been
  // moved from.
  if (this->key.size() != kKeySize || this->initialisationVector.size() != kBlockSize) {
    throw ArgumentException("AES-256 needs a key of 32 bytes and an initialisation vector of 16.");
  }
}

std::string Aes256Cbc::Encrypt(std::string_view plain) const {
  // A failure here has no result to report, so `value()` throws std::bad_optional_access.
  return run(Direction::Encrypt, plain).value();
}

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view encrypted) const {
  return run(Direction::Decrypt, encrypted);
}

std::optional<std::string> Aes256Cbc::run(Direction direction, std::string_view bytes) const {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Input(key),
                                       Input(initialisationVector), static_cast<int>(direction)) == 1,
          "AES");

  // Padding adds 1 to 16 bytes, so 5 bytes encrypt to 16 and 16 bytes to 32. The extra block
  // leaves room for that.
  std::string result(bytes.size() + kBlockSize, '\0');
  int bodyLength = 0;
  int tailLength = 0;
  // The final step writes behind the body. When decrypting, it is also where an incomplete block
  // or wrong padding shows up.
  if (EVP_CipherUpdate(context.get(), Output(result), &bodyLength, Input(bytes), Length(bytes)) != 1 ||
      EVP_CipherFinal_ex(context.get(), Output(result) + bodyLength, &tailLength) != 1) {
    // A queued error would be blamed on this thread's next TLS call.
    ERR_clear_error();
    return std::nullopt;
  }
  // Cuts the buffer to what was written; decrypting drops the padding as well.
  result.resize(static_cast<std::size_t>(bodyLength + tailLength));
  return result;
}

std::string RandomBytes(int count) {
  std::string bytes(static_cast<std::size_t>(count), '\0');
  Require(RAND_bytes(Output(bytes), count) == 1, "random bytes");
  return bytes;
}

}  // namespace runtime::crypto
