#pragma once

#include <string>
#include <string_view>

/// What the adapters in this folder share for calling OpenSSL.
namespace runtime::crypto::library {

/// Throws when a call that only fails on a broken installation has failed.
void Require(bool succeeded, std::string_view what);

inline const unsigned char* Input(std::string_view bytes) {
  // OpenSSL reads a null pointer as "unchanged", not as "empty".
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* Output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

/// The size as OpenSSL takes it; throws when it does not fit.
int Length(std::string_view bytes);

}  // namespace runtime::crypto::library
