#include "storage/settings/prefs/encrypted_setting.h"

#include <fmt/format.h>

#include "runtime/core/log.h"
#include "runtime/core/unicode.h"
#include "runtime/crypto/digest.h"
#include "runtime/crypto/encoding.h"

namespace hfi::core::settings::playerPrefs {
namespace {

namespace crypto = runtime::crypto;
using crypto::Aes256Cbc;

constexpr int kIterations = 1000;
constexpr std::size_t kKeyBytes = EncryptedSetting::KEYSIZE / 8;
constexpr std::size_t kBlockBytes = EncryptedSetting::BLOCKSIZE / 8;
static_assert(kKeyBytes == Aes256Cbc::kKeySize && kBlockBytes == Aes256Cbc::kBlockSize);

/// The key, then the initialisation vector, drawn from one derivation.
Aes256Cbc deriveCipher(std::string_view key, std::string_view salt) {
  const std::string password = crypto::Digest(crypto::Hash::Sha256, key);
  const std::string material =
      crypto::Pbkdf2(crypto::Hash::Sha1, password, salt, kIterations, kKeyBytes + kBlockBytes);
  return {material.substr(0, kKeyBytes), material.substr(kKeyBytes)};
}

}  // namespace

EncryptedSetting::EncryptedSetting(const std::string& key, std::string defaultValue, std::string_view salt,
                                   NamespaceSetting namespaceSetting)
    : PrefSetting(key, std::move(defaultValue), namespaceSetting), cipher(deriveCipher(key, salt)) {}

std::string EncryptedSetting::Get() const {
  if (!cache.TempExists() || cache.Value().empty()) return cache.Value();

  const auto encrypted = crypto::FromBase64(cache.Value());
  // Under a key that did not write it, a value passes the padding check now and then, and decrypts to bytes
  // that are no text.
  if (const auto plain = encrypted ? cipher.Decrypt(*encrypted) : std::nullopt) {
    return runtime::unicode::Sanitize(*plain);
  }

  runtime::Log::Error(fmt::format("Stored value for {} is corrupted!\n{}", storageKey(),
                                  encrypted ? "It cannot be decrypted." : "It is not Base64."));
  cache.Delete();
  write();
  return cache.Value();
}

void EncryptedSetting::SetWithoutSave(const std::string& value) {
  // Straight to the cache: clearing a value that was never set stores the empty text too.
  cache.SetValue(value.empty() ? value : crypto::ToBase64(cipher.Encrypt(value)));
}

}  // namespace hfi::core::settings::playerPrefs
