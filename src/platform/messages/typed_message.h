#pragma once

#include <string>

#include "runtime/json/members.h"

namespace hfi::core::platform::websocket {

/// Anything that a `TypedMessageDispatcher` carries.
struct TypedMessage {
  virtual ~TypedMessage() = default;
};

/// One frame of the platform socket: {"c": type name, "v": body}.
struct WebSocketMessage : TypedMessage {
  std::string type;
  runtime::OrderedMap<std::string, runtime::JsonValue> body;

  void Describe(runtime::MemberList& members) { members.Add("c", type).Add("v", body); }
};

/// A frame that the app sends.
struct OutgoingWebSocketMessage : WebSocketMessage {
  using Body = std::initializer_list<std::pair<std::string, runtime::JsonValue>>;

  explicit OutgoingWebSocketMessage(std::string typeName, Body values = {}) {
    type = std::move(typeName);
    for (const auto& [key, value] : values) {
      body[key] = value;
    }
  }

  virtual bool RequiresAuthentication() const { return true; }
};

/// The connection has opened. Like the next one, it is the socket's own and never on the wire.
struct SocketConnected : TypedMessage {};

struct SocketDisconnected : TypedMessage {
  explicit SocketDisconnected(bool clean) : clean(clean) {}

  /// Whether one side meant to close.
  bool clean;
};

}  // namespace hfi::core::platform::websocket
