#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace runtime::crypto {

/// AES-256 in CBC mode with PKCS#7 padding. It hides data, but does not prove it unchanged.
class Aes256Cbc {
 public:
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kBlockSize = 16;

  /// Throws unless the key has `kKeySize` bytes and the initialisation vector `kBlockSize`.
  Aes256Cbc(std::string key, std::string initialisationVector);

  std::string Encrypt(std::string_view plain) const;
  /// None when the length or the padding is wrong.
  std::optional<std::string> Decrypt(std::string_view encrypted) const;

 private:
  enum class Direction { Decrypt = 0, Encrypt = 1 };

  std::optional<std::string> run(Direction direction, std::string_view bytes) const;

  std::string key;
  std::string initialisationVector;
};

/// Unpredictable bytes for keys and salts; never affected by the game's random seed.
std::string RandomBytes(int count);

}  // namespace runtime::crypto
