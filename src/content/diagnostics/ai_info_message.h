#pragma once

#include "serialization/messages/match/effects.h"

namespace hfi::core::diagnostics {

/// A line for the log from a computer player.
struct AIInfoMessage : Tessel::messages::effect::EffectMessage {
  std::string message;

  void Describe(MemberList& members) override {
    members.Add("message", message);
    EffectMessage::Describe(members);
  }
};

}  // namespace hfi::core::diagnostics
