/*
 * Holds the network settings and traffic record shared by the connections in one lazily made
 * state. A request counts as traffic while its token lives, a message for a short time after it is
 * noted.
 */
#include "runtime/net/network.h"

#include <chrono>

#include "runtime/core/statics.h"
#include "runtime/net/curl_library.h"

namespace runtime::Network {
namespace {

using RealClock = std::chrono::steady_clock;

// A message noted at 10.0 s counts as traffic until 10.5 s.
constexpr auto kAnswerAllowance = std::chrono::milliseconds(500);

struct State {
  std::optional<std::string> trustFile;
  CertificateCheck certificateChecks;
  TrafficToken traffic = std::make_shared<char>();
  RealClock::time_point quietAfter;
};

}  // namespace

void Preload() { CurlLibrary::Preload(); }

void SetTrustFile(std::string path) { Static<State>().trustFile = std::move(path); }

const std::optional<std::string>& TrustFile() { return Static<State>().trustFile; }

void AddCertificateCheck(CertificateCheck check) {
  CertificateCheck& checks = Static<State>().certificateChecks;
  checks = [earlier = checks, check = std::move(check)](const CertificateReport& report) {
    // The earlier chain, or standard validation for the first check, runs first; `check` then runs
    // even after a refusal, and both must accept.
    const bool acceptedSoFar = earlier ? earlier(report) : report.IsValid();
    return check(report) && acceptedSoFar;
  };
}

const CertificateCheck& AddedCertificateChecks() { return Static<State>().certificateChecks; }

bool IsTrafficInFlight() {
  const State* state = StaticIfMade<State>();
  // The state holds one reference itself, so a count above one means that a token is out.
  return state != nullptr && (state->traffic.use_count() > 1 || RealClock::now() < state->quietAfter);
}

TrafficToken BeginTraffic() { return Static<State>().traffic; }

void NoteMessage() { Static<State>().quietAfter = RealClock::now() + kAnswerAllowance; }

}  // namespace runtime::Network
