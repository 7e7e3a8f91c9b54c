/*
 * Reads the status code out of a transfer's status line and builds query URLs. TryGetStatusCode
 * answers nothing for a line it cannot use. GetStatusCode turns that answer into an exception
 * worded by WhyNoStatusCode.
 */
#include "engine/files/www_util.h"

#include "runtime/core/exceptions.h"
#include "runtime/core/format.h"
#include "runtime/net/http.h"
#include "runtime/net/url.h"

namespace hfi::core::util::WWWUtil {
namespace {

std::string WhyNoStatusCode(const runtime::HttpTransfer& request) {
  // The tests follow the stages of a transfer, so the message names the earliest one that fell
  // short.
  if (!request.IsDone()) return "EngineWebRequest not done";
  if (request.DownloadedBytes() == 0) return "EngineWebRequest could not connect.";
  std::string names;
  for (const auto& [name, value] : request.Response().headers) {
    names += names.empty() ? name : ", " + name;
  }
  if (names.empty()) return "EngineWebRequest.responseHeaders is null";
  return "Unable to find status code in EngineWebRequest headers " + names;
}

}  // namespace

std::optional<int> ParseStatusCode(std::string_view status) {
  const std::size_t space = status.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  std::string_view digits = status.substr(space + 1);
  // With no reason phrase, find gives npos and substr keeps the rest, so "HTTP/1.1 404" and
  // "HTTP/1.1 404 Not Found" both leave "404".
  digits = digits.substr(0, digits.find(' '));
  return runtime::ParseWhole<int>(digits);
}

std::optional<int> TryGetStatusCode(const runtime::HttpTransfer& request) {
  return ParseStatusCode(request.Response().statusLine);
}

int GetStatusCode(const runtime::HttpTransfer& request) {
  const auto code = TryGetStatusCode(request);
  if (!code) throw runtime::InvalidOperationException(WhyNoStatusCode(request));
  return *code;
}

std::string BuildGetQueryURL(std::string baseURL,
                             const std::vector<std::pair<std::string, std::string>>& getQueryParams) {
  std::string url = std::move(baseURL);
  char separator = '?';
  for (const auto& [key, value] : getQueryParams) {
    if (runtime::EscapeUrl(key) != key) {
      throw runtime::ArgumentException("URL Query param is not escaped correctly: " + key);
    }
    // exchange returns '?' the first time and '&' afterwards: a=1 and b=2 append "?a=1&b=2". The
    // base must therefore not carry a query already; with no parameters it comes back unchanged.
    url += std::exchange(separator, '&') + key + '=' + runtime::EscapeUrl(value);
  }
  return url;
}

}  // namespace hfi::core::util::WWWUtil
