/*
 * Reads files below a folder and wraps their bytes in answers, whole or in part. A caller gets the
 * bytes from `ReadFileUnder` and hands them to `FileResponse`, which uses the name only to choose
 * a content type. `RequestedRange` separates a header to be ignored, which gives none, from a
 * range that covers no bytes, which leads to a 416.
 */
#include "services/server/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace services {
namespace {

/// From `begin` up to, but not including, `end`.
struct ByteRange {
  std::size_t begin;
  std::size_t end;
};

/// None for a header that is absent, malformed or asks for several ranges; these get the whole file.
std::optional<ByteRange> RequestedRange(const Request& request, std::size_t size) {
  // At most 18 digits fit into 64 bits, so neither `stoull` nor the added 1 can overflow. Longer
  // numbers do not match.
  static const std::regex kPattern(R"(bytes=(\d{0,18})-(\d{0,18}))");
  const std::string header = request.Header("Range").value_or("");
  std::smatch match;
  if (!std::regex_match(header, match, kPattern)) return std::nullopt;

  const std::string first = match[1];
  const std::string last = match[2];
  if (first.empty() && last.empty()) return std::nullopt;
  // "bytes=-200" asks for the last 200 bytes: of 1000 that is 800 up to 1000. The minimum keeps
  // the start from falling below 0 when more is asked for than there is.
  if (first.empty()) return ByteRange{size - std::min<std::size_t>(std::stoull(last), size), size};
  if (last.empty()) return ByteRange{std::stoull(first), size};
  // The header's last position is inclusive, hence the 1: "bytes=0-99" becomes 0 up to 100. Only
  // the end is cut to the size; a start past it leaves `begin` at or above `end`.
  return ByteRange{std::stoull(first), std::min<std::size_t>(std::stoull(last) + 1, size)};
}

std::string ContentTypeOf(const std::filesystem::path& name) {
  static const std::map<std::string, std::string> kTypes = {{".html", "text/html; charset=utf-8"},
                                                            {".jpg", "image/jpeg"},
                                                            {".json", "application/json"},
                                                            {".png", "image/png"},
                                                            {".svg", "image/svg+xml"},
                                                            {".txt", "text/plain; charset=utf-8"}};
  // The extension is compared exactly, so ".PNG" gets the general type.
  const auto found = kTypes.find(name.extension());
  return found != kTypes.end() ? found->second : "application/octet-stream";
}

}  // namespace

std::optional<std::string> ReadFileUnder(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path relative = name;
  // Compares whole parts of the path: "a/../b" is refused, while "a..b" is an ordinary name.
  const bool escapes = relative.is_absolute() || std::ranges::count(relative, "..") > 0;
  // The system ends a path at a NUL byte, so a name that holds one would open something other than
  // what was checked.
  if (escapes || name.find('\0') != std::string::npos) return std::nullopt;

  // With an error code, a path that cannot be examined counts as missing instead of throwing.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(folder / relative, ignored)) return std::nullopt;
  std::ifstream file(folder / relative, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

Response FileResponse(const Request& request, const std::filesystem::path& name, std::string bytes) {
  Response response{.headers = {{"Content-Type", ContentTypeOf(name)}, {"Accept-Ranges", "bytes"}}};
  const std::optional<ByteRange> range = RequestedRange(request, bytes.size());
  if (!range) {
    response.body = std::move(bytes);
  } else if (range->begin >= range->end) {
    // An empty file lands here for "bytes=0-" as well, since 0 is not below 0.
    response.status = 416;
    response.headers.emplace_back("Content-Range", fmt::format("bytes */{}", bytes.size()));
  } else {
    response.status = 206;
    // Back to inclusive positions: 0 up to 100 of 1000 bytes is written as "bytes 0-99/1000".
    response.headers.emplace_back("Content-Range",
                                  fmt::format("bytes {}-{}/{}", range->begin, range->end - 1, bytes.size()));
    response.body = bytes.substr(range->begin, range->end - range->begin);
  }
  return response;
}

}  // namespace services
