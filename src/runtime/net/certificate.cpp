/*
 * Reads certificates from PEM text and reports on the one presented in a TLS handshake, through
 * OpenSSL. Both ways end in ToCertificate, which copies the encoding and names into plain strings.
 * Examine judges the chain and the host name separately, so a check can tell which of them failed.
 */
#include "runtime/net/certificate.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace runtime {
namespace {

using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;

std::string Capture(const std::function<void(BIO*)>& write) {
  const Buffer buffer(BIO_new(BIO_s_mem()), BIO_free);
  write(buffer.get());
  char* bytes = nullptr;
  const long length = BIO_get_mem_data(buffer.get(), &bytes);
  // The memory buffer still owns these bytes, so they are copied before it is freed.
  return {bytes, bytes + length};
}

std::string NameText(const X509_NAME* name) {
  return Capture([name](BIO* buffer) { X509_NAME_print_ex(buffer, name, 0, XN_FLAG_RFC2253); });
}

Certificate ToCertificate(const X509* certificate) {
  return {.der = Capture([certificate](BIO* buffer) { i2d_X509_bio(buffer, certificate); }),
          .subject = NameText(X509_get_subject_name(certificate)),
          .issuer = NameText(X509_get_issuer_name(certificate))};
}

bool Covers(X509* certificate, const std::string& host) {
  constexpr int kNotAnAddress = -2;
  const int addressMatch = X509_check_ip_asc(certificate, host.c_str(), 0);
  if (addressMatch != kNotAnAddress) return addressMatch == 1;
  return X509_check_host(certificate, host.c_str(), host.size(), 0, nullptr) == 1;
}

}  // namespace

std::optional<Certificate> Certificate::FromPem(std::string_view pem) {
  const Buffer buffer(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(
      buffer ? PEM_read_bio_X509(buffer.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
  if (!certificate) {
    // Entries left in the thread's error queue could be taken for the failure of a later TLS call.
    ERR_clear_error();
    return std::nullopt;
  }
  return ToCertificate(certificate.get());
}

CertificateReport CertificateReport::Examine(X509_STORE_CTX& handshake, const std::string& host) {
  // Borrowed from the handshake, so it must not be freed here.
  X509* presented = X509_STORE_CTX_get0_cert(&handshake);
  CertificateReport report{
      .certificate = ToCertificate(presented), .chainError = {}, .nameMismatch = !Covers(presented, host)};
  if (X509_verify_cert(&handshake) != 1) {
    const int code = X509_STORE_CTX_get_error(&handshake);
    report.chainError = ChainError{code, X509_verify_cert_error_string(code)};
  }
  return report;
}

}  // namespace runtime
