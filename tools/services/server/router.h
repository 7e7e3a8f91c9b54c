#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/server/message.h"
#include "services/server/socket.h"

namespace services {

using Handler = std::function<Response(const Request&)>;
/// Called when a socket has opened, to set its handlers.
using SocketHandler = std::function<void(const std::shared_ptr<Socket>&)>;

/// Sees all traffic before the routes do.
class Interceptor {
 public:
  virtual ~Interceptor() = default;

  /// An answer given here replaces the route's.
  virtual std::optional<Response> OnRequest(const Request& request) = 0;
  virtual void OnSocketOpened(const std::shared_ptr<Socket>& socket) = 0;
  /// False keeps the message from the socket's handler.
  virtual bool OnMessage(Socket& socket, const std::string& text) = 0;
};

/// Maps requests to handlers. In a pattern, `{name}` matches one path segment and a final
/// `{name...}` all the rest. Of several matching routes, the one added last wins.
class Router {
 public:
  void Add(std::string method, std::string pattern, Handler handler);
  /// Answers HEAD as well.
  void Get(std::string pattern, Handler handler);
  void Post(std::string pattern, Handler handler);
  void WebSocket(std::string pattern, SocketHandler handler);

  void SetInterceptor(std::shared_ptr<Interceptor> value);

  /// The answer to a request, or the handler of the socket that it asks to open. Unknown paths give
  /// 404, missing or mistyped JSON members 400, and any other exception 500.
  std::variant<Response, SocketHandler> Dispatch(Request& request, bool opensSocket) const;

  void SocketOpened(const SocketHandler& handler, const std::shared_ptr<Socket>& socket) const;
  void MessageReceived(Socket& socket, const std::string& text) const;
  void SocketClosed(Socket& socket, int code) const;

 private:
  struct Route {
    std::string method;
    std::string pattern;
    std::variant<Handler, SocketHandler> handler;
  };

  std::variant<Response, SocketHandler> route(Request& request, bool opensSocket) const;

  std::vector<Route> routes;
  std::shared_ptr<Interceptor> interceptor;
};

}  // namespace services
