/*
 * Guards calls into OpenSSL by turning a failed result or an oversized input into an exception.
 */
#include "runtime/crypto/library.h"

#include <limits>

#include "runtime/core/exceptions.h"

namespace runtime::crypto::library {

void Require(bool succeeded, std::string_view what) {
  if (!succeeded) {
    throw InvalidOperationException("The cryptography library could not provide " + std::string(what) + ".");
  }
}

int Length(std::string_view bytes) {
  // Half the int range, so that base64's four characters for three bytes still fit an int.
  if (bytes.size() > std::numeric_limits<int>::max() / 2) {
    throw ArgumentException("The data is too large to process at once.");
  }
  return static_cast<int>(bytes.size());
}

}  // namespace runtime::crypto::library
