#pragma once

#include "serialization/wire_vocabulary.h"

namespace Tessel::utils::localization::service {

/// One text of a release.
struct Localization {
  std::optional<std::string> key;
  std::optional<std::string> value;

  void Describe(MemberList& members) { members.Add("key", key).Add("value", value); }
};

/// A batch of texts, and the checksum by which the client later tells that it has them.
struct LocalizationRelease {
  std::optional<std::string> md5;
  std::optional<std::vector<Localization>> localizationList;

  void Describe(MemberList& members) { members.Add("md5", md5).Add("localizationList", localizationList); }
};

}  // namespace Tessel::utils::localization::service

namespace Tessel::utils::localization::service::messages::outgoing {

/// Asks for the releases whose checksums differ from the client's.
struct GetAllLocalizationReleases : JsonMessage {
  std::optional<std::string> locale;
  std::optional<StringMap> keyedChecksums;

  void Describe(MemberList& members) override {
    members.Add("locale", locale).Add("keyedChecksums", keyedChecksums);
  }
};

}  // namespace Tessel::utils::localization::service::messages::outgoing

namespace Tessel::utils::localization::service::messages::incoming {

/// Answers GetAllLocalizationReleases.
struct AllLocalizationReleases : NetworkMessageEvent {
  std::optional<std::string> locale;
  std::optional<OrderedMap<std::string, LocalizationRelease>> releases;
  std::optional<std::string> version;

  void Describe(MemberList& members) override {
    members.Add("locale", locale).Add("releases", releases).Add("version", version);
  }
};

}  // namespace Tessel::utils::localization::service::messages::incoming
