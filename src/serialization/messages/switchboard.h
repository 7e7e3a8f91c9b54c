/*
 * Defines the messages that tell a client which server features are on or off. A client can ask
 * for the whole picture with GetFeatureStatuses_v2 and gets two lists back, while FeatureIsOpen
 * and FeatureIsClosed each report one feature. All three carry the same Feature record.
 */
#pragma once

#include "runtime/device/device_info.h"
#include "serialization/wire_vocabulary.h"

namespace hfi::core::switchboard::messages {

/// Something that the server can switch off.
struct Feature {
  std::optional<std::string> featureName;
  std::optional<std::string> downMsg;
  std::optional<std::string> treatment;

  // Not an override: Feature has no message base and travels as a member of the messages below.
  void Describe(MemberList& members) {
    members.Add("featureName", featureName).Add("downMsg", downMsg).Add("treatment", treatment);
  }
};

/// A feature has been switched on.
struct FeatureIsOpen : NetworkMessageEvent {
  std::optional<Feature> feature;
  // The braces value-initialise the platform, so a message built in code does not start with an
  // indeterminate one.
  runtime::RuntimePlatform platform = {};

  void Describe(MemberList& members) override { members.Add("feature", feature).Add("platform", platform); }
};

/// A feature has been switched off.
struct FeatureIsClosed : NetworkMessageEvent {
  std::optional<Feature> feature;
  std::optional<LocalizableText> reason;
  runtime::RuntimePlatform platform = {};

  void Describe(MemberList& members) override {
    members.Add("feature", feature).Add("reason", reason).Add("platform", platform);
  }
};

struct GetFeatureStatuses_v2 : NetworkMessageEvent {};

/// Answers GetFeatureStatuses_v2.
struct AllFeatureStatuses_v2 : NetworkMessageEvent {
  std::optional<std::string> service;
  std::optional<std::vector<Feature>> open;
  std::optional<std::vector<Feature>> closed;

  void Describe(MemberList& members) override {
    members.Add("service", service).Add("open", open).Add("closed", closed);
  }
};

}  // namespace hfi::core::switchboard::messages
