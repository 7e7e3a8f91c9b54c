/*
 * Splits a URL with libcurl's own parser, so that its parts agree with what a transfer will use.
 * Parse loads the text into a parser handle and copies each part out before the handle is freed.
 */
#include "runtime/net/address.h"

#include <boost/algorithm/string/replace.hpp>

#include <memory>

#include "runtime/net/curl_library.h"

namespace runtime {
namespace {

std::string PartOf(const CurlLibrary& curl, CURLU* url, CURLUPart part) {
  char* text = nullptr;
  // A part that the URL lacks, such as a port, is an error here and becomes an empty string.
  if (curl.urlGet(url, part, &text, 0) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl.free);
  return text;
}

}  // namespace

std::optional<Address> Address::Parse(const std::string& url) {
  const CurlLibrary& curl = CurlLibrary::Get();
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl.url(), curl.urlCleanup);
  const std::string escaped = boost::replace_all_copy(url, " ", "%20");
  // A NUL would end the C string early and hide what follows it from the parser.
  if (url.find('\0') != std::string::npos ||
      curl.urlSet(parsed.get(), CURLUPART_URL, escaped.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  Address address{.text = PartOf(curl, parsed.get(), CURLUPART_URL),
                  .scheme = PartOf(curl, parsed.get(), CURLUPART_SCHEME),
                  .host = PartOf(curl, parsed.get(), CURLUPART_HOST),
                  .port = PartOf(curl, parsed.get(), CURLUPART_PORT),
                  .target = PartOf(curl, parsed.get(), CURLUPART_PATH)};
  if (const std::string query = PartOf(curl, parsed.get(), CURLUPART_QUERY); !query.empty()) {
    address.target += '?' + query;
  }
  // "[::1]" becomes "::1", the form that IsLoopback compares.
  if (address.host.starts_with('[')) {
    address.host = address.host.substr(1, address.host.size() - 2);
  }
  return address;
}

bool Address::IsLoopback() const { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }

}  // namespace runtime
