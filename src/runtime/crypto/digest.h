#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

/// Everything here takes and gives raw bytes in strings; `encoding.h` turns them into text.
namespace runtime::crypto {

enum class Hash { Md5, Sha1, Sha256 };

/// A digest of data that arrives in pieces.
class Hasher {
 public:
  explicit Hasher(Hash hash);

  void Add(std::string_view bytes);
  /// Returns the digest and starts afresh.
  std::string Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
};

std::string Digest(Hash hash, std::string_view bytes);
std::string Hmac(Hash hash, std::string_view key, std::string_view message);
/// `length` bytes of key material by PBKDF2 over the HMAC of `hash`.
std::string Pbkdf2(Hash hash, std::string_view password, std::string_view salt, int iterations, int length);

}  // namespace runtime::crypto
