#pragma once

#include "serialization/messages/match/game_message.h"

namespace Networking::clientevents {

/// The base of the things that happen on the client and that the server can attach actions to.
struct ClientEvent : TypeHinted {
  std::string ToString() const override { return "ClientEvent"; }

 protected:
  ClientEvent() = default;
};

}  // namespace Networking::clientevents

namespace Networking::eventtriggers::clientactions {

/// The base of what the server can ask a client to do.
struct ClientAction : Tessel::messages::GameMessage {
 protected:
  ClientAction() = default;
};

}  // namespace Networking::eventtriggers::clientactions

namespace Networking::eventtriggers {

/// What the client is to do when an event happens.
struct ClientEventResponse {
  std::shared_ptr<clientevents::ClientEvent> event;
  std::optional<std::vector<std::shared_ptr<clientactions::ClientAction>>> action;
  std::optional<ClientEventResponseID> handle;

  std::string ToString() const { return "ClientEventResponse"; }

  void Describe(MemberList& members) {
    members.Add("event", event).Add("action", action).Add("handle", handle);
  }
};

}  // namespace Networking::eventtriggers

namespace Networking::eventtriggers::clientactions {

/// Starts answering an event.
struct InstallEventResponse : ClientAction {
  std::optional<ClientEventResponse> eventResponse;

  InstallEventResponse() = default;
  explicit InstallEventResponse(ClientEventResponse eventResponse)
      : eventResponse(std::move(eventResponse)) {}

  void Describe(MemberList& members) override {
    members.Add("eventResponse", eventResponse);
    ClientAction::Describe(members);
  }
};

/// Stops answering an event.
struct UninstallEventResponse : ClientAction {
  std::optional<ClientEventResponseID> handle;

  UninstallEventResponse() = default;
  explicit UninstallEventResponse(ClientEventResponseID handle) : handle(handle) {}

  void Describe(MemberList& members) override {
    members.Add("handle", handle);
    ClientAction::Describe(members);
  }
};

/// Shows a text over the match.
struct ShowPopup : ClientAction {
  std::optional<LocalizableText> text;
  std::optional<LocalizableText> title;
  std::optional<LocalizableText> instructionString;
  std::optional<PopupID> handle;
  bool blocking = false;
  bool modal = false;

  ShowPopup() = default;
  ShowPopup(std::optional<LocalizableText> text, std::optional<LocalizableText> title,
            std::optional<LocalizableText> instructionString, PopupID handle, bool blocking, bool modal)
      : text(std::move(text)),
        title(std::move(title)),
        instructionString(std::move(instructionString)),
        handle(handle),
        blocking(blocking),
        modal(modal) {}

  void Describe(MemberList& members) override {
    members.Add("text", text)
        .Add("title", title)
        .Add("instructionString", instructionString)
        .Add("handle", handle)
        .Add("blocking", blocking)
        .Add("modal", modal);
    ClientAction::Describe(members);
  }
};

}  // namespace Networking::eventtriggers::clientactions
