#pragma once

#include <string>

#include "foundation/hfi_event.h"
#include "runtime/json/wire_types.h"

namespace Tessel::json::events {

/// The base of the messages that are dispatched to listeners. A message's wire name is its short class name.
class NetworkMessageEvent : public HFIEvent {
 public:
  const std::string& MessageName() const { return runtime::WireNameOf(typeid(*this)); }
  bool IsMessage() const override { return true; }

 protected:
  NetworkMessageEvent() = default;
};

}  // namespace Tessel::json::events
