#pragma once

#include "lobby/vocabulary.h"
#include "storage/saves/save_meta_data.h"

namespace runtime {
class Button;
class Label;
}  // namespace runtime
namespace Tessel::utils::localization {
class RichTextLocalizer;
}  // namespace Tessel::utils::localization
namespace qiv::src::menus {
class ContinueGameMenuItem;
class IContinueGameMenu;
class RankedGameSelect;
}  // namespace qiv::src::menus

namespace boardgames::src::menus {

/// One row of a match list: an open match, or one of the player's own games, which opens a detail panel.
class OnlineGameMenuItem : public Component {
 public:
  using LobbyClient = qiv::src::menus::RankedGameSelect;
  using ContinueMenu = qiv::src::menus::IContinueGameMenu;
  using DetailPanel = qiv::src::menus::ContinueGameMenuItem;

  virtual void Configure(const HFIPendingGameMetadata& data, Ref<LobbyClient> parent);
  virtual void Configure(const saves::SaveMetaData& data, std::string client, Ref<ContinueMenu> parent,
                         Ref<DetailPanel> subMenu);

  /// None for one of the player's own games.
  const std::optional<HFIPendingGameMetadata>& GameSession() const { return gameSession; }
  /// None for an open match.
  const std::optional<saves::SaveMetaData>& ActiveGame() const { return continueSaveMetaData; }
  /// The title's client code, if the row's record names one.
  std::optional<std::string> Client() const;
  bool HasFreeSeat() const;
  /// And the creator still sits in it.
  bool IsCasualGameCreatedByAccount(const std::optional<AccountID>& creator) const;

  void PlayerJoined(const LobbyJoined& message);
  void PlayerLeft(const LobbyLeft& message);
  void SetAlreadyJoined(bool joined);

  void JoinGame();
  void Event_ShowContinueSubItem();

  /// The player has given the game up; the row destroys itself afterwards.
  Event<OnlineGameMenuItem&> OnDismiss;

  Ref<runtime::Label> gameName;
  Ref<runtime::Label> playersText;
  Ref<runtime::Button> joinButton;
  /// Each of these may be missing.
  Ref<SceneObject> alreadyJoinedLabel;
  /// The join button's text, which changes once the player holds a seat in the match.
  Ref<Tessel::utils::localization::RichTextLocalizer> joinCaption;
  Ref<SceneObject> hasPassword;
  Ref<SceneObject> casualIcon;
  Ref<SceneObject> liveIcon;

 protected:
  virtual void setMatchTypeIcon(const std::string& game, const std::string& matchType);
  /// Both give plain text.
  virtual std::string getGameName(const saves::SaveMetaData& data) const {
    return data.gameName.value_or("");
  }
  virtual std::string getGameName(const HFIPendingGameMetadata& data) const { return data.name.value_or(""); }
  /// Redraws what depends on who sits in an open match.
  virtual void showPlayers();
  /// Whether the open match can be joined, and whether the player already sits in it.
  void updateJoinButton();
  /// The signed-in player's, if anybody is signed in.
  static std::optional<AccountID> localAccountID();

 private:
  void showSeats(int taken, int total);
  void ContinueGameDismissed();

  std::optional<HFIPendingGameMetadata> gameSession;
  Ref<LobbyClient> rankedGameSelect;

  std::optional<saves::SaveMetaData> continueSaveMetaData;
  std::string continueGameClient;
  Ref<DetailPanel> continueGameSubMenu;
  Ref<ContinueMenu> continueGameParent;
};

}  // namespace boardgames::src::menus
