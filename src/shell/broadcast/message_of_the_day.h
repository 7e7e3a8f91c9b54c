#pragma once

#include <cstdint>
#include <string>

#include "shell/dialogs/dialog_renderer.h"

namespace runtime {
class Image;
class Label;
class Toggle;
}  // namespace runtime

namespace boardgames::src::broadcast {

/// Runs once the first menu is up: sets the start-up prompts going, and does not wait for them.
class ShowMOTD : public Command {
 public:
  struct SystemMessage {
    /// By the locale's name.
    OrderedMap<std::string, std::string> MessageMap;
    std::string Urgency;
    std::int64_t Date = 0;
  };

 private:
  Routine execute() override;
};

/// Shows one system message. Whoever shows it decides whether the message counts as dismissed.
class MOTDRenderer : public qiv::src::menus::DialogRenderer, public qiv::src::menus::IInterstitial {
 public:
  /// Shows the English text in every locale. Throws ArgumentException, and changes nothing, without one.
  MOTDRenderer& Configure(const ShowMOTD::SystemMessage& systemMessage);
  void Ok();

  Ref<runtime::Label> messageLabel;
  Ref<runtime::Image> background;
  Color normalColor = Color::White();
  Color urgentColor = Color::Hex(0xFF0000);
  Ref<runtime::Toggle> dontShowAgain;

 private:
  ShowMOTD::SystemMessage message;
  bool urgent = false;
};

}  // namespace boardgames::src::broadcast
