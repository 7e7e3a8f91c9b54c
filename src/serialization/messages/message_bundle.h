#pragma once

#include "runtime/core/exceptions.h"
#include "serialization/wire_vocabulary.h"

/// Several messages in one frame.
struct MessageBundleMessage : JsonMessage {
  std::optional<std::vector<std::shared_ptr<NetworkMessageEvent>>> messages;

  void Describe(MemberList& members) override { members.Add("messages", messages); }
};

/// A frame held a JSON object that is no known message.
class MessageDeserializationException : public runtime::Exception {
 public:
  MessageDeserializationException(const std::string& message, JsonValue originalJSON)
      : Exception(message), originalJSON(std::move(originalJSON)) {}

  const JsonValue& OriginalJSON() const { return originalJSON; }

 private:
  JsonValue originalJSON;
};
