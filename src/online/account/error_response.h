#pragma once

#include "serialization/wire_vocabulary.h"

namespace boardgames::menus::data {

/// The body with which the account service refuses a request.
struct ErrorResponse {
  std::optional<std::string> Message;

  void Describe(MemberList& members) { members.Add("message", Message); }
};

}  // namespace boardgames::menus::data
