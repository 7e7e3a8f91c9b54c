/*
 * Carries one HTTP request from set-up to its final response on a libcurl easy handle. The
 * constructor configures the handle and adds it to the client's multi handle; libcurl then calls
 * back with header lines and body bytes, which are merely stored. Deliver later passes them to the
 * receivers, outside libcurl, where it is allowed to remove the handle. `ending` holds why the
 * transfer will stop and `done` says that it has, so a failure in set-up is reported by Deliver
 * like any other.
 */
#include "runtime/net/http_exchange.h"

#include <boost/algorithm/string/trim.hpp>
#include <openssl/ssl.h>

#include <utility>

#include "runtime/core/log.h"

namespace runtime {
namespace {

constexpr long kReceiveBufferBytes = 128 << 10;
constexpr const char* kAbortedText = "Request aborted";

HttpFailure FailureOf(CURLcode result) {
  switch (result) {
    case CURLE_OK:
      return HttpFailure::None;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpFailure::BadAddress;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_FILE_COULDNT_READ_FILE:
      return HttpFailure::CannotConnect;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      return HttpFailure::Certificate;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::TimedOut;
    case CURLE_TOO_MANY_REDIRECTS:
      return HttpFailure::TooManyRedirects;
    // Whatever is not listed, such as an empty reply or a failed receive, counts as broken.
    default:
      return HttpFailure::Broken;
  }
}

/// A receiver that throws has refused.
bool Accepts(const std::function<bool()>& receiver) {
  bool accepted = false;
  // An exception must not unwind through the C frames of libcurl or OpenSSL. When the receiver
  // throws, `accepted` is still false.
  RunLogged([&] { accepted = receiver(); });
  return accepted;
}

std::string Trimmed(std::string_view text) {
  // Header lines arrive with their line break; trimming turns the one that closes a block into an
  // empty string.
  return boost::trim_copy(std::string(text), std::locale::classic());
}

}  // namespace

HttpExchange::HttpExchange(HttpRequest wanted, const CurlLibrary* library, CURLM* owner)
    : request(std::move(wanted)), curl(library) {
  if (curl == nullptr) {
    ending = {HttpFailure::CannotConnect, CurlLibrary::LoadError()};
    return;
  }
  easy = {curl->easyInit(), curl->easyCleanup};
  headerLines = {nullptr, curl->slistFreeAll};
  const std::optional<Address> address = Address::Parse(request.url);
  // The method goes into the request line as it stands, so it must first pass as a header name.
  if (!address || !HttpHeaders::IsValid(request.method, "")) {
    ending = {HttpFailure::BadAddress, "Malformed URL"};
    return;
  }
  configure(*address);
  configureMessage();
  configureTls();
  if (curl->multiAddHandle(owner, easy.get()) != CURLM_OK) {
    ending = {HttpFailure::CannotConnect, "The request could not be started"};
    return;
  }
  // Set last, because detach takes a non-null `multi` to mean that the handle has to be removed.
  multi = owner;
}

// libcurl copies the string options, so `address` may go afterwards. It keeps `this` and the error
// buffer as bare pointers, so the exchange must not move.
void HttpExchange::configure(const Address& address) {
  set(CURLOPT_URL, address.text.c_str());
  set(CURLOPT_PROTOCOLS_STR, request.allowLocalFile ? "http,https,file" : "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, address.scheme == "https" ? "https" : "http,https");
  set(CURLOPT_FOLLOWLOCATION, long{request.redirectLimit > 0});
  set(CURLOPT_MAXREDIRS, long{request.redirectLimit});
  // An empty proxy overrides the proxy environment variables, which would otherwise apply to local
  // addresses too.
  if (address.IsLoopback()) {
    set(CURLOPT_PROXY, "");
  }

  set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.stallTimeout.count()));
  set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeout.count()));
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  // Otherwise an abort would wait for a name lookup that is still running.
  set(CURLOPT_QUICK_EXIT, 1L);

  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_ERRORBUFFER, errorText.data());
  set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  set(CURLOPT_HEADERFUNCTION, &onHeaderLine);
  set(CURLOPT_HEADERDATA, this);
  set(CURLOPT_WRITEFUNCTION, &onBody);
  set(CURLOPT_WRITEDATA, this);
}

void HttpExchange::configureMessage() {
  // Setting the post fields is what makes libcurl send a POST. Without this empty body the request
  // would go out as a GET.
  if (request.method == "POST" && !request.body) {
    request.body.emplace();
  }
  // The size is given because the body may contain NUL bytes. libcurl does not copy the data, so
  // `request.body` must stay unchanged while the handle is in use.
  if (request.body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    set(CURLOPT_POSTFIELDS, request.body->data());
    if (!request.headers.Find("Content-Type")) {
      request.headers.Set("Content-Type", "application/octet-stream");
    }
  }
  // NOBODY keeps libcurl from waiting for a body that a HEAD response does not have. Other
  // methods, such as PUT, just replace the word in the request line.
  if (request.method == "HEAD") {
    set(CURLOPT_NOBODY, 1L);
  } else if (request.method != "POST") {
    set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  // To the library, "Name:" removes a header and "Name;" sends it empty.
  headerLines.reset(curl->slistAppend(nullptr, "Expect:"));
  // The leading "Expect:" stops libcurl from asking for a 100 response and waiting before it sends
  // a body. It also makes the list non-empty, so later appends keep the same head and their result
  // can be ignored.
  for (const auto& [name, value] : request.headers) {
    curl->slistAppend(headerLines.get(), (value.empty() ? name + ";" : name + ": " + value).c_str());
  }
  set(CURLOPT_HTTPHEADER, headerLines.get());
}

void HttpExchange::configureTls() {
  // The file replaces the default roots; clearing CAPATH keeps the default directory from adding
  // its own.
  if (const auto& trustFile = Network::TrustFile()) {
    set(CURLOPT_CAINFO, trustFile->c_str());
    set(CURLOPT_CAPATH, nullptr);
  }
  if (!request.checkCertificate) {
    request.checkCertificate = Network::AddedCertificateChecks();
  }
  // Without a check, libcurl's own validation stays in force. With one, resuming a session is
  // ruled out because it would skip the certificate callback, and the connection is neither taken
  // from the pool nor left there.
  if (!request.checkCertificate) return;

  // The check covers the host name too, and its verdict must hold for this request alone.
  set(CURLOPT_SSL_CTX_FUNCTION, &onTlsSetUp);
  set(CURLOPT_SSL_CTX_DATA, this);
  set(CURLOPT_SSL_VERIFYHOST, 0L);
  set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
  set(CURLOPT_FRESH_CONNECT, 1L);
  set(CURLOPT_FORBID_REUSE, 1L);
}

CURLcode HttpExchange::onTlsSetUp(CURL*, void* tls, void* exchange) {
  // This replaces OpenSSL's whole verification step, so the standard validation runs just where
  // CertificateReport::Examine starts it.
  SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(tls), &onCertificate, exchange);
  return CURLE_OK;
}

int HttpExchange::onCertificate(X509_STORE_CTX* handshake, void* exchange) {
  const auto& self = *static_cast<HttpExchange*>(exchange);
  const bool accepted = Accepts([&] {
    const char* url = nullptr;
    // After a redirect the server may differ from the one in `request.url`, so the host comes from
    // the address now in use. If that cannot be parsed, value() throws and the certificate is
    // refused.
    self.curl->GetInfo(self.easy.get(), CURLINFO_EFFECTIVE_URL, &url);
    const std::string host = Address::Parse(url).value().host;
    return self.request.checkCertificate(CertificateReport::Examine(*handshake, host));
  });
  // Examine may have left a chain error in the handshake. It must be cleared on acceptance, or the
  // stored verify result would still say that the certificate failed.
  X509_STORE_CTX_set_error(handshake, accepted ? X509_V_OK : X509_V_ERR_CERT_REJECTED);
  return accepted ? 1 : 0;
}

std::size_t HttpExchange::onHeaderLine(char* bytes, std::size_t, std::size_t count, void* exchange) {
  static_cast<HttpExchange*>(exchange)->readHeaderLine(Trimmed({bytes, count}));
  return count;
}

std::size_t HttpExchange::onBody(char* bytes, std::size_t, std::size_t count, void* exchange) {
  // Receivers cannot run here, inside libcurl, because they may abort the transfer. Returning any
  // count but the one given would make libcurl fail it.
  static_cast<HttpExchange*>(exchange)->undelivered.append(bytes, count);
  return count;
}

void HttpExchange::readHeaderLine(std::string_view line) {
  // Lines after the final header block are trailers and are left out.
  if (headersComplete) return;

  if (line.starts_with("HTTP/")) {
    long status = 0;
    curl->GetInfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // A new status line starts the response afresh, dropping the headers of an interim answer or a
    // followed redirect.
    response = {.status = static_cast<int>(status), .statusLine = std::string(line)};
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    const std::string_view name = line.substr(0, colon);
    const std::string value = Trimmed(line.substr(colon + 1));
    if (!HttpHeaders::IsValid(name, value)) return;
    const std::optional<std::string> earlier = response.headers.Find(name);
    response.headers.Set(name, earlier ? *earlier + "," + value : value);
  } else if (line.empty()) {
    // A 103 followed by a 200 completes at the second empty line. A 302 with a Location is passed
    // over while redirects are followed, but is the response itself when the limit is 0.
    const bool isInterim = response.status / 100 == 1;
    const bool isFollowed =
        request.redirectLimit > 0 && response.status / 100 == 3 && response.headers.Find("Location");
    headersComplete = !isInterim && !isFollowed;
  }
}

void HttpExchange::Ended(CURLcode result) {
  // The error buffer has the particulars when libcurl filled it; otherwise the general text for
  // the code serves.
  ending = {FailureOf(result), errorText.front() != '\0' ? errorText.data() : curl->easyStrerror(result)};
  // A success without a closing empty line and without a body would otherwise skip `onHeaders`.
  headersComplete = headersComplete || result == CURLE_OK;
  // The network has answered; what is left is to hand that over in a frame.
  traffic.reset();
}

void HttpExchange::Deliver() {
  if (done) return;
  // Headers go first, and a refusal there keeps the body from `onData`.
  const bool accepted = deliverHeaders() && deliverBody();
  // A receiver may have aborted the transfer.
  if (done || (accepted && !ending)) return;

  // A refusal outranks the result that libcurl gave. Abort calls finish directly, which is why
  // `onDone` stays silent then.
  finish(accepted ? *ending : Ending{HttpFailure::Aborted, kAbortedText});
  if (request.onDone) {
    RunLogged([this] { request.onDone(response); });
  }
}

bool HttpExchange::deliverHeaders() {
  // Body bytes also count as a sign that the headers are over. An exchange that failed in set-up
  // has neither, and returns before it touches `curl`, which may be null.
  if (headersDelivered || (!headersComplete && undelivered.empty())) return true;
  headersDelivered = true;
  // A local file has no status line.
  if (response.statusLine.empty()) {
    response.status = 200;
  }
  // libcurl reports -1 for an unknown length, and `contentLength` then stays empty.
  curl_off_t length = -1;
  curl->GetInfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length >= 0) {
    response.contentLength = length;
  }
  return !request.onHeaders || Accepts([this] { return request.onHeaders(response); });
}

bool HttpExchange::deliverBody() {
  // `onHeaders` may just have aborted the transfer.
  if (done || undelivered.empty()) return true;
  // Taken out before the receiver runs, so that no byte is handed over twice.
  const std::string chunk = std::exchange(undelivered, {});
  downloadedBytes += std::ssize(chunk);
  if (request.onData) {
    return Accepts([&] { return request.onData(chunk); });
  }
  // The announced length counts as well: with the default bound of 67108864 bytes, a response
  // announcing 100000000 is refused at its first piece.
  if (std::cmp_greater(std::max(downloadedBytes, response.contentLength.value_or(0)), request.maxBodyBytes)) {
    // The result is still true, so Deliver finishes with this ending and not as aborted.
    ending = {HttpFailure::TooLarge, "The response is too large"};
  } else {
    response.body += chunk;
  }
  return true;
}

void HttpExchange::Abort() {
  if (done) return;
  finish({HttpFailure::Aborted, kAbortedText});
}

void HttpExchange::finish(const Ending& how) {
  // Removing the handle first ensures that no callback changes the response once it is final.
  detach();
  done = true;
  traffic.reset();
  response.failure = how.failure;
  // A network failure outranks the status: a 404 cut short reports the failure's text, not its
  // status line.
  if (response.IsNetworkError()) {
    response.error = how.text;
  } else if (response.IsHttpError()) {
    response.error = response.statusLine;
  }
}

void HttpExchange::detach() {
  if (multi == nullptr) return;
  // `multi` is cleared as it is read, so the handle is removed once, however often this is called.
  curl->multiRemoveHandle(std::exchange(multi, nullptr), easy.get());
}

float HttpExchange::UploadProgress() const {
  // Once the answer has been delivered, the upload counts as complete.
  if (headersDelivered) return 1;
  // An empty body would divide by zero below, and the handle is null when the library did not
  // load.
  if (!easy || !request.body || request.body->empty()) return 0;
  curl_off_t sent = 0;
  curl->GetInfo(easy.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
  // 256 of 1024 bytes gives 0.25; a count above the body's size is held at 1.
  return std::min(1.0F, static_cast<float>(sent) / static_cast<float>(request.body->size()));
}

}  // namespace runtime
