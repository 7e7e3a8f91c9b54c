#pragma once

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "services/server/router.h"

namespace services {

/// One accepted WebSocket over a plain or a TLS stream. Only `server.cpp` includes this.
template <class Stream>
class SocketSession final : public Socket, public std::enable_shared_from_this<SocketSession<Stream>> {
 public:
  using Upgrade = boost::beast::http::request<boost::beast::http::string_body>;

  SocketSession(Stream connection, Request request, const Router& router)
      : stream(std::move(connection)), request(std::move(request)), router(router) {
    stream.read_message_max(kMaxMessageBytes);
  }

  void Accept(const Upgrade& upgrade, SocketHandler handler) {
    stream.async_accept(upgrade, [self = this->shared_from_this(), handler](ErrorCode error) {
      if (error) return;
      self->router.SocketOpened(handler, self);
      self->read();
    });
  }

  const Request& OpeningRequest() const override { return request; }

  void Send(std::string text) override {
    if (closeCode) return;
    outbox.push_back(std::move(text));
    if (outbox.size() == 1) {
      writeNext();
    }
  }

  void Close(int code) override {
    if (closeCode) return;
    closeCode = code;
    if (outbox.empty()) {
      writeNext();
    }
  }

  void Drop() override { boost::beast::get_lowest_layer(stream).close(); }

 private:
  using ErrorCode = boost::beast::error_code;

  static constexpr std::size_t kMaxMessageBytes = 16 << 20;
  static constexpr int kAbnormalClose = 1006;

  void read() {
    stream.async_read(buffer, [self = this->shared_from_this()](ErrorCode error, std::size_t) {
      if (error) return self->ended();
      const std::string text = boost::beast::buffers_to_string(self->buffer.data());
      self->buffer.clear();
      self->router.MessageReceived(*self, text);
      self->read();
    });
  }

  void writeNext() {
    auto self = this->shared_from_this();
    if (!outbox.empty()) {
      stream.async_write(boost::asio::buffer(outbox.front()), [self](ErrorCode error, std::size_t) {
        if (error) return self->Drop();
        self->outbox.pop_front();
        self->writeNext();
      });
    } else if (closeCode && stream.is_open()) {
      stream.async_close(static_cast<std::uint16_t>(*closeCode), [self](ErrorCode) {});
    }
  }

  void ended() {
    const int stated = stream.reason().code;
    closeCode = stated != 0 ? stated : kAbnormalClose;
    router.SocketClosed(*this, *closeCode);
  }

  boost::beast::websocket::stream<Stream, /*deflateSupported=*/false> stream;
  Request request;
  const Router& router;
  boost::beast::flat_buffer buffer;
  /// The front entry is being written.
  std::deque<std::string> outbox;
  std::optional<int> closeCode;
};

}  // namespace services
