#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct x509_store_ctx_st;

namespace runtime {

/// An X.509 certificate; two are equal when their encodings are.
struct Certificate {
  /// None when the text holds no certificate.
  static std::optional<Certificate> FromPem(std::string_view pem);

  bool operator==(const Certificate& other) const { return der == other.der; }

  std::string der;
  /// Distinguished names, such as "CN=Example,O=Publisher".
  std::string subject;
  std::string issuer;
};

/// The certificate that a server presented, and what standard validation made of it.
struct CertificateReport {
  struct ChainError {
    int code;
    std::string text;
  };

  /// Runs standard validation inside a TLS handshake.
  static CertificateReport Examine(x509_store_ctx_st& handshake, const std::string& host);

  bool IsValid() const { return !chainError && !nameMismatch; }

  Certificate certificate;
  /// The first fault of the chain: untrusted, expired and the like.
  std::optional<ChainError> chainError;
  bool nameMismatch = false;
};

/// Has the last word on whether a server is accepted.
using CertificateCheck = std::function<bool(const CertificateReport&)>;

}  // namespace runtime
