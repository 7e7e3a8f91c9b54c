/*
 * Finds the route for a request, runs its handler and turns what it throws into an error answer.
 * For a socket, `Dispatch` returns the handler without running it, and `SocketOpened` is then
 * given that handler together with the open socket. Later events go to the callbacks stored on the
 * socket. An interceptor, when set, sees requests, new sockets and messages before the handlers
 * do.
 */
#include "services/server/router.h"

#include <spdlog/spdlog.h>

#include <map>
#include <string_view>
#include <utility>

namespace services {
namespace {

using Parameters = std::map<std::string, std::string>;

constexpr std::string_view kRestSuffix = "...}";

/// Removes the leading slash and the segment after it from `path`, and returns that segment.
std::string_view TakeSegment(std::string_view& path) {
  // The path must start with a slash, which the loop in `Match` ensures. "/a/b" gives "a" and
  // leaves "/b"; "/" gives an empty segment and leaves nothing.
  path.remove_prefix(1);
  const std::string_view segment = path.substr(0, path.find('/'));
  path.remove_prefix(segment.size());
  return segment;
}

// Compares pattern and path segment by segment: "/update/{platform}" with "/update/linux" sets
// `platform` to "linux". Segments are decoded only after the split, so an escaped slash stays
// inside its segment.
std::optional<Parameters> Match(std::string_view pattern, std::string_view path) {
  Parameters parameters;
  while (pattern.starts_with('/') && path.starts_with('/')) {
    const std::string_view wanted = TakeSegment(pattern);
    if (wanted.ends_with(kRestSuffix)) {
      // Cuts the brace in front and the four characters behind: "{file...}" has 9, which leaves
      // "file". The value is the rest of the path with its inner slashes, and may be empty.
      parameters.emplace(wanted.substr(1, wanted.size() - 1 - kRestSuffix.size()),
                         PercentDecode(path.substr(1)));
      return parameters;
    }
    const std::string_view segment = TakeSegment(path);
    // An empty segment cannot fill a parameter; it falls through to the comparison and fails
    // there.
    if (wanted.starts_with('{') && !segment.empty()) {
      parameters.emplace(wanted.substr(1, wanted.size() - 2), PercentDecode(segment));
    } else if (wanted != segment) {
      return std::nullopt;
    }
  }
  // Something left on either side means that one is longer than the other.
  if (!pattern.empty() || !path.empty()) return std::nullopt;
  return parameters;
}

// An event on an open socket has no HTTP answer to carry an error, so a standard exception is
// logged and goes no further.
void LogFailureOf(const Socket& socket, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    spdlog::error("Socket {}: {}", socket.OpeningRequest().Path(), error.what());
  }
}

}  // namespace

void Router::Add(std::string method, std::string pattern, Handler handler) {
  // Put in front, so that `route` tries the newest first and a later route can take over the path
  // of an earlier one.
  routes.insert(routes.begin(), {std::move(method), std::move(pattern), std::move(handler)});
}

void Router::Get(std::string pattern, Handler handler) { Add("GET", std::move(pattern), std::move(handler)); }

void Router::Post(std::string pattern, Handler handler) {
  Add("POST", std::move(pattern), std::move(handler));
}

void Router::WebSocket(std::string pattern, SocketHandler handler) {
  routes.insert(routes.begin(), {"GET", std::move(pattern), std::move(handler)});
}

void Router::SetInterceptor(std::shared_ptr<Interceptor> value) { interceptor = std::move(value); }

std::variant<Response, SocketHandler> Router::Dispatch(Request& request, bool opensSocket) const {
  try {
    // Inside the `try`, so that what the interceptor throws becomes an answer too.
    if (auto replacement = interceptor ? interceptor->OnRequest(request) : std::nullopt) {
      return *replacement;
    }
    return route(request, opensSocket);
  } catch (const HttpError& error) {
    return TextResponse(error.what(), error.status);
  } catch (const Json::exception& error) {
    return TextResponse(error.what(), 400);
  } catch (const std::exception& error) {
    // The details go to the log, and the client gets a general text. This clause must stay last,
    // because the two exception types above derive from `std::exception`.
    spdlog::error("{} {}: {}", request.method, request.Path(), error.what());
    return TextResponse("The service failed.", 500);
  }
}

std::variant<Response, SocketHandler> Router::route(Request& request, bool opensSocket) const {
  // HEAD requests are served by the GET routes.
  const std::string method = request.method == "HEAD" ? "GET" : request.method;
  const std::string path = request.Path();
  bool pathIsKnown = false;
  for (const Route& candidate : routes) {
    std::optional<Parameters> parameters = Match(candidate.pattern, path);
    if (!parameters) continue;
    pathIsKnown = true;
    const bool isSocketRoute = std::holds_alternative<SocketHandler>(candidate.handler);
    // The search goes on, since another route may have the same path with a different method. If
    // none fits, the known path gives a 405 instead of a 404; a plain GET on a path with only a
    // socket route ends that way.
    if (candidate.method != method || isSocketRoute != opensSocket) continue;

    request.parameters = std::move(*parameters);
    if (isSocketRoute) return std::get<SocketHandler>(candidate.handler);
    return std::get<Handler>(candidate.handler)(request);
  }
  return pathIsKnown ? TextResponse("Method not allowed.", 405) : TextResponse("Not found.", 404);
}

void Router::SocketOpened(const SocketHandler& handler, const std::shared_ptr<Socket>& socket) const {
  // The interceptor learns of the socket before the handler can use it.
  if (interceptor) {
    interceptor->OnSocketOpened(socket);
  }
  LogFailureOf(*socket, [&] { handler(socket); });
}

void Router::MessageReceived(Socket& socket, const std::string& text) const {
  if (interceptor && !interceptor->OnMessage(socket, text)) return;
  // A copy, so that the handler may replace itself.
  if (const auto handler = socket.onMessage) {
    LogFailureOf(socket, [&] { handler(text); });
  }
}

void Router::SocketClosed(Socket& socket, int code) const {
  // The callback is taken off the socket before it runs, so a second call does not run it again.
  if (const auto handler = std::exchange(socket.onClose, nullptr)) {
    LogFailureOf(socket, [&] { handler(code); });
  }
  // Dropped even when the close callback failed. A callback that captures its own socket's shared
  // pointer would otherwise keep the socket alive.
  socket.onMessage = nullptr;
}

}  // namespace services
