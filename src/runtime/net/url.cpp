/*
 * Builds escaped text for queries, forms and file addresses on top of libcurl's percent-encoding,
 * then adjusts the result for each use.
 */
#include "runtime/net/url.h"

#include <boost/algorithm/string/replace.hpp>

#include <memory>
#include <new>

#include "runtime/net/curl_library.h"

namespace runtime {
namespace {

std::unique_ptr<char, decltype(&curl_free)> Own(const CurlLibrary& curl, char* text) {
  if (text == nullptr) {
    throw std::bad_alloc();
  }
  return {text, curl.free};
}

std::string PercentEncode(std::string_view text) {
  // libcurl takes a length of zero as a request to measure the text itself, which a view need not
  // allow.
  if (text.empty()) return {};
  const CurlLibrary& curl = CurlLibrary::Get();
  return Own(curl, curl.easyEscape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
  // A literal plus is already "%2B" here, so "a b+c" becomes "a+b%2Bc" without ambiguity.
  return boost::replace_all_copy(PercentEncode(text), "%20", "+");
}

std::string FileUrl(std::string_view absolutePath) {
  return "file://" + boost::replace_all_copy(PercentEncode(absolutePath), "%2F", "/");
}

WebForm& WebForm::AddField(std::string_view name, std::string_view value) {
  if (!data.empty()) {
    data += '&';
  }
  data += EscapeUrl(name) + '=' + EscapeUrl(value);
  return *this;
}

}  // namespace runtime
