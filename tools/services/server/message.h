#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

using Json = nlohmann::ordered_json;
using Fields = std::vector<std::pair<std::string, std::string>>;

/// Thrown by a handler to answer with an error status and a plain message.
class HttpError : public std::runtime_error {
 public:
  HttpError(int status, const std::string& message) : std::runtime_error(message), status(status) {}

  int status;
};

/// A complete HTTP request, or the one that opened a WebSocket.
struct Request {
  std::string method;
  /// Path and query, exactly as they were sent.
  std::string target;
  Fields headers = {};
  std::string body = {};
  /// What the `{name}` and `{name...}` parts of the route matched, decoded.
  std::map<std::string, std::string> parameters = {};

  std::string Path() const;
  /// The name is matched without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
  std::optional<std::string> Query(std::string_view name) const;
  /// A member of the query. Throws a 400 `HttpError` when it is missing or no number.
  int Number(const std::string& name) const;
  std::optional<std::string> FormField(std::string_view name) const;
};

/// How an answer goes on the wire. All but the first imitate an unusual or broken server.
enum class Delivery {
  Whole,
  /// Without a Content-Length; the end of the connection ends the body.
  Unsized,
  /// Half of the announced body, then the connection is closed.
  Truncated,
  /// Half of the announced body, then silence.
  StalledMidway,
  /// No answer, while the connection stays open.
  Stalled,
  /// No answer; the connection is reset.
  Dropped,
};

struct Response {
  int status = 200;
  Fields headers = {};
  std::string body = {};
  Delivery delivery = Delivery::Whole;
};

Response TextResponse(std::string text, int status = 200);
Response JsonResponse(const Json& value, int status = 200);

/// Throws a 400 `HttpError` for text that is not JSON or is nested unreasonably deep.
Json ParseJson(std::string_view text);
/// Compact JSON, with any bytes that are not UTF-8 replaced.
std::string ToText(const Json& value);

std::string PercentDecode(std::string_view text);
/// Reads "a=1&b=two+words", keeping the order.
Fields ParseForm(std::string_view text);

}  // namespace services
