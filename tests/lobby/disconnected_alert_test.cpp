/*
 * Sets one reason after another on the alert for a lost connection and reads the text that it
 * shows.
 */
#include "lobby/client/disconnected_menu_alert.h"
#include "lobby/screens/lobby_dialogs.h"
#include "runtime/ui/label.h"
#include "shell/screen_test.h"

namespace {

using qiv::src::menus::DisconnectedMenuAlert;
using Reason = DisconnectedMenuAlert::Reason;

class DisconnectedAlertTest : public ScreenTest {};

TEST_F(DisconnectedAlertTest, EachReasonForTheLossIsToldInItsOwnWordsAndOneWithoutWordsKeepsTheLast) {
  Assemble(
      [] { lobby::BuildDisconnectedAlert(theme::ScreenCanvas(SceneObject::Create("Scene"), "Canvas")); });
  auto& alert = Finder::FindOrThrow<DisconnectedMenuAlert>();
  for (const auto& [why, told] :
       {std::pair{Reason::UNKNOWN, "Lost connection to server"}, std::pair{Reason::Error, "Server Error"},
        std::pair{Reason::DuplicateLogin, "Duplicate Login"},
        std::pair{Reason::Timeout, "Connection Timed Out"}}) {
    alert.SetReason(why);
    EXPECT_EQ(alert.reason->Text(), told);
    // Logout has no text of its own. Setting it after every other reason shows that the alert
    // keeps whatever it said last, instead of falling back to one fixed text.
    alert.SetReason(Reason::Logout);
    EXPECT_EQ(alert.reason->Text(), told);
  }
}

}  // namespace
