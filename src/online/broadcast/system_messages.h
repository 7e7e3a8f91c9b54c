#pragma once

#include "engine/alerts/alert_queue.h"
#include "foundation/vocabulary.h"
#include "serialization/wire_vocabulary.h"

namespace runtime {
class Label;
}

/// A notice that the server pushes to a session.
struct SystemMessage : NetworkMessageEvent {
  std::string message;

  void Describe(MemberList& members) override { members.Add("message", message); }
};

struct SystemMessageData {
  /// By the locale's name.
  OrderedMap<std::string, std::string> bundle;
  std::optional<std::string> token;

  void Describe(MemberList& members) { members.Add("bundle", bundle).Add("token", token); }
};

/// The same in several languages.
struct SystemMessageULB : NetworkMessageEvent {
  SystemMessageData message;

  void Describe(MemberList& members) override { members.Add("message", message); }
};

class SystemMessageAlert : public hfi::core::alerts::Alert {
 public:
  /// A text key, or a finished text.
  explicit SystemMessageAlert(const std::string& reason) : Alert(reason, "common.dialog.ok") {}
};

/// Puts the notice on the `AlertQueue`.
class SystemMessageCommand : public Command {
 public:
  explicit SystemMessageCommand(const SystemMessage& message) : text(message.message) {}

  static std::shared_ptr<Command> FromMessage(const SystemMessage& message);

 private:
  Routine execute() override;

  std::string text;
};

/// The same with the text for the current locale, or else the English one.
class SystemMessageULBCommand : public Command {
 public:
  explicit SystemMessageULBCommand(const SystemMessageULB& message) : data(message.message) {}

  static std::shared_ptr<Command> FromMessage(const SystemMessageULB& message);

 private:
  Routine execute() override;

  SystemMessageData data;
};

/// Fetches the content server's message when it starts, and shows it in a banner with its date. The banner
/// stays hidden when there is none that the player could read.
class ShowSystemMessageBehaviour : public Component {
 public:
  struct SystemMessage {
    /// By the locale's name.
    OrderedMap<std::string, std::string> MessageMap{};
    std::string Urgency{};
    /// In Unix milliseconds.
    std::int64_t Date = 0;

    void Describe(MemberList& members);
  };

  void ChangeLocalizedText() { GenerateMessageString(); }
  void GenerateMessageString();

  Ref<SceneObject> messageBox;
  /// Shown for a severe message, for which the label makes room.
  Ref<SceneObject> urgencyContainer;
  float urgentLabelX = 0;
  float urgentLabelWidth = 0;
  Ref<runtime::Label> messageLabel;
  std::string messageLocation = "motd/motd.json";

  std::optional<SystemMessage> message;

 private:
  void Start() override { StartRoutine(fetchAndShow()); }
  Routine fetchAndShow();
};
