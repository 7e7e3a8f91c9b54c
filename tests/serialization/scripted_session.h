/*
 * Stands in for a network session by keeping incoming messages in a queue and outgoing ones as
 * JSON text. A test feeds frames in through Receive, the code under test takes them out with
 * GetNextMessage, and the test then reads what was written. The session counts as active until an
 * end reason is set, which either Close or the arrival of the planned last frame does.
 */
#pragma once

#include <fmt/format.h>

#include <deque>

#include "serialization/json/json.h"
#include "serialization/session/async_kest_session.h"

/// A peer that speaks in frames of text, as a socket would.
struct ScriptedSession : hfi::core::kestServer::IAsyncKestSession {
  using AuthenticationResult = hfi::core::kestServer::AuthenticationResult;
  using DisconnectReasons = hfi::core::kestServer::DisconnectReasons;

  std::deque<std::shared_ptr<NetworkMessageEvent>> queue;
  std::vector<std::string> written;
  // Empty while the session is active. A second Close replaces the reason given by the first.
  std::optional<DisconnectReasons> ended;
  std::optional<AuthenticationResult> authentication;

  void Receive(const std::string& frame) {
    // A frame that cannot be read as a message gives null and is dropped here, so it does not
    // reach the queue.
    if (auto message = Tessel::json::JSON::Deserialize<NetworkMessageEvent>(frame)) {
      queue.push_back(std::move(message));
    }
  }
  void Acknowledge(int counter) {
    Receive(fmt::format(R"({{"name":"AckMsg","value":{{"counter":{}}}}})", counter));
  }
  /// As a socket's thread can: the frame comes in, and the session ends, just after the queue was found
  /// empty.
  void CloseAfterLastFrame(const std::string& frame, DisconnectReasons reason) {
    lastFrame = frame;
    lastReason = reason;
  }

  std::shared_ptr<NetworkMessageEvent> GetNextMessage() override {
    // This call still reports an empty queue although a frame has just come in and the session has
    // ended. A caller that stops at the first null of an inactive session would lose that frame.
    // The exchange clears lastFrame, so this happens once.
    if (queue.empty() && lastFrame) {
      Receive(*std::exchange(lastFrame, std::nullopt));
      ended = lastReason;
      return nullptr;
    }
    if (queue.empty()) return nullptr;
    auto message = queue.front();
    queue.pop_front();
    return message;
  }
  void Write(std::shared_ptr<WireObject> message) override {
    written.push_back(Tessel::json::JSON::ToJSON(message));
  }
  void Close(DisconnectReasons reason) override { ended = reason; }
  bool Active() const override { return !ended; }
  DisconnectReasons DisconnectReason() const override { return ended.value_or(DisconnectReasons::UNKNOWN); }

  StringMap Options() const override { return {}; }
  std::string Version() const override { return "v9"; }
  std::optional<AuthenticationResult> Authentication() const override { return authentication; }
  bool Reconnecting() const override { return false; }
  int LatencyAverage() const override { return 0; }
  std::chrono::duration<double> GetElapsedSessionTime() const override { return {}; }
  hfi::core::kestServer::KestTime ServerTimeNow() const override { return {}; }
  hfi::core::kestServer::SocketError SocketErrorCode() const override { return {}; }
  std::exception_ptr Exception() const override { return nullptr; }
  std::shared_ptr<HFIEvent> TryDequeueSilentReconnectEvent() override { return nullptr; }

 private:
  std::optional<std::string> lastFrame;
  DisconnectReasons lastReason = DisconnectReasons::UNKNOWN;
};
