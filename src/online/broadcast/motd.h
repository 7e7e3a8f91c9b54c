#pragma once

#include "serialization/session/async_data.h"
#include "serialization/session/kest_source.h"
#include "shell/localization/text_bundle.h"

struct GetMotd : JsonMessage {};

/// The message of the day.
struct Motd : NetworkMessageEvent {
  int MessageID = 0;
  TextBundle Title;
  TextBundle Message;

  void Describe(MemberList& members) override {
    members.Add("id", MessageID).Add("title", Title).Add("text", Message);
  }
};

struct NoMotdSet : NetworkMessageEvent {};

class KestMotd;

/// Asks the session for the message of the day, one request at a time.
class KestMotdSource : public hfi::core::data::KestSource {
 public:
  KestMotdSource(Ref<KestMotd> motd, Ref<hfi::core::session::SessionProvider> sessionProvider);

  void Initialize() override;

 private:
  void onMotd(const Motd& message);
  void onNoMotdSet();
  void onDisconnected();

  Ref<KestMotd> motd;
  bool loadingMotd = false;
};

/// Holds the session's message of the day. Both texts are empty when there is none.
class KestMotd : public DataProvider, public hfi::core::data::IAsyncDataBase {
 public:
  const std::string& Title() const { return title; }
  const std::string& Body() const { return body; }

  bool Initialized() const override { return DataProvider::Initialized(); }
  /// Does nothing once there has been an answer. Throws when the session is not connected.
  void Request() override;
  void setInitialized(std::string newTitle, std::string newBody);

  /// Cleared when the session ends.
  bool hasBeenViewed = false;

 private:
  void Start() override { requireSource(); }
  KestMotdSource& requireSource();

  Transient<std::unique_ptr<KestMotdSource>> source;
  std::string title;
  std::string body;
};
