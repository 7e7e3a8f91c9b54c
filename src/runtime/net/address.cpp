#include "runtime/net/address.h"

#include <boost/algorithm/string/replace.hpp>
#include <curl/curl.h>

#include <memory>

namespace runtime {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text;
}

}  // namespace

std::optional<Address> Address::Parse(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  const std::string escaped = boost::replace_all_copy(url, " ", "%20");
  if (url.find('\0') != std::string::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, escaped.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  Address address{.text = PartOf(parsed.get(), CURLUPART_URL),
                  .scheme = PartOf(parsed.get(), CURLUPART_SCHEME),
                  .host = PartOf(parsed.get(), CURLUPART_HOST),
                  .port = PartOf(parsed.get(), CURLUPART_PORT),
                  .target = PartOf(parsed.get(), CURLUPART_PATH)};
  if (const std::string query = PartOf(parsed.get(), CURLUPART_QUERY); !query.empty()) {
    address.target += '?' + query;
  }
  if (address.host.starts_with('[')) {
    address.host = address.host.substr(1, address.host.size() - 2);
  }
  return address;
}

bool Address::IsLoopback() const { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }

}  // namespace runtime
