#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "runtime/core/frame.h"
#include "runtime/core/statics.h"
#include "runtime/net/address.h"
#include "runtime/net/curl_library.h"
#include "runtime/net/web_socket_connection.h"

namespace runtime {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using PlainStream = beast::tcp_stream;
using TlsStream = asio::ssl::stream<beast::tcp_stream>;

/// For reaching the peer, and again for its answer to the upgrade: a player who waits is told within about
/// ten seconds that it cannot be reached.
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);
/// A peer that is silent for half of this is pinged, and one that has not answered by the end of it has
/// stopped: that is told a few seconds after the silence begins, where a live peer answers in well under one.
constexpr auto kIdleTimeout = std::chrono::seconds(12);
/// So that a flood of messages cannot hold up the frame.
constexpr int kMaxStepsPerFrame = 1000;

/// Runs whatever the sockets have ready, once a frame.
struct SocketLoop {
  void Poll() {
    context.restart();
    for (int step = 0; step < kMaxStepsPerFrame && context.poll_one() > 0; ++step) {
    }
  }

  asio::io_context context;
  Subscription polling = FrameEvent(FramePhase::Poll).Subscribe([this] { Poll(); });
};

asio::ssl::context MakeTlsContext() {
  asio::ssl::context tls(asio::ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  tls.set_verify_mode(asio::ssl::verify_peer);
  // With nothing loaded nobody is trusted, which the handshake then reports.
  beast::error_code ignored;
  if (const auto& trustFile = Network::TrustFile()) {
    tls.load_verify_file(*trustFile, ignored);
  } else {
    tls.set_default_verify_paths(ignored);
  }
  return tls;
}

class RefusedConnection final : public WebSocketConnection {
 public:
  RefusedConnection(WebSocket& owner, std::string reason)
      : WebSocketConnection(owner), reason(std::move(reason)) {}

  void Start(asio::io_context& context) {
    asio::post(context, [this, alive = shared_from_this()] { failed(reason); });
  }

 private:
  void write(const std::string&) override {}
  void writeClose(int) override {}
  void cut() override {}

  std::string reason;
};

template <class Stream>
class StreamConnection final : public WebSocketConnection {
 public:
  template <class... TlsContext>
  StreamConnection(WebSocket& owner, Address address, asio::io_context& context, TlsContext&... tls)
      : WebSocketConnection(owner), address(std::move(address)), resolver(context), stream(context, tls...) {}

  void Start() {
    const std::string port = !address.port.empty() ? address.port : kIsSecure ? "443" : "80";
    resolver.async_resolve(address.host, port, thenConnecting([this](const auto& found) { connect(found); }));
  }

 private:
  static constexpr bool kIsSecure = std::is_same_v<Stream, TlsStream>;

  /// The completion handler of a step of connecting: it goes on to `next` unless the attempt is over.
  template <class Next>
  auto thenConnecting(Next next) {
    return [this, alive = shared_from_this(), next](beast::error_code error, const auto&... results) {
      if (error || State() != WebSocketState::Connecting) return failed(error.message());
      next(results...);
    };
  }

  PlainStream& transport() { return beast::get_lowest_layer(stream); }

  void connect(const tcp::resolver::results_type& endpoints) {
    transport().expires_after(kHandshakeTimeout);
    transport().async_connect(endpoints, thenConnecting([this](const tcp::endpoint&) { secure(); }));
  }

  void secure() {
    beast::error_code ignored;
    transport().socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (kIsSecure) {
      TlsStream& tls = stream.next_layer();
      SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
      tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
      tls.async_handshake(TlsStream::client, thenConnecting([this] { upgrade(); }));
    } else {
      upgrade();
    }
  }

  void upgrade() {
    transport().expires_never();
    stream.set_option(websocket::stream_base::timeout{kHandshakeTimeout, kIdleTimeout, true});
    stream.read_message_max(WebSocket::kMaxMessageBytes);
    stream.auto_fragment(false);
    stream.async_handshake(hostHeader(), address.target, thenConnecting([this] {
                             read();
                             opened();
                           }));
  }

  std::string hostHeader() const {
    const bool isIpv6 = address.host.find(':') != std::string::npos;
    const std::string host = isIpv6 ? '[' + address.host + ']' : address.host;
    return address.port.empty() ? host : host + ':' + address.port;
  }

  void read() {
    stream.async_read(buffer, [this, alive = shared_from_this()](beast::error_code error, std::size_t) {
      if (error || State() == WebSocketState::Closed) return ended(error);
      const std::string payload = beast::buffers_to_string(buffer.data());
      buffer.clear();
      read();
      received(payload);
    });
  }

  void ended(beast::error_code error) {
    // A peer may cut the connection right after its close frame.
    if (const int stated = stream.reason().code; stated != 0) {
      closed(stated);
    } else if (error == websocket::error::closed) {
      closed(WebSocketClose::kNoStatus);
    } else if (error == websocket::error::message_too_big) {
      failed(error.message(), WebSocketClose::kTooBig);
    } else {
      failed(error.message());
    }
  }

  void write(const std::string& text) override {
    stream.async_write(asio::buffer(text),
                       [this, alive = shared_from_this()](beast::error_code error, std::size_t) {
                         // The pending read fails too, and knows why.
                         if (error) return;
                         written();
                       });
  }

  void writeClose(int code) override {
    stream.async_close(static_cast<std::uint16_t>(code),
                       [this, alive = shared_from_this(), code](beast::error_code) { closed(code); });
  }

  void cut() override {
    resolver.cancel();
    transport().close();
  }

  Address address;
  tcp::resolver resolver;
  websocket::stream<Stream, /*deflateSupported=*/false> stream;
  beast::flat_buffer buffer;
};

}  // namespace

std::shared_ptr<WebSocketConnection> WebSocketConnection::Open(WebSocket& owner) {
  asio::io_context& context = Static<SocketLoop>().context;
  const auto refuse = [&](std::string reason) {
    auto connection = std::make_shared<RefusedConnection>(owner, std::move(reason));
    connection->Start(context);
    return connection;
  };
  // The web client reads the address.
  if (CurlLibrary::Find() == nullptr) return refuse(CurlLibrary::LoadError());
  const Address address = Address::Parse(owner.Url()).value_or(Address());
  if (address.scheme == "ws") {
    auto connection = std::make_shared<StreamConnection<PlainStream>>(owner, address, context);
    connection->Start();
    return connection;
  }
  if (address.scheme == "wss") {
    // The stream takes its own reference to what the context holds.
    asio::ssl::context tls = MakeTlsContext();
    auto connection = std::make_shared<StreamConnection<TlsStream>>(owner, address, context, tls);
    connection->Start();
    return connection;
  }
  return refuse("Not a ws:// or wss:// address");
}

}  // namespace runtime
