/*
 * Judges a server's certificate, either against a pinned list or by the result of standard
 * validation, and picks a client certificate to present. An empty list is what selects standard
 * validation, so the constructor that takes a list refuses an empty one.
 */
#include "content/web/certificate_validator.h"

#include <algorithm>
#include <functional>

#include "runtime/core/exceptions.h"
#include "runtime/core/format.h"
#include "runtime/core/log.h"

namespace hfi::core::networking {

CertificateValidator::CertificateValidator(std::vector<runtime::Certificate> pinnedRemoteCertificates)
    : pinnedRemoteCertificates(std::move(pinnedRemoteCertificates)) {
  // The parameter hides the member and has already been moved from, so the check needs `this->` to
  // reach the stored list.
  if (this->pinnedRemoteCertificates.empty()) {
    throw runtime::InvalidOperationException("Remote collection is empty, did you mean to pass null?");
  }
}

bool CertificateValidator::ValidateRemoteCertificate(const runtime::CertificateReport& report) const {
  if (!pinnedRemoteCertificates.empty()) {
    return std::ranges::count(pinnedRemoteCertificates, report.certificate) > 0;
  }
  if (report.chainError) {
    runtime::Log::Error(runtime::Format("Failing certificate validation due to {0} ({1})",
                                        report.chainError->code, report.chainError->text));
  }
  return report.IsValid();
}

runtime::CertificateCheck CertificateValidator::AsCheck() const {
  return std::bind_front(&CertificateValidator::ValidateRemoteCertificate, *this);
}

std::optional<runtime::Certificate> CertificateValidator::SelectLocalCertificate(
    std::span<const runtime::Certificate> localCertificates, std::span<const std::string> acceptableIssuers) {
  if (localCertificates.empty()) return std::nullopt;
  // The order of the certificates decides, not that of the issuers: with certificates from A and
  // B, in that order, and acceptable issuers B and A, the one from A is chosen.
  const auto acceptable =
      std::ranges::find_first_of(localCertificates, acceptableIssuers, {}, &runtime::Certificate::issuer);
  return acceptable != localCertificates.end() ? *acceptable : localCertificates.front();
}

}  // namespace hfi::core::networking
