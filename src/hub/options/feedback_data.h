#pragma once

#include "serialization/wire_vocabulary.h"

namespace qiv::src::match::behaviours::renderers::dialogs {

/// A player's message to the publisher, with what is known of the player and the device.
struct FeedbackData {
  /// With the members that describe this device and this version of the app.
  static FeedbackData FromThisDevice();
  /// Adds the remembered user, and the account if one has been set up.
  void AddRememberedUser();

  std::string ToString() const;
  void Describe(MemberList& members);

  std::optional<AccountID> accountID;
  std::optional<std::string> email;
  std::optional<std::string> text;
  std::optional<std::string> screenName;
  std::optional<std::string> screenNameID;
  std::optional<std::string> model;
  std::optional<std::string> os;
  std::optional<std::string> version;
  std::optional<std::string> deviceID;
  std::optional<std::string> feedbackType;
  std::optional<std::string> userReported;
};

}  // namespace qiv::src::match::behaviours::renderers::dialogs
