#pragma once

#include "runtime/net/certificate.h"

namespace hfi::core::platform::security::CertificateValidation {

/// From now on, web requests without a check of their own log why they refuse a server.
void Init();

/// Accepts exactly what standard validation accepts, and logs the chain's first fault.
bool RemoteCertificateValidationCallback(const runtime::CertificateReport& report);

}  // namespace hfi::core::platform::security::CertificateValidation
