#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/net/certificate.h"

/// What HTTP and WebSocket connections have in common. Main thread only.
namespace runtime::Network {

/// Begins loading the web client library on a worker, so that the first request or address finds it ready
/// rather than loading it then. For the app, as it starts.
void Preload();

/// Trusts only the authorities in this PEM file, in place of the system's, for later connections.
void SetTrustFile(std::string path);
const std::optional<std::string>& TrustFile();

/// For HTTP requests that bring no check of their own. It can refuse a server, but never accept one that
/// standard validation or an earlier check refuses.
void AddCertificateCheck(CertificateCheck check);
/// All that were added, as one; empty when there are none.
const CertificateCheck& AddedCertificateChecks();

/// Whether an answer may be on its way: a request or handshake is under way, or a socket has only just
/// been used. A stepped clock keeps to real time meanwhile, or the app's time-outs would overtake it.
bool IsTrafficInFlight();

/// For the adapters: traffic is in flight for as long as the result is kept.
using TrafficToken = std::shared_ptr<const void>;
[[nodiscard]] TrafficToken BeginTraffic();
/// For the adapters: a message was sent or received, and another may follow from it.
void NoteMessage();

}  // namespace runtime::Network
