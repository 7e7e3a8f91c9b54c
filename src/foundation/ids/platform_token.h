#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/ids/user_entry.h"
#include "runtime/core/ordered_map.h"
#include "runtime/json/json_value.h"
#include "runtime/json/member_list.h"

namespace hfi::core::platform::data {

/// The values that the account service attaches to a token. Unknown keys are carried along unchanged.
struct PlatformAttributes {
  std::optional<runtime::OrderedMap<std::string, runtime::JsonValue>> clientAttributes;

  void Describe(runtime::MemberList& members);
};

}  // namespace hfi::core::platform::data

namespace hfi::core::platform::authentication {

/// The signed record that the account service issues at login. The app passes it on, and never makes,
/// changes or checks its signature. It is a credential: keep it out of logs.
struct PlatformToken : providers::IUserEntry {
  std::optional<std::string> accountID;
  /// The login name, which other players never see.
  std::optional<std::string> username;
  std::int64_t timestamp = 0;
  std::optional<std::string> ipAddress;
  std::optional<data::PlatformAttributes> attributes;
  std::optional<std::string> signature;

  std::string AccountID() const override;
  /// The attributes "ScreenName" and "ScreenNameID", joined by a plus sign.
  std::string Username() const override;
  std::string ScreenName() const override;
  bool Online() const override { return true; }
  /// The client attribute of that name, or null where the token carries none.
  const runtime::JsonValue* ClientAttribute(const std::string& key) const;

  void Describe(runtime::MemberList& members);
};

}  // namespace hfi::core::platform::authentication
