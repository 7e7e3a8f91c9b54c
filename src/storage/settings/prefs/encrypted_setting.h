#pragma once

#include <string>

#include "runtime/crypto/cipher.h"
#include "storage/settings/prefs/pref_setting.h"

namespace hfi::core::settings::playerPrefs {

/// A text preference that is stored as Base64 of its AES-256 cipher text. The cipher follows from the key and
/// the salt alone, so equal texts are stored alike; the empty text is stored as it is. A stored value that
/// does not decrypt is logged and removed.
class EncryptedSetting : public PrefSetting<std::string> {
 public:
  /// In bits.
  static constexpr int KEYSIZE = 256;
  static constexpr int BLOCKSIZE = 128;

  EncryptedSetting(const std::string& key, std::string defaultValue, std::string_view salt,
                   NamespaceSetting namespaceSetting);

  std::string Get() const override;
  void SetWithoutSave(const std::string& value) override;

 private:
  runtime::crypto::Aes256Cbc cipher;
};

}  // namespace hfi::core::settings::playerPrefs
