#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/net/certificate.h"

namespace hfi::core::networking {

/// Decides which servers to trust: by default those that pass standard validation.
class CertificateValidator {
 public:
  CertificateValidator() = default;
  /// Trusts exactly these, whoever signed them. Throws InvalidOperationException for none.
  explicit CertificateValidator(std::vector<runtime::Certificate> pinnedRemoteCertificates);

  bool ValidateRemoteCertificate(const runtime::CertificateReport& report) const;
  /// A copy of this validator, in the form that a request takes.
  runtime::CertificateCheck AsCheck() const;

  /// The client certificate to present: the first from an acceptable issuer, or else the first.
  static std::optional<runtime::Certificate> SelectLocalCertificate(
      std::span<const runtime::Certificate> localCertificates,
      std::span<const std::string> acceptableIssuers);

 private:
  std::vector<runtime::Certificate> pinnedRemoteCertificates;
};

}  // namespace hfi::core::networking
