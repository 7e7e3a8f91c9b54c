#include "support/journey.h"
#include "support/sign_in_steps.h"

namespace {

using nlohmann::json;

/// The quick search of what can be pressed finds what asking the event system at every point finds.
void ExpectBothSearchesAgree(DriveClient& app, const std::string& where) {
  app.Advance(1);
  const json quick = app.Run("controls").at("controls");
  EXPECT_FALSE(quick.empty()) << where;
  EXPECT_EQ(quick, app.Run("controls", "thorough").at("controls")) << where;
}

class Controls : public Journey {};

// The shelves of boxes and the lobby's lists of matches and players, as the services fill them.
TEST_F(Controls, TheQuickSearchAgreesOnTheShelvesAndInTheLobby) {
  const TestPlayer player = services.Register("Wren");
  DriveClient app = Launch();
  app.Wait("MyApps/zephyr");
  ExpectBothSearchesAgree(app, "shelves");
  app.Wheel(-5);
  ExpectBothSearchesAgree(app, "shelves, scrolled");

  EnterLobby(app, player);
  ExpectBothSearchesAgree(app, "lobby");
}

// Companions with boards of their own, lists scrolled part of the way, and dialogs over pages.
TEST_F(Controls, TheQuickSearchAgreesOnBusyScreens) {
  for (const char* screen :
       {"zephyr/Playmat", "barrowcrypts/Board", "barrow/Roster", "tamarind/ScoreEntry", "lobby/HubLobby",
        "hub/MyGames", "online/Friends", "theme/Lists", "shell/ConfirmOrCancelDialog"}) {
    DriveClient app = Launch({"--scene", "Preview"});
    app.Run("screen", screen);
    ExpectBothSearchesAgree(app, screen);
    const json controls = app.Run("controls").at("controls");
    const json& middle = controls.at(controls.size() / 2);
    app.Run("hover", middle.at("path").get<std::string>());
    app.Wheel(-3);
    ExpectBothSearchesAgree(app, std::string(screen) + ", scrolled");
  }
}

// A companion's own scene has what the hints of its icon buttons need, not only the hub's.
TEST(CompanionTools, TheIconButtonsOfALandingSayWhatTheyDoWhileThePointerRestsOnThem) {
  struct Case {
    const char* scene;
    const char* button;
    const char* hint;
  };
  for (const auto& [scene, button, hint] : {Case{"barrow", "Tools/Settings", "Settings"},
                                            Case{"barrow_adrift", "Tools/WebSite", "Its page on the web"},
                                            Case{"barrow_crypts", "Tools/Info", "Its page on the web"},
                                            Case{"Tamarind", "Tools/Info", "Its page on the web"}}) {
    DriveClient app({"--scene", scene});
    app.Hover(button);
    EXPECT_THAT(app.Texts(), testing::Not(testing::Contains(hint))) << scene;
    app.Advance(1);
    EXPECT_THAT(app.Texts(), testing::Contains(hint)) << scene;
  }
}

}  // namespace
