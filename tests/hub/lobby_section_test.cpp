#include "hub/hub_test.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "lobby/chat/lodge_chat_view.h"
#include "lobby/client/disconnected_menu_alert.h"
#include "lobby/menu/lodge_lobby_select_menu.h"
#include "lobby/room/waiting_for_players_dialog.h"
#include "lobby/rows/online_game_menu_item.h"
#include "lobby/screens/samples.h"
#include "online/session/lobby_session_provider.h"
#include "runtime/ui/label.h"
#include "runtime/ui/layout/layout.h"

namespace {

using boardgames::menus::WaitingForPlayersDialog;
using ldg::ui::menus::LodgeChatView, ldg::ui::menus::LodgeLobbySelectMenu;

class LobbySectionTest : public HubTest {
 protected:
  LobbySectionTest() {
    SpawnService<ldg::chat::LodgeLobbySessionProvider>();
    LoadHub({Game("Halcyon", "willow"), Game("Meridian", "qiv")});
  }

  static LodgeChatView& Chat() { return Finder::FindOrThrow<LodgeChatView>(); }
  static WaitingForPlayersDialog& Room() { return Finder::FindOrThrow<WaitingForPlayersDialog>(); }

  /// Where the dialog shows on the screen.
  static Rect ScreenRectOf(const DialogRenderer& dialog) {
    runtime::Layout::RebuildNow();
    return runtime::RectTransform::Of(dialog.animator->sceneObject())->ScreenRect();
  }

  /// The bar has a "Chat" of its own.
  static Ref<runtime::Label> ButtonIn(const DialogRenderer& dialog, const std::string& text) {
    const auto labels = dialog.sceneObject().GetComponentsInChildren<runtime::Label>();
    return *std::ranges::find(labels, text, [](const auto& label) { return label->Text(); });
  }

  void OpenChat() {
    CommandUtil::Execute(Chat().Show());
    RunTransition();
  }

  /// The chat, turned to the channel of `title` from its list; whether that channel is what it shows.
  bool OpenChatOn(const std::string& title) {
    OpenChat();
    Click(Shown(title));
    RunTransition();
    return static_cast<bool>(Shown(title + " chat"));
  }

  void EnterRoom(const std::string& title) {
    HFIPendingGameMetadata match;
    match.game = title;
    match.matchType = "Live";
    match.maximumPlayerSessionCount = 2;
    match.playersInGame = {{AccountID::New(), "Wren+0412", {}}};
    Room().Init(match, nullptr);
    Room().TryGoto(false);
    RunTransition();
  }

  /// The lobby as its preview shows it, without the services: the sample matches, and a player's game to
  /// continue.
  LodgeLobbySelectMenu& ShowSampleLobby(bool withMatches, bool withAGame) {
    auto& menu = Finder::FindOrThrow<LodgeLobbySelectMenu>();
    menu.animator->sceneObject().SetActive(true);
    menu.ToggleVisibility(true);
    if (withMatches) {
      for (const HFIPendingGameMetadata& match : lobby::SampleMatches()) {
        runtime::Instantiate(*menu.gameEntryTemplate, menu.gameEntryList).Configure(match, menu);
      }
    }
    if (withAGame) {
      menu.activeGamesGroup->SetActive(true);
      const saves::SaveMetaData game = lobby::SampleActiveGames().front();
      runtime::Instantiate(*menu.continueGameEntryTemplate, menu.activeGamesContainer)
          .Configure(game, *game.game, menu, menu.continueGameSubMenu);
    }
    RunFrames(2);
    return menu;
  }

  /// From the room of a match of `title`, by the room's own "Chat".
  void OpenChatInRoom(const std::string& title) {
    EnterRoom(title);
    Click(ButtonIn(Room(), "Chat"));
    RunTransition();
  }
};

TEST_F(LobbySectionTest, DownFromTheChatsCrossLeadsThePadToTheFieldRatherThanDownToTheBar) {
  ASSERT_TRUE(OpenChatOn("Halcyon"));
  Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.
  runtime::FindObjectByPath("Messages/Row/Close")->GetComponent<runtime::Selectable>()->Select();
  RunSeconds(0.5);
  Press(KeyCode::PadDown);
  const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
  EXPECT_EQ(selected ? selected->Name() : "", "ChatInput");
}

TEST_F(LobbySectionTest, UpFromTheBarLeadsThePadIntoTheChatAtItsFieldRatherThanToItsCross) {
  ASSERT_TRUE(OpenChatOn("Halcyon"));
  Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.
  // From the left of the bar, below the room, and from the right, below the pane of friends.
  for (const char* tab : {"Bar/Row/menu.games", "Bar/Row/menu.news", "Row/Row/Friends", "Row/Row/Options",
                          "Bar/Row/menu.signin"}) {
    runtime::FindObjectByPath(tab)->GetComponent<runtime::Selectable>()->Select();
    RunSeconds(0.5);
    Press(KeyCode::PadUp);
    const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
    EXPECT_EQ(selected ? selected->Name() : "", "ChatInput")
        << tab << " " << (selected ? selected->Path() : "");
  }
}

TEST_F(LobbySectionTest, UpFromTheBarLeadsThePadIntoAGamesDetailsAtItsButtonsRatherThanToItsCross) {
  LodgeLobbySelectMenu& menu = ShowSampleLobby(/*withMatches=*/false, /*withAGame=*/true);
  menu.activeGamesContainer->GetComponentInChildren<LodgeLobbySelectMenu::Row>()->Event_ShowContinueSubItem();
  RunTransition();
  ASSERT_TRUE(Shown("Open game"));
  Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.

  for (const char* tab : {"Bar/Row/menu.news", "Row/Row/Options", "Bar/Row/menu.signin"}) {
    runtime::FindObjectByPath(tab)->GetComponent<runtime::Selectable>()->Select();
    RunSeconds(0.5);
    Press(KeyCode::PadUp);
    const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
    EXPECT_EQ(selected ? selected->Name() : "", "lobby.details.open") << tab;
  }
}

TEST_F(LobbySectionTest, LeftAndRightFromTheEdgeOfALobbyPageStayAboveTheBar) {
  const Ref<SceneObject> bar =
      Nav().lobby->GetComponentInParent<hfi::core::input::ReachedOnlyUpOrDown>()->sceneObject();
  const auto expectToStayAbove = [&](const std::string& name) {
    const auto controls = runtime::FindComponentsOfType<runtime::Selectable>();
    int tried = 0;
    for (const Ref<runtime::Selectable>& control : controls) {
      if (control->sceneObject().Name() != name || !control->IsUsable()) continue;
      ++tried;
      for (const KeyCode key : {KeyCode::PadLeft, KeyCode::PadRight}) {
        control->Select();
        RunSeconds(0.5);  // as long as the pad waits between two moves
        Press(key);
        const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
        EXPECT_TRUE(selected && !selected->IsChildOf(*bar))
            << control->sceneObject().Path() << " " << static_cast<int>(key) << " "
            << (selected ? selected->Path() : "");
      }
    }
    EXPECT_GT(tried, 0) << name;
  };

  ShowSampleLobby(/*withMatches=*/true, /*withAGame=*/false);
  Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.
  expectToStayAbove("Join");

  // Open matches, and then a game to continue.
  LodgeLobbySelectMenu& menu = ShowSampleLobby(/*withMatches=*/true, /*withAGame=*/true);
  menu.activeGamesContainer->GetComponentInChildren<LodgeLobbySelectMenu::Row>()->Event_ShowContinueSubItem();
  RunTransition();
  ASSERT_TRUE(Shown("Open game"));
  expectToStayAbove("lobby.details.open");
  expectToStayAbove("lobby.details.resign");

  ASSERT_TRUE(OpenChatOn("Halcyon"));
  expectToStayAbove("ChatInput");
}

TEST_F(LobbySectionTest, TheRoomsChatIsAboutItsMatchAndCoversTheRoomDownToTheBottom) {
  ASSERT_TRUE(OpenChatOn("Halcyon"));
  const float barTop = ScreenRectOf(Chat()).y;
  EXPECT_GT(barTop, 0);
  Chat().Hide();
  RunTransition();

  OpenChatInRoom("qiv");
  EXPECT_TRUE(Shown("Meridian chat"));
  EXPECT_EQ(ScreenRectOf(Chat()).y, ScreenRectOf(Room()).y);

  // Away from the room the chat keeps the channel that was last chosen, and leaves the bar in view again.
  Chat().Hide();
  Room().Hide();
  RunTransition();
  OpenChat();
  EXPECT_TRUE(Shown("Meridian chat"));
  EXPECT_EQ(ScreenRectOf(Chat()).y, barTop);
}

// The chat's pane of friends has no button to add one, so its empty list points to the one that does.
TEST_F(LobbySectionTest, TheChatsEmptyListOfFriendsSaysWhereOneIsAdded) {
  // As the service tells a player without friends.
  Finder::FindOrThrow<PlatformProvider>().Friends().UpdateFriends({});
  OpenChat();
  const auto empty = Shown(
      "No friends here yet.\nAdd one with Friends in the main bar, or pass your name on so that they can add "
      "you.");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->sceneObject().ActiveInHierarchy());
}

TEST_F(LobbySectionTest, TheFriendsAndPublicFiltersNarrowTheOpenMatchesAndLeaveTheGamesToContinue) {
  Finder::FindOrThrow<PlatformProvider>().Friends().UpdateFriends({});
  LodgeLobbySelectMenu& menu = ShowSampleLobby(/*withMatches=*/true, /*withAGame=*/true);
  const auto shownRows = [](const SceneObject& container) {
    int shown = 0;
    for (const Ref<SceneObject>& child : container.Children()) {
      shown += child->GetComponent<boardgames::src::menus::OnlineGameMenuItem>() && child->ActiveSelf();
    }
    return shown;
  };

  // One of the four sample matches has a password, and nobody in any of them is a friend.
  menu.Event_TogglePublicGamesFilter(true);
  EXPECT_EQ(shownRows(*menu.openGamesContainer), 3);
  menu.Event_ToggleFriendsOnlyFilter(true);
  EXPECT_EQ(shownRows(*menu.openGamesContainer), 0);
  EXPECT_TRUE(menu.noAvailableGames->ActiveSelf());
  EXPECT_EQ(shownRows(*menu.activeGamesContainer), 1);
  EXPECT_TRUE(menu.activeGamesGroup->ActiveSelf());

  menu.Event_TogglePublicGamesFilter(false);
  EXPECT_EQ(shownRows(*menu.openGamesContainer), 0);
  menu.Event_ToggleFriendsOnlyFilter(false);
  EXPECT_EQ(shownRows(*menu.openGamesContainer), 4);
  EXPECT_FALSE(menu.noAvailableGames->ActiveSelf());
}

TEST_F(LobbySectionTest, AChatFirstOpenedInARoomIsAboutItsMatchAndATitleWithoutAChannelChangesNothing) {
  OpenChatInRoom("qiv");
  EXPECT_TRUE(Shown("Meridian chat"));
  Chat().Hide();
  Room().Hide();
  RunTransition();

  OpenChatInRoom("pomelo");
  EXPECT_TRUE(Shown("Meridian chat"));
}

TEST_F(LobbySectionTest, TheLossOfTheLobbysConnectionOrOfTheSessionPutsTheBarBackOnTheCollectionAsItIsTold) {
  const std::vector<std::pair<std::string, std::function<void(LodgeLobbySelectMenu&)>>> losses = {
      {"Lobby out of reach",
       [](LodgeLobbySelectMenu& menu) { menu.JoinGame(lobby::SampleMatches().front()); }},
      {"Disconnected",
       [](LodgeLobbySelectMenu& menu) { menu.Goto<qiv::src::menus::DisconnectedMenuAlert>(); }},
  };
  auto& menu = Finder::FindOrThrow<LodgeLobbySelectMenu>();
  for (const auto& [notice, lose] : losses) {
    // The lobby as it stands once connected, which this test cannot be.
    CommandUtil::Execute(menu.DialogRenderer::Show());
    RunTransition();
    ASSERT_TRUE(Nav().lobby->IsOn()) << notice;

    lose(menu);
    RunTransition();
    EXPECT_TRUE(Shown(notice)) << notice;
    EXPECT_FALSE(menu.Visible()) << notice;
    EXPECT_FALSE(Nav().lobby->IsOn()) << notice;
    EXPECT_TRUE(Nav().collection->IsOn()) << notice;
    Click(Shown("OK"));
    RunTransition();
  }
}

}  // namespace
