#include "services/server/server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <spdlog/spdlog.h>

#include <sstream>
#include <system_error>
#include <vector>

#include "services/server/socket_session.h"

namespace services {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using TlsStream = asio::ssl::stream<tcp::socket>;
using Sockets = std::vector<std::weak_ptr<Socket>>;

constexpr std::size_t kMaxRequestBytes = 16 << 20;
constexpr std::uint32_t kMaxHeaderBytes = 64 << 10;

Request ToRequest(const http::request<http::string_body>& message) {
  Request request{.method = message.method_string(), .target = message.target(), .body = message.body()};
  for (const auto& field : message) {
    request.headers.emplace_back(field.name_string(), field.value());
  }
  return request;
}

std::string ToWire(const Response& response, const Request& request, bool keepAlive) {
  http::response<http::empty_body> head;
  head.result(static_cast<unsigned>(response.status));
  for (const auto& [name, value] : response.headers) {
    head.insert(name, value);
  }
  head.keep_alive(keepAlive);
  if (response.delivery != Delivery::Unsized && !head.count(http::field::content_length)) {
    head.content_length(response.body.size());
  }

  std::ostringstream wire;
  wire << head.base();
  if (request.method != "HEAD") {
    const bool halved =
        response.delivery == Delivery::Truncated || response.delivery == Delivery::StalledMidway;
    wire << std::string_view(response.body).substr(0, response.body.size() / (halved ? 2 : 1));
  }
  return std::move(wire).str();
}

/// One connection, which lives for as long as an operation on it is pending.
template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
 public:
  HttpSession(Stream stream, const Router& router, Sockets& sockets)
      : stream(std::move(stream)), router(router), sockets(sockets) {}

  void Start() {
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      stream.async_handshake(TlsStream::server, [self = this->shared_from_this()](beast::error_code error) {
        if (error) return;
        self->read();
      });
    } else {
      read();
    }
  }

 private:
  void read() {
    parser.emplace();
    parser->body_limit(kMaxRequestBytes);
    parser->header_limit(kMaxHeaderBytes);
    http::async_read(stream, buffer, *parser,
                     [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                       if (error) return;
                       self->handle();
                     });
  }

  void handle() {
    Request request = ToRequest(parser->get());
    auto outcome = router.Dispatch(request, beast::websocket::is_upgrade(parser->get()));
    if (const auto* response = std::get_if<Response>(&outcome)) {
      // Without the query, which may hold a name or a token.
      spdlog::debug("{} {} {}", request.method, request.Path(), response->status);
      answer(*response, request);
      return;
    }
    auto socket = std::make_shared<SocketSession<Stream>>(std::move(stream), std::move(request), router);
    std::erase_if(sockets, [](const auto& known) { return known.expired(); });
    sockets.push_back(socket);
    socket->Accept(parser->get(), std::get<SocketHandler>(outcome));
  }

  void answer(const Response& response, const Request& request) {
    if (response.delivery == Delivery::Stalled) return read();
    if (response.delivery == Delivery::Dropped) return reset();

    const bool endsConnection =
        response.delivery == Delivery::Unsized || response.delivery == Delivery::Truncated;
    const bool keepAlive = parser->keep_alive() && !endsConnection;
    wire = ToWire(response, request, keepAlive);
    asio::async_write(stream, asio::buffer(wire),
                      [self = this->shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
                        if (error || !keepAlive) return;
                        self->read();
                      });
  }

  void reset() {
    beast::error_code ignored;
    beast::get_lowest_layer(stream).set_option(tcp::socket::linger(true, 0), ignored);
    beast::get_lowest_layer(stream).close(ignored);
  }

  Stream stream;
  const Router& router;
  Sockets& sockets;
  beast::flat_buffer buffer;
  std::optional<http::request_parser<http::string_body>> parser;
  std::string wire;
};

}  // namespace

struct Server::Listener {
  void Listen(int port) {
    try {
      acceptor = tcp::acceptor(context, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
    } catch (const boost::system::system_error& error) {
      throw std::system_error(error.code().value(), std::generic_category());
    }
    Accept();
  }

  void Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket connection) {
      if (!error) {
        Serve(std::move(connection));
      }
      Accept();
    });
  }

  void Serve(tcp::socket connection) {
    beast::error_code ignored;
    connection.set_option(tcp::no_delay(true), ignored);
    if (tls) {
      TlsStream stream(std::move(connection), *tls);
      std::make_shared<HttpSession<TlsStream>>(std::move(stream), router, sockets)->Start();
    } else {
      std::make_shared<HttpSession<tcp::socket>>(std::move(connection), router, sockets)->Start();
    }
  }

  std::optional<asio::ssl::context> tls;
  asio::io_context context;
  // After the context, because services may hold sockets, which must go before it.
  Router router;
  Sockets sockets;
  tcp::acceptor acceptor{context};
  asio::signal_set signals{context};
};

Server::Server(int port, const std::optional<TlsIdentity>& identity)
    : listener(std::make_unique<Listener>()) {
  if (identity) {
    asio::ssl::context& tls = listener->tls.emplace(asio::ssl::context::tls_server);
    tls.use_certificate_chain(asio::buffer(identity->certificate));
    tls.use_private_key(asio::buffer(identity->key), asio::ssl::context::pem);
  }
  listener->Listen(port);
}

Server::~Server() {
  // Handlers often hold their own socket.
  for (const auto& known : listener->sockets) {
    if (const auto socket = known.lock()) {
      socket->onMessage = nullptr;
      socket->onClose = nullptr;
    }
  }
}

int Server::Port() const { return listener->acceptor.local_endpoint().port(); }

Router& Server::Routes() { return listener->router; }

void Server::Run() {
  while (!listener->context.stopped()) {
    try {
      listener->context.run();
    } catch (const std::exception& error) {
      spdlog::error("{}", error.what());
    }
  }
}

void Server::StopOnSignals() {
  listener->signals.add(SIGINT);
  listener->signals.add(SIGTERM);
  listener->signals.async_wait([this](beast::error_code, int) { Stop(); });
}

void Server::Stop() { listener->context.stop(); }

void Server::After(std::chrono::milliseconds delay, std::function<void()> work) {
  auto timer = std::make_shared<asio::steady_timer>(listener->context, delay);
  timer->async_wait([timer, work = std::move(work)](beast::error_code) { work(); });
}

}  // namespace services
