#pragma once

#include "lobby/rows/online_game_menu_item.h"

namespace runtime {
class Image;
}

namespace ldg::ui::menus {

/// The hub's row. Its list mixes all titles, so it adds the title's icon and name and what the title's match
/// configuration says of the options, and names a game after its creator.
class LodgeOnlineGameMenuItem : public boardgames::src::menus::OnlineGameMenuItem {
 public:
  void Configure(const HFIPendingGameMetadata& data, Ref<LobbyClient> parent) override;
  void Configure(const saves::SaveMetaData& data, std::string client, Ref<ContinueMenu> parent,
                 Ref<DetailPanel> subMenu) override;

  Ref<runtime::Image> gameIcon;
  Ref<runtime::Label> titleName;
  Ref<runtime::Label> AIPlayerCount;
  Ref<SceneObject> aiIcon;
  Ref<runtime::Label> matchOptionsIcons;
  /// Each of these may be missing. The first gets a dot for each seat of an open match.
  Ref<runtime::Label> seatDots;
  Ref<runtime::Label> turnText;
  /// The option of a game to continue that holds its number of computer players.
  std::string aiCountKey = "AIPlayers";
  /// A game's name, after the player who made it.
  std::string gameNameLocKey = "playonline.availablegames.game";

 private:
  void setMatchTypeIcon(const std::string& game, const std::string& matchType) override;
  std::string getGameName(const saves::SaveMetaData& data) const override;
  std::string getGameName(const HFIPendingGameMetadata& data) const override;
  void showPlayers() override;

  void setAIPlayerCount(int count);
  void setTitle(const std::string& alias);
  void setIcon(const std::string& alias);
  /// Without computer players, a skill level gets no icon.
  void setMatchOptionsIcons(const std::string& game, const std::optional<StringMap>& options,
                            const std::optional<std::vector<AccountIDUsernameMetadata>>& players,
                            int computers);
};

}  // namespace ldg::ui::menus
