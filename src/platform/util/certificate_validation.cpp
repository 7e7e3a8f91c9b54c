/*
 * Registers a callback with the network layer that logs a fault in a server's certificate chain
 * and returns the report's own verdict.
 */
#include "platform/util/certificate_validation.h"

#include "foundation/logging/debug.h"
#include "runtime/net/network.h"

namespace hfi::core::platform::security::CertificateValidation {

void Init() { runtime::Network::AddCertificateCheck(RemoteCertificateValidationCallback); }

bool RemoteCertificateValidationCallback(const runtime::CertificateReport& report) {
  // Only the logging depends on this branch.
  if (const auto& fault = report.chainError) {
    Logging::Debug::LogErrorFormat("Failing certificate validation due to {0}\n\n{1}", fault->code,
                                   fault->text);
  }
  return report.IsValid();
}

}  // namespace hfi::core::platform::security::CertificateValidation
